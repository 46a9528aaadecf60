// The layouts paginated over their commands' data: texts, positions, page counts, PDF.
#include "app/wiring/Wiring.h"
#include "core/frmSplash.h"
#include "reports/ReportFixture.h"
#include "reports/engine/DataEnvironment1.h"
#include "reports/engine/Layouts.h"
#include "reports/engine/ReportRenderer.h"
#include "support/ProgramFolder.h"

#include <QLabel>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using reports::LayoutItem;
using reports::PageItem;
using reports::ReportDocument;
using reports::ReportPage;

namespace {

// Positions are inches from the corner of the paper, so a section's offsets come on top of this
// margin: an item set 0.1 into the first section is expected at 1.1.
constexpr double kMargin = 1.0;
// Asked of the renderer rather than written out, because the footers are measured upwards from the
// bottom edge: paper height less the margin less the footer's own offset.
const double kPaperHeight = reports::a4PaperSize().height();

// The items of a page that show this text.
QList<PageItem> itemsWithText(const ReportPage &page, const QString &text)
{
    // The comparison is exact, so a field that was cut with "…" is not found by its full text.
    // Pictures carry their resource path as text, which is why only labels and fields count.
    QList<PageItem> found;
    for (const PageItem &item : page.items)
        if ((item.kind == LayoutItem::Kind::Label || item.kind == LayoutItem::Kind::Field) &&
            item.text == text)
            found << item;
    return found;
}

// The one item of a page with this text (a failing check when there is not exactly one).
PageItem itemWithText(const ReportPage &page, const QString &text)
{
    const QList<PageItem> found = itemsWithText(page, text);
    // The page's whole list of texts goes into the log, so a text that is spelled or formatted
    // differently can be spotted there.
    if (found.size() != 1)
        qWarning() << "items with text" << text << ":" << found.size() << page.texts();
    // value(0) gives a default item for an empty list, where at(0) would run out of range; the
    // caller's comparison then has something to report on.
    return found.value(0);
}

// The items keep their order on the page. The checks on rules depend on that when they take the
// first one as the letterhead's and the one at index 4 as the last.
QList<PageItem> itemsOfKind(const ReportPage &page, LayoutItem::Kind kind)
{
    QList<PageItem> found;
    for (const PageItem &item : page.items)
        if (item.kind == kind)
            found << item;
    return found;
}

// Expected positions are sums such as 1.0 + 1.34 + 0.09, which doubles hold only approximately, so
// equality is taken within a millionth of an inch.
bool near(double a, double b)
{
    return std::abs(a - b) < 1e-6;
}

// "" when the item's top-left corner is at x, y (inches on the page); else what is wrong.
QString placed(const PageItem &item, double x, double y)
{
    // Only the corner is compared; where an item ends is left to the tests that look at
    // rect.right().
    const QPointF at = item.rect.topLeft();
    if (near(at.x(), x) && near(at.y(), y))
        return QString();
    // Returning a message instead of false lets QCOMPARE(placed(...), QString()) print both
    // corners when a check fails.
    return QStringLiteral("%1 at %2,%3; expected %4,%5")
        .arg(item.text)
        .arg(at.x())
        .arg(at.y())
        .arg(x)
        .arg(y);
}

// No database is passed in: the environment reads from the program folder now in force, so the
// calling test must have its ProgramFolder alive and filled before this call. The environment ends
// with the call, and the returned document is read without it.
ReportDocument print(const reports::ReportLayout &layout, const QStringList &values = {})
{
    reports::DataEnvironment1 environment;
    return reports::paginate(layout, environment.run(layout.command, values));
}

// Adds a category with a single dish to the rows of testing::addMenu, which makes a third group
// and so a third page on the menu card. The ids 4 and 6 have to be free in that fixture.
void addDrinks(core::Db &db)
{
    db.insertRow("MenuCategory", {{"CategoryId", 4}, {"Category", "Drinks"}});
    db.insertRow("Menu",
                 {{"MenuItemNo", 6}, {"ItemName", "Lassi"}, {"Price", 25}, {"CategoryId", 4}});
}

} // namespace

// Tests that need rows build their own ProgramFolder, so none relies on what another one stored.
// Qt Test runs the private slots in the order they are declared and feeds a slot from the one of
// the same name ending in _data.
class TestReportPages : public QObject
{
    Q_OBJECT
private slots:
    // Runs once before the other slots. Texts are measured while a report is paginated, so the
    // substitutes for font families missing on the machine have to be in place before the first
    // print.
    void initTestCase() { app::installFontSubstitutions(); }

    // The splash shows the business's address as every printout's letterhead does: the
    // same two lines.
    void theSplashShowsTheLetterhead()
    {
        testing::ProgramFolder folder;
        testing::addDocuments(folder.db());
        // Holds the lines of the document handled before. It is empty on the first pass, so the
        // comparison inside the loop starts with the second document.
        QStringList printed;
        // One layout that has the logo and one that lacks it, so the address is compared across
        // both forms of letterhead.
        for (const ReportDocument &document :
             {print(reports::DataReport6(), {"1"}), print(reports::DataReport1(), {"1"})}) {
            QStringList lines;
            // The address lines are recognised by their font alone. Another Verdana item on the
            // first page would make three lines and fail the count below.
            for (const PageItem &item : document.page(0).items)
                if (item.font.family() == QLatin1String("Verdana"))
                    lines << item.text;
            QCOMPARE(lines.size(), 2);
            if (!printed.isEmpty())
                QCOMPARE(lines, printed);
            printed = lines;
        }
        QCOMPARE(printed.first(), QStringLiteral("14 Harbour Road, Vardelon 411 002"));
        QPointer<core::frmSplash> splash = new core::frmSplash;
        splash->show();
        // findChild returns null when no label has this name, so the pointer is checked before its
        // text is read.
        auto *address = splash->findChild<QLabel *>(QStringLiteral("Label2"));
        QVERIFY(address);
        // The label holds both lines in one text with a line break between them. Splitting there
        // gives a list that must equal the printed one in wording and in order.
        QCOMPARE(address->text().split(QLatin1Char('\n')), printed);
        // Each line shown whole on a line of its own.
        for (const QString &line : printed)
            QVERIFY2(address->fontMetrics().horizontalAdvance(line) <= address->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 wide: %2")
                                    .arg(address->fontMetrics().horizontalAdvance(line))
                                    .arg(line)));
        // The widths were checked line by line; this checks the block. heightForWidth gives the
        // height the text needs at the label's present width, so two lines that fit across but not
        // down fail here.
        QVERIFY(address->heightForWidth(address->width()) <= address->height());
        splash->close();
        // Deferred deletions wait for an event loop, which this slot never enters. Delivering them
        // by hand lets a splash that deletes itself on closing go before the program folder does.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A field's text ends where the next item on its line begins (else at the page's
    // right margin), cut there with "…"; its position stays. A 15-letter raw material on
    // the supplier invoice stops short of its quantity.
    void fieldsStopAtTheNextItem()
    {
        testing::ProgramFolder folder;
        testing::addDocuments(folder.db());
        // The long name has to be stored before the print, because the document is built from the
        // rows as they are at that moment.
        folder.db().execute("UPDATE RawMaterial SET Name = 'Groundnut Paste' WHERE IngredientNo = 2");
        const ReportDocument document = print(reports::DataReport1(), {"1"});
        QCOMPARE(document.pageCount(), 1);
        const ReportPage page = document.page(0);
        // The heights stacked above the first detail line: 1.0 + 1.34 + 0.09 + 0.73 = 4.16 would
        // be wrong by an inch if the margin were counted twice; the sum is 3.16. One line of 0.41
        // and an inset of 0.1 then put the second line's items at 3.67.
        const double detailTop = kMargin + 1.34 + 0.09 + 0.73;
        // The second line: Groundnut Paste, 5 at 90.
        const double lineTop = detailTop + 0.41 + 0.1;
        // The fields are gathered by their top edge and not by their text, since where the name is
        // cut depends on the font and is not known beforehand.
        QList<PageItem> line;
        for (const PageItem &item : page.items)
            if (item.kind == LayoutItem::Kind::Field && near(item.rect.top(), lineTop))
                line << item;
        QCOMPARE(line.size(), 4);
        // The page lists a line's fields from left to right, so the indexes stand for columns. The
        // position checks that follow would expose a different order.
        const PageItem name = line.at(1), quantity = line.at(2), rate = line.at(3);
        QCOMPARE(placed(name, kMargin + 1.7, lineTop), QString());
        // The length check rules out a lone "…", which would mean that nothing of the name was
        // left.
        QVERIFY2(name.text.endsWith(QChar(0x2026)) && name.text.size() > 1, qPrintable(name.text));
        // chopped(1) takes the "…" off, and what remains must be the beginning of the stored name:
        // "Groundnut…" would pass, a text cut at its front would not.
        QVERIFY(QStringLiteral("Groundnut Paste").startsWith(name.text.chopped(1)));
        // The name starts at 2.7 and the quantity at 3.4, so the name's rectangle is 0.7 inch wide
        // however long the stored text is.
        QVERIFY(near(name.rect.right(), quantity.rect.left()));
        QFont drawn = name.font;
        QFontMetricsF metrics(drawn);
        // The rectangle is in inches and the text width in pixels, so the width is multiplied by
        // the font's resolution: at 96 dots per inch, 0.7 inch gives 67.2 pixels. Half a pixel is
        // allowed for rounding.
        QVERIFY(metrics.horizontalAdvance(name.text) <=
                name.rect.width() * metrics.fontDpi() + 0.5);
        // Short texts whole, each to the next item; the last to the page's right margin.
        QCOMPARE(quantity.text, QStringLiteral("5"));
        QCOMPARE(placed(quantity, kMargin + 2.4, lineTop), QString());
        QVERIFY(near(quantity.rect.right(), rate.rect.left()));
        QCOMPARE(rate.text, QStringLiteral("90"));
        // No item follows the rate on its line, so the right margin is its limit instead of a
        // neighbour.
        QVERIFY(near(rate.rect.right(), reports::a4PaperSize().width() - kMargin));
        // A name that fits is not cut.
        QCOMPARE(itemsWithText(page, "Rice").size(), 2);
    }

    void customerOrderWithThreeLines()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        testing::addCustomerOrders(folder.db());
        const ReportDocument document = print(reports::DataReport6(), {"1"});
        QCOMPARE(document.name(), QString("DataReport6"));
        QCOMPARE(document.pageCount(), 1);
        const ReportPage page = document.page(0);

        // The letterhead: logo, red title, two address lines, the red rule.
        const QList<PageItem> pictures = itemsOfKind(page, LayoutItem::Kind::Picture);
        QCOMPARE(pictures.size(), 1);
        // The margin is already in these numbers: the picture sits 0.1 inch in from it both ways.
        QCOMPARE(pictures.first().rect, QRectF(1.1, 1.1, 1.5, 0.7));
        QCOMPARE(pictures.first().text, QString(":/logo.png"));
        const PageItem title = itemWithText(page, "VARDELON VIRERADI");
        QCOMPARE(title.rect, QRectF(2.6, 1.3, 2.9, 0.4));
        QCOMPARE(title.color, QColor(Qt::red));
        QCOMPARE(title.alignment, Qt::AlignHCenter);
        QCOMPARE(title.font.family(), QString("Monotype Corsiva"));
        QCOMPARE(title.font.pointSizeF(), 20.25);
        QVERIFY(title.font.bold() && title.font.italic());
        QList<PageItem> rules = itemsOfKind(page, LayoutItem::Kind::Rule);
        // A horizontal rule is a rectangle of zero height. This one runs from 1.0 to 7.2.
        QCOMPARE(rules.first().rect, QRectF(1.0, 2.2, 6.2, 0));
        QCOMPARE(rules.first().color, QColor(Qt::red));

        // The header once, three detail lines, the cost per plate once.
        const double group = kMargin + 1.36 + 0.06;
        QCOMPARE(placed(itemWithText(page, "OrderNo:"), 1.2, group + 0.1), QString());
        QCOMPARE(placed(itemWithText(page, "OrderDate:"), 5.2, group + 0.1), QString());
        QCOMPARE(placed(itemWithText(page, "10/02/2008 14:30:00"), 5.9, group + 0.1), QString());
        // Fonts belong to the single items and not to the line: two labels side by side keep their
        // own sizes.
        QCOMPARE(itemWithText(page, "OrderNo:").font.pointSizeF(), 9.75);
        QCOMPARE(itemWithText(page, "OrderDate:").font.pointSizeF(), 8.25);
        QCOMPARE(placed(itemWithText(page, "MenuItemNo:"), 1.7, group + 0.5), QString());
        // The lists run in the order the lines are printed, so index i is one line in all three.
        // The prices add up to the cost per plate looked for further down: 60 + 40 + 15 = 115.
        const QStringList names = {"Kheer", "Tomato Soup", "Samosa"};
        const QStringList prices = {"60", "40", "15"};
        const QStringList numbers = {"2", "1", "3"};
        for (int i = 0; i < 3; ++i) {
            // Detail lines start 0.83 below the group header's top and are 0.39 high. For the
            // third line that gives 2.42 + 0.83 + 0.78 + 0.1 = 4.13.
            const double y = group + 0.83 + 0.39 * i + 0.1;
            QCOMPARE(placed(itemWithText(page, names.at(i)), 3.2, y), QString());
            QCOMPARE(placed(itemWithText(page, prices.at(i)), 4.8, y), QString());
            QVERIFY(itemWithText(page, names.at(i)).font.bold());
        }
        // A bare digit need not be unique on the page: "1" is the order's number as well as an
        // item's. Hence at least one match is asked for, and no position.
        for (int i = 0; i < 3; ++i)
            QVERIFY(itemsWithText(page, numbers.at(i)).size() >= 1);
        QCOMPARE(itemsWithText(page, "CostPerPlate:").size(), 1);
        // The group footer follows directly on the last detail line, so its place depends on the
        // number of lines: 2.42 + 0.83 + 1.17 + 0.2 = 4.62.
        QCOMPARE(placed(itemWithText(page, "115"), 4.8, group + 0.83 + 3 * 0.39 + 0.2), QString());
        // Rules: the red one, two in the group header, two in the group footer.
        QCOMPARE(rules.size(), 5);
        // The last rule closes the footer, at 2.42 + 0.83 + 1.17 + 0.5 = 4.92. Black here sets it
        // apart from the red one of the letterhead.
        QCOMPARE(rules.at(4).rect.top(), group + 0.83 + 3 * 0.39 + 0.5);
        QCOMPARE(rules.at(4).color, QColor(Qt::black));
    }

    void menuCardStartsEveryCategoryOnANewPage()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        addDrinks(folder.db());
        const ReportDocument document = print(reports::DataReport14());
        // Three category names (Starters and starters are one group), one page each,
        // no blank page after the last.
        QCOMPARE(document.pageCount(), 3);
        // Both lists are indexed by page, so they state the order of the groups as well as what
        // belongs to them.
        const QStringList categories = {"Starters", "Desserts", "Drinks"};
        const QList<QStringList> items = {
            {"Tomato Soup", "Samosa", "Pakora"}, {"Kheer"}, {"Lassi"}};
        for (int p = 0; p < 3; ++p) {
            const ReportPage page = document.page(p);
            // The report header moves everything below it on page 1 only: the category name is
            // expected at 2.08 there and at 2.0 on the later pages.
            const double top = kMargin + (p == 0 ? 0.08 : 0); // the report header on page 1
            const QStringList texts = page.texts();
            // value() returns an empty string when a page has too few texts, so a short page fails
            // the comparison instead of stopping the run.
            QCOMPARE(texts.value(0), QString("VARDELON VIRERADI"));
            QCOMPARE(texts.value(1), QString("Category:"));
            QCOMPARE(texts.value(2), categories.at(p));
            QCOMPARE(itemWithText(page, "VARDELON VIRERADI").rect.topLeft(),
                     QPointF(3.0, top + 0.2));
            const QList<PageItem> logo = itemsOfKind(page, LayoutItem::Kind::Picture);
            QCOMPARE(logo.size(), 1);
            QCOMPARE(logo.first().rect, QRectF(1.4, top, 1.6, 0.8));
            const PageItem category = itemWithText(page, categories.at(p));
            QCOMPARE(placed(category, 4.5, top + 0.8 + 0.2), QString());
            QCOMPARE(category.font.family(), QString("Monotype Corsiva"));
            // Dishes are 0.38 apart below the page header of 0.8 and the group header of 1.04. The
            // third one on page 1 is expected at 1.08 + 0.8 + 1.04 + 0.76 + 0.1 = 3.78.
            for (int i = 0; i < items.at(p).size(); ++i)
                QCOMPARE(placed(itemWithText(page, items.at(p).at(i)), 2.2,
                                top + 0.8 + 1.04 + 0.38 * i + 0.1),
                         QString());
            // The page number at the foot.
            QCOMPARE(placed(itemWithText(page, QString::number(p + 1)), 4.0,
                            kPaperHeight - kMargin - 0.21),
                     QString());
            // The footer's items come after the details in the page's list, however few dishes the
            // page holds.
            QCOMPARE(texts.last(), QString::number(p + 1));
        }
        // There is ample room for one more dish on page 1, so its absence shows that the group and
        // not the space ended the page.
        QVERIFY(!document.page(0).texts().contains("Kheer"));
    }

    void longCategoryRunsOnWithTheTitleOnTop()
    {
        testing::ProgramFolder folder;
        folder.db().insertRow("MenuCategory", {{"CategoryId", 1}, {"Category", "Mains"}});
        // One category holds all the dishes, so a second page can only come from running out of
        // room and not from a change of group.
        for (int i = 1; i <= 30; ++i)
            folder.db().insertRow("Menu", {{"MenuItemNo", i},
                                           {"ItemName", QString("Dish %1").arg(i)},
                                           {"Price", i},
                                           {"CategoryId", 1}});
        const ReportDocument document = print(reports::DataReport14());
        // 9.69 inches less the headers and footer hold 19 lines on the first page.
        QCOMPARE(document.pageCount(), 2);
        QCOMPARE(document.page(1).texts().value(0), QString("VARDELON VIRERADI"));
        // The title belongs to the page and is repeated, while the group header is printed once
        // where the group begins. "Dish 30" shows that the tail of the group was not lost at the
        // break.
        QVERIFY(!document.page(1).texts().contains("Category:"));
        QVERIFY(document.page(1).texts().contains("Dish 30"));
    }

    void salaryRowsRepeatTheirHeadingsOnEveryPage()
    {
        testing::ProgramFolder folder;
        // The year differs in every row, from 1961 to 2000, so it can serve below to tell the rows
        // apart and to check their order.
        for (int i = 1; i <= 40; ++i)
            testing::addSalary(folder.db(), i, 77, "March", QString::number(1960 + i), 20 + i % 7,
                               1000 + i);
        const ReportDocument document = print(reports::DataReport4(), {"77", "March"});
        // Forty lines of 0.48 need 19.2 inches. Two pages offer 19.38 before the first page's
        // header of 1.24 and the footers are taken off, so two cannot be enough.
        QVERIFY(document.pageCount() >= 3);
        const QStringList headings = {
            "WorkerId:", "WorkingDays:", "TotalPay:", "PayMonth:", "PayYear:"};
        const double footerTop = kPaperHeight - kMargin - 0.25;
        QStringList years;
        for (int p = 0; p < document.pageCount(); ++p) {
            const ReportPage page = document.page(p);
            // The letterhead takes 1.24 inches on the first page only; afterwards the headings
            // move up to the margin.
            const double top = kMargin + (p == 0 ? 1.24 : 0);
            QCOMPARE(itemsWithText(page, "VARDELON VIRERADI").size(), p == 0 ? 1 : 0);
            // On the first page three texts of the letterhead come before the headings, and later
            // pages begin with them. mid(3, 5) and mid(0, 5) therefore pick the same five.
            QCOMPARE(page.texts().mid(p == 0 ? 3 : 0, 5), headings);
            QCOMPARE(placed(itemWithText(page, "WorkerId:"), 1.2, top + 0.1), QString());
            QCOMPARE(itemWithText(page, "WorkerId:").font.family(),
                     QString("Microsoft Sans Serif"));
            QCOMPARE(itemWithText(page, "PayYear:").font.family(), QString("Arial"));
            QCOMPARE(placed(itemWithText(page, QString::number(p + 1)), 3.2, footerTop), QString());
            for (const PageItem &item : page.items) {
                if (item.kind != LayoutItem::Kind::Field)
                    continue;
                // Fields sit 0.1 below the top of their line. Taking that off and adding the
                // line's height of 0.48 gives its lower edge, which may touch the footer but not
                // enter it; 1e-9 absorbs rounding.
                QVERIFY(item.rect.top() - 0.1 + 0.48 <= footerTop + 1e-9); // above the footer
                // The year is recognised by its column, 4.3 inches in from the margin, and is
                // collected across all pages.
                if (near(item.rect.left(), 1.0 + 4.3))
                    years << item.text;
            }
        }
        // A row dropped or printed twice at a page break would change the count, and the two ends
        // show that the rows kept their order.
        QCOMPARE(years.size(), 40);
        QCOMPARE(years.first(), QString("1961"));
        QCOMPARE(years.last(), QString("2000"));
    }

    void datesPrintWithTheirTimeOfDay()
    {
        testing::ProgramFolder folder;
        // One date has a time of day and the other is at midnight, and the costs are whole numbers
        // except one, so a single row shows both ways of printing each.
        folder.db().insertRow("CustInvoice", {{"InvoiceNo", 4},
                                              {"OrderNo", 1},
                                              {"InvoiceDate", "2008-02-14 13:45:10"},
                                              {"DeliveryDate", "2008-03-01 00:00:00"},
                                              {"CostPerPlate", 120.0},
                                              {"MinCost", 6000.0},
                                              {"MaxCost", 9600.5}});
        // The values are a month and a year. The invoice is picked by its invoice date in
        // February, although its delivery date lies in March.
        const ReportDocument document = print(reports::DataReport9(), {"2", "2008"});
        QCOMPARE(document.pageCount(), 1);
        const ReportPage page = document.page(0);
        const double header = kMargin + 1.20;
        QCOMPARE(placed(itemWithText(page, "InvoiceDate/Time"), 1.8, header + 0.1), QString());
        QCOMPARE(itemWithText(page, "InvoiceDate/Time").font.pointSizeF(), 9.0);
        // The detail line's items stand 0.2 into it: 1.0 + 1.20 + 0.37 + 0.2 = 2.77.
        const double detail = header + 0.37 + 0.2;
        QCOMPARE(placed(itemWithText(page, "4"), 1.1, detail), QString());
        QCOMPARE(placed(itemWithText(page, "14/02/2008 13:45:10"), 1.8, detail), QString());
        QCOMPARE(placed(itemWithText(page, "01/03/2008"), 5.8, detail), QString());
        QCOMPARE(placed(itemWithText(page, "120"), 3.2, detail), QString());
        QCOMPARE(placed(itemWithText(page, "9600.5"), 5.0, detail), QString());
    }

    void shownValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("text");
        // The enum travels through the table as an int, a type Qt Test can store in a column
        // without registration; shownValues turns it back.
        const int asGiven = int(LayoutItem::Shown::AsGiven);
        const int number = int(LayoutItem::Shown::Number);
        const int date = int(LayoutItem::Shown::Date);
        // Text shown as given keeps its blanks, whereas a number loses them in the row "blanks
        // around".
        QTest::newRow("text") << "  Tomato Soup " << asGiven << "  Tomato Soup ";
        QTest::newRow("whole number") << "2600" << number << "2600";
        QTest::newRow("whole number stored with a point") << "2600.0" << number << "2600";
        QTest::newRow("decimal") << "2450.75" << number << "2450.75";
        QTest::newRow("negative") << "-12.5" << number << "-12.5";
        QTest::newRow("zero") << "0" << number << "0";
        QTest::newRow("negative zero") << "-0" << number << "0";
        QTest::newRow("leading zero") << "007" << number << "7";
        QTest::newRow("trailing zero") << "12.50" << number << "12.5";
        // Small and large numbers are written out in full, never with an exponent, even when the
        // stored text has one, as "1e3" does below.
        QTest::newRow("small") << "0.000125" << number << "0.000125";
        QTest::newRow("blanks around") << " 12 " << number << "12";
        QTest::newRow("15 digits") << "123456789.012345" << number << "123456789.012345";
        // Numbers are rounded to 15 significant digits: 12345678901234567 becomes 123456789012346
        // followed by two zeros. The row above has exactly 15 digits and stays as it is.
        QTest::newRow("17 digits") << "12345678901234567" << number << "12345678901234600";
        QTest::newRow("exponent") << "1e3" << number << "1000";
        QTest::newRow("not a number") << "12 kg" << number << "12 kg";
        // An empty value stays empty and does not turn into "0", so a missing number can be told
        // from a real zero.
        QTest::newRow("missing") << "" << number << "";
        QTest::newRow("date and time") << "2008-02-14 13:45:10" << date << "14/02/2008 13:45:10";
        QTest::newRow("midnight") << "2008-03-01 00:00:00" << date << "01/03/2008";
        QTest::newRow("not a date") << "soon" << date << "soon";
        QTest::newRow("missing date") << "" << date << "";
    }
    void shownValues()
    {
        QFETCH(QString, value);
        QFETCH(int, shown);
        QFETCH(QString, text);
        QCOMPARE(reports::shownValue(value, LayoutItem::Shown(shown)), text);
    }

    // Every layout: its fields are columns of its command's result; a result without rows
    // shows the headers without detail lines; only the supplier documents lack the logo.
    void everyLayout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("noRows");
        QTest::addColumn<bool>("logo");
        // The noRows values are well formed and merely match nothing, such as order 9 or the year
        // 2001. The test is about an empty result, not about a refused value.
        QTest::newRow("customer order")
            << "DataReport6" << QStringList{"1"} << QStringList{"9"} << true;
        QTest::newRow("customer invoice")
            << "DataReport7" << QStringList{"1"} << QStringList{"9"} << true;
        QTest::newRow("supplier order")
            << "DataReport5" << QStringList{"1"} << QStringList{"9"} << false;
        QTest::newRow("supplier invoice")
            << "DataReport1" << QStringList{"1"} << QStringList{"9"} << false;
        QTest::newRow("pay slip") << "DataReport13" << QStringList{"1"} << QStringList{"9"} << true;
        QTest::newRow("salary rows")
            << "DataReport4" << QStringList{"5", "March"} << QStringList{"5", "May"} << true;
        QTest::newRow("monthly invoices")
            << "DataReport9" << QStringList{"2", "2008"} << QStringList{"2", "2001"} << true;
        // This command takes no values, so none could make its result empty. The empty noRows list
        // tells everyLayout to delete the menu instead.
        QTest::newRow("menu card") << "DataReport14" << QStringList{} << QStringList{} << true;
        QTest::newRow("monthly supplier orders")
            << "DataReport15" << QStringList{"2", "2008"} << QStringList{"2", "2001"} << true;
    }
    void everyLayout()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, values);
        QFETCH(QStringList, noRows);
        QFETCH(bool, logo);
        testing::ProgramFolder folder;
        testing::addEveryReportsRows(folder.db());

        const reports::ReportLayout layout = reports::layoutNamed(name);
        QCOMPARE(layout.name, name);
        reports::DataEnvironment1 environment;
        const reports::ReportData data = environment.run(layout.command, values);
        QVERIFY(data.rows.size() >= 1);
        // The layout and its command must agree on grouping, because a grouped layout draws its
        // detail lines from the child rows and a plain one from the rows themselves.
        QCOMPARE(data.hasChildren, layout.grouped);
        // In a layout a field's text is the name of its column; on a finished page it is the
        // value. The lambda returns the first name the rows lack, so a failure names the column,
        // and an empty string when all are found.
        const auto checkFields = [](const reports::LayoutSection &section,
                                    const reports::RowSet &rows) {
            for (const LayoutItem &item : section.items)
                if (item.kind == LayoutItem::Kind::Field && rows.columnIndex(item.text) < 0)
                    return item.text;
            return QString();
        };
        QCOMPARE(checkFields(layout.groupHeader, data.rows), QString());
        QCOMPARE(checkFields(layout.groupFooter, data.rows), QString());
        // The columns of a grouped layout's details are looked up in the first group's child rows,
        // since the parent rows do not supply them.
        QCOMPARE(checkFields(layout.detail, layout.grouped ? data.children.first() : data.rows),
                 QString());
        // Every field shows a value (none is left empty by a missing column).
        const ReportDocument document = reports::paginate(layout, data);
        for (const PageItem &item : document.page(0).items)
            QVERIFY(item.kind != LayoutItem::Kind::Field || !item.text.isEmpty());
        QCOMPARE(itemsOfKind(document.page(0), LayoutItem::Kind::Picture).size(), logo ? 1 : 0);

        // Without rows: one page with the headers, no detail line, no group.
        if (noRows.isEmpty())
            folder.db().execute("DELETE FROM Menu"); // the menu card without items
        // The same environment runs the command a second time, so this also shows that the first
        // result does not linger in the next one.
        const ReportDocument empty =
            reports::paginate(layout, environment.run(layout.command, noRows));
        QCOMPARE(empty.pageCount(), 1);
        const ReportPage page = empty.page(0);
        QCOMPARE(itemsWithText(page, "VARDELON VIRERADI").size(), 1);
        // Values reach a page as fields, so a page without a single field has neither a detail
        // line nor a group on it.
        QCOMPARE(itemsOfKind(page, LayoutItem::Kind::Field).size(), 0);
        for (const LayoutItem &item : layout.pageHeader.items)
            if (item.kind == LayoutItem::Kind::Label)
                QCOMPARE(itemsWithText(page, item.text).size(), 1);
        // Group headers go with a group, so their labels must vanish along with the rows. For a
        // layout without such labels the loop has nothing to check.
        for (const LayoutItem &item : layout.groupHeader.items)
            if (item.kind == LayoutItem::Kind::Label)
                QCOMPARE(itemsWithText(page, item.text).size(), 0);
    }

    // The PDF holds the pages' texts, one page after another.
    void rendersAPdf()
    {
        // The text is read back with an outside tool, so a machine without it skips this test
        // instead of failing it.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        addDrinks(folder.db());
        testing::addCustomerOrders(folder.db());
        QTemporaryDir dir;
        const auto pdfText = [&](const ReportDocument &document, const QString &file) {
            const QString path = dir.filePath(file);
            {
                // The writer completes the file when it is destroyed. The inner block ends its
                // life before pdftotext opens the path; without it the file could still be
                // incomplete.
                QPdfWriter writer(path);
                writer.setResolution(300);
                // A failed print gives an empty text, which leaves no pages after the split below
                // and fails the count there.
                if (!reports::printDocument(writer, document))
                    return QString();
            }
            QProcess process;
            // -layout keeps the texts arranged as on the page, which the check for the page number
            // in the last line relies on. The final "-" sends the text to standard output.
            process.start(pdftotext, {"-layout", path, "-"});
            process.waitForFinished(30000);
            return QString::fromUtf8(process.readAllStandardOutput());
        };
        const QString card = pdfText(print(reports::DataReport14()), "card.pdf");
        QStringList pages = card.split('\f');
        // pdftotext ends a page with a form feed, so splitting three pages gives four parts, the
        // last one empty. It is dropped before counting.
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();
        QCOMPARE(pages.size(), 3);
        const QStringList categories = {"Starters", "Desserts", "Drinks"};
        for (int p = 0; p < 3; ++p) {
            QVERIFY2(pages.at(p).contains("VARDELON VIRERADI"), qPrintable(pages.at(p)));
            QVERIFY(pages.at(p).contains("Category:"));
            QVERIFY(pages.at(p).contains(categories.at(p)));
            // The trailing blank lines are trimmed first, so the last line left is the footer with
            // the page number.
            QCOMPARE(pages.at(p).trimmed().split('\n').last().trimmed(), QString::number(p + 1));
        }
        QVERIFY(pages.at(0).contains("Tomato Soup") && pages.at(0).contains("Pakora"));

        const QString order = pdfText(print(reports::DataReport6(), {"1"}), "order.pdf");
        for (const char *text :
             {"OrderNo:", "OrderDate:", "10/02/2008 14:30:00", "MenuItemNo:", "Kheer",
              "Tomato Soup", "Samosa", "CostPerPlate:", "115", "14 Harbour Road"})
            QVERIFY2(order.contains(text), text);
        QCOMPARE(order.count("CostPerPlate:"), 1);
        // indexOf gives -1 for a missing text, which would pass as "before". The loop above has
        // already made sure that these texts are there.
        QVERIFY(order.indexOf("Kheer") < order.indexOf("Tomato Soup"));
        QVERIFY(order.indexOf("Samosa") < order.indexOf("CostPerPlate:"));
    }
};

QTEST_MAIN(TestReportPages)
#include "tst_reportpages.moc"
