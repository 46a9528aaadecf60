// The print path and the preview window: showing without waiting, failures in a
// message box, paging, zoom, printing, and the life of the window.
#include "app/wiring/Wiring.h"
#include "core/Module1.h"
#include "core/storage/Program.h"
#include "platform/WindowTracker.h"
#include "reports/ReportFixture.h"
#include "reports/engine/Layouts.h"
#include "reports/engine/Print.h"
#include "reports/engine/ReportPreview.h"
#include "reports/engine/ReportRenderer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedResponder.h"

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>

using reports::ReportPreview;

namespace {

// A window that deletes itself on closing only posts its deletion, and a test slot does not return
// to the event loop in between. Passing nullptr delivers the pending deletions of all objects.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A preview has no parent, so it is found among the application's top-level widgets, hidden ones
// included. The list is a copy, which lets cleanup close windows while it walks through it.
QList<ReportPreview *> previews()
{
    QList<ReportPreview *> list;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *preview = qobject_cast<ReportPreview *>(w))
            list << preview;
    return list;
}

// Counts the pixels of a colour close to the given one in a part of an image.
int pixelsLike(const QImage &image, const QRect &area, QColor colour)
{
    // right() and bottom() are the last column and row inside a QRect, hence the <=: an area of
    // 150 by 70 counts 10500 pixels. A tolerance of 60 per channel also accepts many blended
    // pixels at the edges of letters.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 60 &&
                std::abs(c.green() - colour.green()) < 60 &&
                std::abs(c.blue() - colour.blue()) < 60)
                ++count;
        }
    return count;
}

// The menu card's preview over a menu of three categories, one page each.
ReportPreview *menuCardOfThreePages(testing::ProgramFolder &folder)
{
    testing::addMenu(folder.db());
    folder.db().insertRow("MenuCategory", {{"CategoryId", 4}, {"Category", "Drinks"}});
    folder.db().insertRow(
        "Menu", {{"MenuItemNo", 6}, {"ItemName", "Lassi"}, {"Price", 25}, {"CategoryId", 4}});
    // printReport returns null when it fails, so callers check the pointer before using it.
    return reports::printReport(reports::DataReport14());
}

} // namespace

// The windows opened here are real ones that nobody owns: they go when they are closed. A plain
// pointer to a preview is good only until then, so the test that closes one itself holds it in a
// QPointer.
class TestReportPreview : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { app::installFontSubstitutions(); }

    // Qt Test calls this after every test, also after a failed check. Without it a preview left
    // open would be counted by the next test that expects none.
    void cleanup()
    {
        for (ReportPreview *preview : previews())
            preview->close();
        flushDeletes();
    }

    void printShowsAPreviewOfItsOwn()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        testing::addCustomerOrders(folder.db());
        testing::ScriptedResponder responder;
        ReportPreview *preview = reports::printReport(reports::DataReport6(), {"1"});
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QCOMPARE(preview->windowTitle(), QString("DataReport6"));
        QCOMPARE(preview->objectName(), QString("DataReport6"));
        // Without a parent no other window takes the preview along when it is destroyed, and
        // closing it is what frees it.
        QVERIFY(preview->isWindow());
        QVERIFY(!preview->parentWidget());
        QVERIFY(preview->testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(preview->pageCount(), 1);
        QVERIFY(preview->document().page(0).texts().contains("Tomato Soup"));
        QCOMPARE(platform::WindowTracker::find("DataReport6"), preview);
        QCOMPARE(responder.boxes().size(), 0);

        // The preview keeps its pages: the data is released and the rows change.
        folder.db().deleteWhere("CustOrderChild", "OrderNo", 1);
        folder.db().deleteWhere("Menu", "MenuItemNo", 1);
        QVERIFY(preview->document().page(0).texts().contains("Tomato Soup"));

        // A second print opens a second preview, with the rows as they are now.
        ReportPreview *second = reports::printReport(reports::DataReport6(), {"1"});
        QVERIFY(second && second != preview);
        QVERIFY(preview->isVisible() && second->isVisible());
        QVERIFY(!second->document().page(0).texts().contains("Tomato Soup"));
        QVERIFY(preview->document().page(0).texts().contains("Tomato Soup"));
        QCOMPARE(responder.unexpected(), 0);
    }

    void resultWithoutRowsShowsTheHeaders()
    {
        testing::ProgramFolder folder;
        testing::ScriptedResponder responder;
        // Nothing was added to the database, so order 42 cannot exist. That is an empty result and
        // not a failure: a page with the title, no group header and no message box.
        ReportPreview *preview = reports::printReport(reports::DataReport5(), {"42"});
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 1);
        const QStringList texts = preview->document().page(0).texts();
        QVERIFY(texts.contains("VARDELON VIRERADI"));
        QVERIFY(!texts.contains("OrderNo:"));
        QCOMPARE(responder.boxes().size(), 0);
    }

    void failuresAreShownInAMessageBox_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("fileMissing");
        QTest::addColumn<QString>("message");
        QTest::newRow("typed supplier order number")
            << "DataReport5" << QStringList{"12a"} << false
            << "The supplier order number \"12a\" is not a whole number.";
        QTest::newRow("typed supplier invoice number")
            << "DataReport1" << QStringList{"x"} << false
            << "The supplier invoice number \"x\" is not a whole number.";
        // The blank message marks the case whose full text is not compared; the test then only
        // looks for the word "missing".
        QTest::newRow("no database file") << "DataReport14" << QStringList{} << true << "";
    }
    void failuresAreShownInAMessageBox()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, values);
        QFETCH(bool, fileMissing);
        QFETCH(QString, message);
        testing::ProgramFolder folder;
        QTemporaryDir empty;
        // This has to come after the ProgramFolder, which sets up a folder of its own. Pointing
        // the program at an empty directory leaves it without a database file.
        if (fileMissing)
            core::setProgramFolder(empty.path());
        testing::ScriptedResponder responder;
        // The answer is queued before the print because the box is shown, and must be answered,
        // while printReport is still running.
        responder.expect(platform::MsgAnswer::Ok);
        QVERIFY(!reports::printReport(reports::layoutNamed(layout), values));
        QCOMPARE(responder.boxes().size(), 1);
        if (!message.isEmpty())
            QCOMPARE(responder.last().text, message);
        else
            QVERIFY2(responder.last().text.contains("missing"), qPrintable(responder.last().text));
        QCOMPARE(responder.last().icon, platform::MsgIcon::Critical);
        QCOMPARE(responder.last().title, core::programTitle());
        QCOMPARE(previews().size(), 0);
        QCOMPARE(responder.unexpected(), 0);
    }

    // Closing every window but the main window leaves the previews open.
    void previewsOutliveUnloadForms()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        QPointer<ReportPreview> preview = reports::printReport(reports::DataReport14());
        QVERIFY(preview);
        // Stands for any other open form. It is tracked and deletes itself on closing, so the
        // QPointer turning null proves that UnloadForms closed it.
        QPointer<QWidget> other = new QWidget;
        other->setObjectName("FrmMonSuppOrd");
        other->setAttribute(Qt::WA_DeleteOnClose);
        platform::WindowTracker::track(other);
        other->show();
        core::UnloadForms();
        flushDeletes();
        QVERIFY(!other);
        QVERIFY(preview && preview->isVisible());

        // Closing the preview discards it.
        preview->close();
        flushDeletes();
        QVERIFY(!preview);
    }

    void pagingAndZoom()
    {
        testing::ProgramFolder folder;
        ReportPreview *preview = menuCardOfThreePages(folder);
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 3);
        auto *first = preview->findChild<QPushButton *>("firstPage");
        auto *previous = preview->findChild<QPushButton *>("previousPage");
        auto *next = preview->findChild<QPushButton *>("nextPage");
        auto *last = preview->findChild<QPushButton *>("lastPage");
        auto *number = preview->findChild<QLabel *>("pageNumber");
        auto *view = preview->findChild<QLabel *>("pageView");
        QVERIFY(first && previous && next && last && number && view);
        // The label counts from 1 while currentPage() counts from 0, so "Page 2 of 3" goes with 1.
        QCOMPARE(number->text(), QString("Page 1 of 3"));
        QVERIFY(!first->isEnabled() && !previous->isEnabled() && next->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(preview->currentPage(), 1);
        QCOMPARE(number->text(), QString("Page 2 of 3"));
        QTest::mouseClick(last, Qt::LeftButton);
        QCOMPARE(preview->currentPage(), 2);
        QVERIFY(!next->isEnabled() && !last->isEnabled() && previous->isEnabled());
        preview->activateWindow();
        // Activation is up to the window system and may come later, so the test waits for it
        // before sending keys.
        QVERIFY(QTest::qWaitForWindowActive(preview));
        QTest::keyClick(preview, Qt::Key_PageUp);
        QCOMPARE(preview->currentPage(), 1);
        QTest::mouseClick(first, Qt::LeftButton);
        QCOMPARE(preview->currentPage(), 0);

        const int width = view->pixmap().width();
        // At full size an inch is 96 pixels, which makes the width of A4 794.
        QCOMPARE(width, qRound(reports::a4PaperSize().width() * 96));
        auto *zoom = preview->findChild<QComboBox *>("zoom");
        QVERIFY(zoom);
        zoom->setCurrentIndex(zoom->findText("200%"));
        // setCurrentIndex does not emit activated, which Qt reserves for a choice by the user. The
        // signal is sent by hand to imitate one.
        emit zoom->activated(zoom->currentIndex());
        QCOMPARE(preview->zoom(), 2.0);
        // Both widths are rounded separately, so the doubled one may be a pixel off.
        QVERIFY(std::abs(view->pixmap().width() - 2 * width) <= 1);
        preview->setZoom(0.5);
        // The zoom was set from code this time, and the box has to follow it.
        QCOMPARE(zoom->currentText(), QString("50%"));
    }

    // Paged by keyboard: each page opens at its top, and once the last page's button
    // greys out, Down scrolls the page instead of changing the zoom.
    void keyboardPagingKeepsTheFocusOnThePage()
    {
        testing::ProgramFolder folder;
        ReportPreview *preview = menuCardOfThreePages(folder);
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 3);
        // The window is made smaller than the page so that there is something to scroll; the check
        // on the bar's maximum confirms it.
        preview->resize(500, 400);
        preview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto *next = preview->findChild<QPushButton *>("nextPage");
        auto *scroll = preview->findChild<QScrollArea *>();
        auto *zoom = preview->findChild<QComboBox *>("zoom");
        QVERIFY(next && scroll && zoom);
        QScrollBar *bar = scroll->verticalScrollBar();
        QVERIFY(bar->maximum() > 0);
        next->setFocus();
        for (const int page : {1, 2}) {
            bar->setValue(bar->maximum()); // the user has read down to the page's foot
            // The key goes to whatever has the focus and not to the button directly, so the second
            // round also shows that the button kept the focus after the first.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
            QCOMPARE(preview->currentPage(), page);
            QCOMPARE(bar->value(), 0);
        }
        QVERIFY(!next->isEnabled());
        // Qt moves the focus on when a focused button is disabled. If it landed on the zoom box,
        // the Down key sent next would pick another zoom.
        QCOMPARE(QApplication::focusWidget(), scroll);
        const QString zoomBefore = zoom->currentText();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(zoom->currentText(), zoomBefore);
        QVERIFY(bar->value() > 0);
    }

    // The page picture carries the red title, the logo and the black texts.
    void pagesArePainted()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        testing::addCustomerOrders(folder.db());
        ReportPreview *preview = reports::printReport(reports::DataReport6(), {"1"});
        QVERIFY(preview);
        const double dpi = 100;
        const QImage page = reports::renderPage(preview->document(), 0, dpi);
        // Turns inches on the page into pixels of the picture: at 100 dots per inch the title's
        // area is 290 by 40.
        const auto area = [dpi](double x, double y, double w, double h) {
            return QRect(qRound(x * dpi), qRound(y * dpi), qRound(w * dpi), qRound(h * dpi));
        };
        QVERIFY(pixelsLike(page, area(2.6, 1.3, 2.9, 0.4), Qt::red) > 200);   // the title
        QVERIFY(pixelsLike(page, area(1.0, 2.19, 6.2, 0.03), Qt::red) > 300); // the red rule
        // The logo's area has 10500 pixels, and fewer than 9450 of them may be near white, so an
        // empty frame fails.
        QCOMPARE(pixelsLike(page, area(1.1, 1.1, 1.5, 0.7), Qt::white) < 0.9 * 150 * 70, true);
        QVERIFY(pixelsLike(page, area(3.2, 3.0, 1.0, 0.2), Qt::black) > 20);   // "Kheer"
        // The strip ends 0.1 inch above the margin's edge, and all of its 73800 pixels must be
        // white.
        QCOMPARE(pixelsLike(page, area(0, 0, 8.2, 0.9), Qt::white), 820 * 90); // the margin
    }

    void printsToAPdfFile()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        ReportPreview *preview = reports::printReport(reports::DataReport14());
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 2);
        QTemporaryDir dir;
        const QString path = dir.filePath("card.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The printer counts pages from 1, so this picks the Desserts page, which is index 1 in
        // the preview.
        printer.setFromTo(2, 2); // the second page only
        QVERIFY(preview->print(printer));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");

        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        // The skip comes after the checks on the file itself, so these run even where the tool is
        // missing.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QProcess process;
        process.start(pdftotext, {path, "-"});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(text.contains("Desserts") && text.contains("Kheer"), qPrintable(text));
        QVERIFY(!text.contains("Starters"));
        // pdftotext writes one form feed per page, so a single one means that only the chosen page
        // was printed.
        QCOMPARE(text.count('\f'), 1);
    }
};

QTEST_MAIN(TestReportPreview)
#include "tst_reportpreview.moc"
