/*
 * Builds the printed documents as plain data: a factory returns a ReportLayout that names the
 * command feeding it and places labels, fields and rules in bands such as the group header, the
 * detail and the page footer. No rows are read here; ReportDocument later looks up a field's
 * column in the rows and places the item relative to the top of its band. Positions and sizes are
 * in inches and fonts in points. Small helpers make the items and the shared letterhead, and a
 * name table at the end lets callers find a factory by its text name.
 */
#include "reports/engine/Layouts.h"

#include "core/Letterhead.h"

namespace reports {

namespace {

using Shown = LayoutItem::Shown;

const char *const kTitle = "VARDELON VIRERADI";

QFont font(const char *family, double points, bool bold = false, bool italic = false)
{
    QFont f{QString::fromLatin1(family)};
    // Keep sizes in points: the height of a text box is worked out from pointSizeF(), which is -1
    // for a font set in pixels. At 8.25 points a line is 8.25 * 1.2 / 72 = 0.1375 inches high.
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Every text without a font of its own.
QFont defaultFont()
{
    return font("Arial", 8.25);
}
// Labels without a font of their own.
QFont labelFont()
{
    return font("Arial", 8.25, true);
}

// Bold unless a font is passed. A label is not shortened to fit, unlike a field, so a long text
// can run into its neighbour.
LayoutItem label(double left, double top, const QString &text, const QFont &f = labelFont())
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Label;
    item.left = left;
    item.top = top;
    item.text = text;
    item.font = f;
    return item;
}

// Stores the column's name, not its value, in text; the value is looked up when a page is built,
// and a field whose column index is negative stays empty. Shown::Number turns "12.50" into "12.5",
// and a text that is no number prints unchanged.
LayoutItem field(double left, double top, const QString &column, Shown shown = Shown::AsGiven,
                 const QFont &f = defaultFont())
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Field;
    item.left = left;
    item.top = top;
    item.text = column;
    item.font = f;
    item.shown = shown;
    return item;
}

// Sets no width, so the line runs from left to the right edge of the body. Rules are also ignored
// when the room for a field is measured.
LayoutItem rule(double top, double left = 0, const QColor &color = Qt::black)
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Rule;
    item.left = left;
    item.top = top;
    item.color = color;
    return item;
}

// Carries the resource path in text, so building a layout does not load the image.
LayoutItem picture(double left, double top, double width, double height)
{
    LayoutItem item;
    item.kind = LayoutItem::Kind::Picture;
    item.left = left;
    item.top = top;
    item.width = width;
    item.height = height;
    item.text = logoResource();
    return item;
}

// The letterhead: logo, title, two address lines and red rules.
struct Letterhead {
    // The factories override these defaults with designated initializers, which must follow the
    // order of declaration; moving a member here can stop those calls from compiling.
    bool logo = true;
    double logoLeft = 0, logoTop = 0, logoWidth = 1.5, logoHeight = 0.7;
    double titleLeft = 0, titleTop = 0.2, titleWidth = 2.9;
    bool centred = false;
    bool address = true;
    double addressLeft = 0, addressTop = 0.8, addressWidth = 4.2;
    QList<double> redRules;
    double ruleLeft = 0;
};

QList<LayoutItem> letterhead(const Letterhead &l)
{
    QList<LayoutItem> items;
    // Alignment works inside an item's box, which is why the title and the address lines get a
    // width of their own below.
    const Qt::Alignment align = l.centred ? Qt::AlignHCenter : Qt::AlignLeft;
    if (l.logo)
        items << picture(l.logoLeft, l.logoTop, l.logoWidth, l.logoHeight);
    LayoutItem title = label(l.titleLeft, l.titleTop, QString::fromLatin1(kTitle),
                             font("Monotype Corsiva", 20.25, true, true));
    title.width = l.titleWidth;
    // One line at 20.25 points needs 20.25 * 1.2 / 72 = 0.3375 inches, so 0.4 leaves a little
    // room.
    title.height = 0.4;
    title.color = Qt::red;
    title.alignment = align;
    items << title;
    if (l.address) {
        const QFont verdana = font("Verdana", 9.75);
        int i = 0;
        // Lines are 0.2 inches apart, enough for Verdana at 9.75 points, which needs 0.1625. With
        // addressTop 0.8 the first two lines start at 0.8 and 1.0; a further line would start at
        // 1.2, where several letterheads have a red rule.
        for (const QString &line : core::letterheadLines()) {
            LayoutItem item = label(l.addressLeft, l.addressTop + 0.2 * i++, line, verdana);
            item.width = l.addressWidth;
            item.alignment = align;
            items << item;
        }
    }
    for (double top : l.redRules)
        items << rule(top, l.ruleLeft, Qt::red);
    return items;
}

// Leaves grouped, the margin and the bands at their defaults, so a factory that fills the group
// header and footer has to set grouped itself.
ReportLayout layout(const char *name, const char *command, double bodyWidth)
{
    ReportLayout r;
    r.name = QString::fromLatin1(name);
    r.command = QString::fromLatin1(command);
    r.bodyWidth = bodyWidth;
    return r;
}

} // namespace

QString logoResource()
{
    return QStringLiteral(":/logo.png");
}

ReportLayout DataReport6()
{
    ReportLayout r = layout("DataReport6", "Command5", 6.20);
    r.grouped = true;
    r.reportHeader.height = 1.36;
    // The title and the address share a centre line: 1.6 + 2.9 / 2 and 0.8 + 4.5 / 2 both give
    // 3.05. Changing a left or a width alone breaks this.
    r.reportHeader.items = letterhead({.logoLeft = 0.1,
                                       .logoTop = 0.1,
                                       .titleLeft = 1.6,
                                       .titleTop = 0.3,
                                       .centred = true,
                                       .addressLeft = 0.8,
                                       .addressTop = 0.8,
                                       .addressWidth = 4.5,
                                       .redRules = {1.2}});
    r.pageHeader.height = 0.06;
    const QFont big = font("Arial", 9.75, true);
    const QFont bold = font("Arial", 8.25, true);
    r.groupHeader.height = 0.83;
    r.groupHeader.items = {
        label(0.2, 0.1, "OrderNo:", big),
        field(1.3, 0.1, "OrderNo", Shown::Number, bold),
        label(4.2, 0.1, "OrderDate:", bold),
        field(4.9, 0.1, "OrderDate", Shown::Date, bold),
        rule(0.4),
        label(0.7, 0.5, "MenuItemNo:", big),
        label(2.1, 0.5, "ItemName:", big),
        label(3.7, 0.5, "Price:", big),
        rule(0.8),
    };
    r.detail.height = 0.39;
    // A field's text ends where the next item on its line begins: ItemName has 3.8 - 2.2 = 1.6
    // inches, and a longer name is cut with an ellipsis. Column names must match those of the
    // command's rows, including a table prefix where there is one.
    r.detail.items = {
        field(0.9, 0.1, "CustOrderChild.MenuItemNo", Shown::Number, bold),
        field(2.2, 0.1, "ItemName", Shown::AsGiven, bold),
        field(3.8, 0.1, "Price", Shown::Number, bold),
    };
    r.groupFooter.height = 0.59;
    r.groupFooter.items = {
        rule(0.1),
        label(2.1, 0.2, "CostPerPlate:", big),
        field(3.8, 0.2, "CostPerPlate", Shown::Number, bold),
        rule(0.5),
    };
    r.pageFooter.height = 0.25;
    r.reportFooter.height = 0.25;
    return r;
}

ReportLayout DataReport7()
{
    ReportLayout r = layout("DataReport7", "Command9", 6.20);
    r.grouped = true;
    r.reportHeader.height = 1.15;
    r.reportHeader.items = letterhead({.logoLeft = 0.2,
                                       .titleLeft = 1.6,
                                       .titleWidth = 3.3,
                                       .centred = true,
                                       .addressLeft = 0.8,
                                       .addressTop = 0.7,
                                       .addressWidth = 4.6,
                                       .redRules = {1.1}});
    r.pageHeader.height = 0.07;
    r.groupHeader.height = 0.96;
    // InvoiceNo must end at 3.4, where the InvoiceDate label starts on the same line. OrderNo, on
    // the line at 0.4, has nothing to its right and may run to the margin.
    r.groupHeader.items = {
        label(0.2, 0.1, "InvoiceNo:"),
        field(1.4, 0.1, "InvoiceNo", Shown::Number),
        label(3.4, 0.1, "InvoiceDate:"),
        field(4.3, 0.1, "InvoiceDate", Shown::Date),
        label(0.2, 0.4, "OrderNo:"),
        field(1.4, 0.4, "OrderNo", Shown::Number),
        rule(0.6),
        label(0.8, 0.7, "MenuItemNo:"),
        label(2.2, 0.7, "ItemName:"),
        label(3.5, 0.7, "Price:"),
        rule(0.9),
    };
    // The fields start at 0.1 and are 0.1375 high, so they end at 0.2375, just inside the band. A
    // larger font or a lower top needs a higher band.
    r.detail.height = 0.27;
    r.detail.items = {
        field(0.9, 0.1, "CustInvOrdChild.MenuItemNo", Shown::Number),
        field(2.2, 0.1, "ItemName"),
        field(3.4, 0.1, "Price", Shown::Number),
    };
    r.groupFooter.height = 0.62;
    r.groupFooter.items = {
        rule(0),
        label(2.3, 0.1, "CostPerPlate:"),
        field(3.5, 0.1, "CostPerPlate", Shown::Number),
        rule(0.3),
    };
    r.pageFooter.height = 0.25;
    r.reportFooter.height = 0.25;
    return r;
}

ReportLayout DataReport5()
{
    ReportLayout r = layout("DataReport5", "Command7", 6.15);
    r.grouped = true;
    r.reportHeader.height = 1.20;
    // Without a logo the title moves right, and the centres still agree: 2.0 + 2.9 / 2 and 1.3 +
    // 4.3 / 2 are both 3.45.
    r.reportHeader.items = letterhead({.logo = false,
                                       .titleLeft = 2.0,
                                       .centred = true,
                                       .addressLeft = 1.3,
                                       .addressTop = 0.7,
                                       .addressWidth = 4.3,
                                       .redRules = {0.6, 1.1}});
    r.pageHeader.height = 0.07;
    r.groupHeader.height = 1.00;
    r.groupHeader.items = {
        label(0.1, 0.1, "OrderNo:"),
        field(0.8, 0.1, "SuppOrderNo", Shown::Number),
        label(4.4, 0.1, "OrderDate:"),
        field(5.2, 0.1, "OrderDate", Shown::Date),
        rule(0.6),
        label(0.1, 0.7, "Ingredient No"),
        label(1.3, 0.7, "Name:"),
        label(2.2, 0.7, "Quantity:"),
        label(3.0, 0.7, "RatePerKg:"),
        rule(1.0),
    };
    r.detail.height = 0.36;
    // Only the other items of this band limit a field, not the headings above: Name ends at 2.3,
    // where the Quantity value starts, although its heading starts at 2.2.
    r.detail.items = {
        field(0.2, 0.1, "SupplierOrderChild.IngredientNo", Shown::Number),
        field(1.3, 0.1, "Name"),
        field(2.3, 0.1, "Quantity", Shown::Number),
        field(3.0, 0.1, "RatePerKg", Shown::Number),
    };
    r.groupFooter.height = 0.44;
    r.groupFooter.items = {
        rule(0),
        label(3.2, 0.1, "EstimatedAmount:"),
        field(4.6, 0.1, "EstimatedAmount", Shown::Number),
        rule(0.3),
    };
    r.pageFooter.height = 0.24;
    r.reportFooter.height = 1.59;
    return r;
}

ReportLayout DataReport1()
{
    ReportLayout r = layout("DataReport1", "Command10", 6.20);
    r.grouped = true;
    r.reportHeader.height = 1.34;
    // The title fills 0.2 to 0.6, the first rule lies at 0.7, the address starts at 0.8 and the
    // second rule closes it at 1.2. Moving one of these means checking the others.
    r.reportHeader.items = letterhead({.logo = false,
                                       .titleLeft = 1.5,
                                       .addressLeft = 0.9,
                                       .addressTop = 0.8,
                                       .redRules = {0.7, 1.2}});
    r.pageHeader.height = 0.09;
    r.groupHeader.height = 0.73;
    // The last rule starts at 0.1 and so is 6.20 - 0.1 = 6.10 inches long, while the one at 0.3
    // spans the whole body.
    r.groupHeader.items = {
        label(0.1, 0.1, "InvoiceNo:"),
        field(1.2, 0.1, "InvoiceNo", Shown::Number),
        label(3.1, 0.1, "InvoiceDate:"),
        field(3.9, 0.1, "InvoiceDate", Shown::Date),
        rule(0.3),
        label(0.1, 0.4, "IngredientNo:"),
        label(1.7, 0.4, "Name:"),
        label(2.4, 0.4, "Quantity:"),
        label(3.0, 0.4, "RatePerKg:"),
        rule(0.7, 0.1),
    };
    r.detail.height = 0.41;
    // Name has only 2.4 - 1.7 = 0.7 inches before Quantity, so longer names are cut here sooner
    // than on DataReport5, which gives them 1.0.
    r.detail.items = {
        field(0.2, 0.1, "SuppInvOrdChild.IngredientNo", Shown::Number),
        field(1.7, 0.1, "Name"),
        field(2.4, 0.1, "Quantity", Shown::Number),
        field(3.0, 0.1, "RatePerKg", Shown::Number),
    };
    r.groupFooter.height = 0.61;
    r.groupFooter.items = {
        rule(0.1),
        label(2.6, 0.2, "EstimatedAmount:"),
        field(3.9, 0.2, "EstimatedAmount", Shown::Number),
        rule(0.4),
    };
    r.pageFooter.height = 0.25;
    r.reportFooter.height = 2.04;
    return r;
}

// The pay slip and the salary rows share their letterhead.
const Letterhead kSalaryLetterhead{.logoLeft = 0.1,
                                   .logoHeight = 0.8,
                                   .titleLeft = 1.6,
                                   .addressLeft = 1.0,
                                   .addressTop = 0.8,
                                   .redRules = {1.2},
                                   .ruleLeft = 0.1};

ReportLayout DataReport13()
{
    ReportLayout r = layout("DataReport13", "Command21", 5.90);
    r.reportHeader.height = 1.30;
    // The shared letterhead is a namespace-scope object built at program start, so this factory
    // must not be called while another file's globals are still being initialized.
    r.reportHeader.items = letterhead(kSalaryLetterhead);
    r.pageHeader.height = 0.05;
    r.detail.height = 3.98;
    // The whole slip, headings included, sits in the detail band, so a salary row brings its own
    // headings. Values lie at 2.4 and headings at 1.5, so the headings do not narrow the values;
    // PayMonth ends at 1.3, where PayYear starts.
    r.detail.items = {
        label(0.3, 0.1, "SalaryId:"),
        field(1.3, 0.1, "SalaryId", Shown::Number),
        label(3.4, 0.1, "WorkerId:"),
        field(4.6, 0.1, "WorkerId", Shown::Number),
        label(0.3, 0.5, "Worker Name:"),
        field(1.3, 0.5, "Name"),
        label(0.3, 0.9, "WorkerType"),
        field(1.3, 0.9, "WorkerType"),
        rule(1.3),
        label(0.2, 1.5, "PayMonth"),
        label(1.3, 1.5, "PayYear"),
        label(2.4, 1.5, "PayPerDay"),
        label(3.5, 1.5, "WorkingDays"),
        label(4.7, 1.5, "TotalPay:"),
        rule(1.9),
        field(0.2, 2.4, "PayMonth"),
        field(1.3, 2.4, "PayYear"),
        field(2.5, 2.4, "PayPerDay", Shown::Number),
        field(3.6, 2.4, "WorkingDays", Shown::Number),
        field(4.7, 2.4, "TotalPay", Shown::Number, font("Arial", 8.25, true)),
        rule(3.1),
    };
    r.pageFooter.height = 0.25;
    r.reportFooter.height = 1.30;
    return r;
}

ReportLayout DataReport4()
{
    ReportLayout r = layout("DataReport4", "Command13", 5.70);
    r.reportHeader.height = 1.24;
    r.reportHeader.items = letterhead(kSalaryLetterhead);
    const QFont sans = font("Microsoft Sans Serif", 8.25, true);
    r.pageHeader.height = 0.47;
    // Headings are in the page header and values in the detail band; nothing but their left
    // positions ties them together, so move a column in both lists.
    r.pageHeader.items = {
        label(0.2, 0.1, "WorkerId:", sans), label(1.2, 0.1, "WorkingDays:", sans),
        label(2.3, 0.1, "TotalPay:", sans), label(3.3, 0.1, "PayMonth:", sans),
        label(4.3, 0.1, "PayYear:"),        rule(0.4),
    };
    r.detail.height = 0.48;
    r.detail.items = {
        field(0.2, 0.1, "WorkerId", Shown::Number),
        field(1.3, 0.1, "WorkingDays", Shown::Number),
        field(2.3, 0.1, "TotalPay", Shown::Number),
        field(3.4, 0.1, "PayMonth"),
        field(4.3, 0.1, "PayYear"),
    };
    r.pageFooter.height = 0.25;
    // "%p" is replaced by the page number, counted from 1. The font is passed because label()
    // would otherwise print it bold.
    r.pageFooter.items = {label(2.2, 0, "%p", defaultFont())};
    r.reportFooter.height = 0.25;
    return r;
}

ReportLayout DataReport9()
{
    ReportLayout r = layout("DataReport9", "Command16", 5.90);
    r.reportHeader.height = 1.20;
    r.reportHeader.items = letterhead({.logoHeight = 0.8,
                                       .titleLeft = 1.5,
                                       .addressLeft = 0.9,
                                       .addressTop = 0.8,
                                       .redRules = {1.2}});
    const QFont heading = font("Arial", 9, true);
    r.pageHeader.height = 0.37;
    r.pageHeader.items = {
        label(0.1, 0.1, "InvoiceNo", heading),
        label(0.8, 0.1, "InvoiceDate/Time", heading),
        label(2.0, 0.1, "CostPerPlate", heading),
        label(3.0, 0.1, "MinCost", heading),
        label(3.9, 0.1, "MaxCost", heading),
        label(4.8, 0.1, "DeliveryDate", heading),
        rule(0.3),
    };
    r.detail.height = 0.43;
    // InvoiceDate has 2.2 - 0.8 = 1.4 inches for its date and time. A stored value that cannot be
    // read as a date is printed as it is.
    r.detail.items = {
        field(0.1, 0.2, "InvoiceNo", Shown::Number),
        field(0.8, 0.2, "InvoiceDate", Shown::Date),
        field(2.2, 0.2, "CostPerPlate", Shown::Number),
        field(3.0, 0.2, "MinCost", Shown::Number),
        field(4.0, 0.2, "MaxCost", Shown::Number),
        field(4.8, 0.2, "DeliveryDate", Shown::Date),
    };
    r.pageFooter.height = 0.44;
    r.reportFooter.height = 2.42;
    return r;
}

ReportLayout DataReport14()
{
    ReportLayout r = layout("DataReport14", "Command22_Grouping", 6.30);
    r.grouped = true;
    r.reportHeader.height = 0.08;
    r.pageHeader.height = 0.80;
    // The letterhead sits in the page header here, not in the report header. The logo ends at 0.4
    // + 1.6 = 2.0, exactly where the title starts, so widening the logo would cover the title.
    r.pageHeader.items = letterhead({.logoLeft = 0.4,
                                     .logoWidth = 1.6,
                                     .logoHeight = 0.8,
                                     .titleLeft = 2.0,
                                     .address = false,
                                     .redRules = {}});
    const QFont corsiva = font("Monotype Corsiva", 14.25, true, true);
    const QFont heading = font("Arial", 9, true);
    const QFont bold = font("Arial", 8.25, true);
    r.groupHeader.height = 1.04;
    // At 14.25 points the category line is 0.2375 inches high and ends at 0.4375, clear of the
    // rule at 0.6.
    r.groupHeader.items = {
        label(2.0, 0.2, "Category:", corsiva),
        field(3.5, 0.2, "Category", Shown::AsGiven, corsiva),
        rule(0.6),
        label(1.2, 0.7, "ItemName:", heading),
        label(3.2, 0.7, "Price:", heading),
        rule(1.0),
    };
    r.detail.height = 0.38;
    r.detail.items = {
        field(1.2, 0.1, "ItemName", Shown::AsGiven, bold),
        field(3.4, 0.1, "Price", Shown::Number, bold),
    };
    r.groupFooter.height = 0.14;
    // No other layout sets this; it asks for a new page after a category's footer.
    r.groupFooter.pageBreakAfter = true;
    r.pageFooter.height = 0.21;
    r.pageFooter.items = {label(3.0, 0, "%p", defaultFont())};
    r.reportFooter.height = 0.25;
    return r;
}

ReportLayout DataReport15()
{
    ReportLayout r = layout("DataReport15", "Command25", 6.09);
    r.reportHeader.height = 1.16;
    // ruleLeft matches the left of the heading rule below, so both lines start at 0.2 and are 5.89
    // inches long.
    r.reportHeader.items = letterhead({.logoLeft = 0.2,
                                       .titleLeft = 1.8,
                                       .addressLeft = 1.1,
                                       .addressTop = 0.7,
                                       .redRules = {1.1},
                                       .ruleLeft = 0.2});
    r.pageHeader.height = 0.42;
    r.pageHeader.items = {
        label(0.4, 0.1, "SuppOrderNo:"),
        label(1.5, 0.1, "OrderDate:"),
        label(2.7, 0.1, "SupplierId:"),
        label(4.0, 0.1, "EstimatedAmount:"),
        rule(0.4, 0.2),
    };
    r.detail.height = 0.45;
    // EstimatedAmount has nothing to its right, so it may run past the 6.09 body as far as the
    // page's right margin when the paper is wider.
    r.detail.items = {
        field(0.6, 0.1, "SuppOrderNo", Shown::Number),
        field(1.5, 0.1, "OrderDate", Shown::Date),
        field(3.0, 0.1, "SupplierId", Shown::Number),
        field(4.0, 0.1, "EstimatedAmount", Shown::Number),
    };
    r.pageFooter.height = 0.27;
    r.pageFooter.items = {label(2.4, 0.1, "%p", defaultFont())};
    r.reportFooter.height = 0.25;
    return r;
}

namespace {
using Factory = ReportLayout (*)();
// Built once, on the first call, and kept. It holds function pointers, so no layout is made until
// a factory is called.
const QList<QPair<QString, Factory>> &factories()
{
    // The names are typed again here and must equal those the factories pass to layout(). A new
    // report needs an entry, or layoutNames() and layoutNamed() will not know it.
    static const QList<QPair<QString, Factory>> list = {
        {QStringLiteral("DataReport6"), DataReport6},
        {QStringLiteral("DataReport7"), DataReport7},
        {QStringLiteral("DataReport5"), DataReport5},
        {QStringLiteral("DataReport1"), DataReport1},
        {QStringLiteral("DataReport13"), DataReport13},
        {QStringLiteral("DataReport4"), DataReport4},
        {QStringLiteral("DataReport9"), DataReport9},
        {QStringLiteral("DataReport14"), DataReport14},
        {QStringLiteral("DataReport15"), DataReport15},
    };
    return list;
}
} // namespace

// Names come in the order of the table, which is not numeric.
QStringList layoutNames()
{
    QStringList names;
    for (const auto &entry : factories())
        names << entry.first;
    return names;
}

ReportLayout layoutNamed(const QString &name)
{
    // Case is ignored, so "datareport6" finds DataReport6. The first match wins, which means names
    // must differ by more than case. Each call builds a fresh layout that the caller may change
    // freely.
    for (const auto &[layoutName, factory] : factories())
        if (layoutName.compare(name, Qt::CaseInsensitive) == 0)
            return factory();
    return {};
}

} // namespace reports
