// A copy of the program killed while it saves through its windows, again and again:
// every save it saw done is stored exactly as it was made, nothing else changes, and the
// save under way when it died is stored whole or not at all.
//
// The test program runs itself as the saving copy: with kChildFlag it opens the program's
// windows offscreen over the given folder and saves through them for ever (SavingChild),
// telling on its standard output each save it is about to make and each one done.
#include "core/storage/Database.h"
#include "core/storage/Schema.h"
#include "core/storage/Text.h"
#include "documents/HeaderLinesWindow.h"
#include "payroll/FrmWorkerSalary.h"
#include "platform/DatePicker.h"
#include "platform/MultiLineBox.h"
#include "platform/ReportList.h"
#include "support/CrashRun.h"
#include "support/DocumentWindowTest.h"
#include "support/FaultRun.h"
#include "support/ProgramFolder.h"
#include "support/StoredRows.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QtTest>

#include <unistd.h>

namespace
{

const char kChildFlag[] = "--saving-child";

// A stored value as the checks compare it: "N:" and the plain number, "T:" and the
// text, "-" for none.
QString number(double value)
{
    return QStringLiteral("N:") + core::plainNumber(value);
}
QString text(const QString &value)
{
    return QStringLiteral("T:") + value;
}
QString date(const QDateTime &value)
{
    return text(value.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// The tables of a record: its header, its key, its lines (none for a salary).
struct RecordKind {
    const char *header;
    const char *key;
    const char *lines;
};
const RecordKind kKinds[] = {
    {"CustOrder", "OrderNo", "CustOrderChild"},
    {"CustInvoice", "InvoiceNo", "CustInvOrdChild"},
    {"SupplierOrder", "SuppOrderNo", "SupplierOrderChild"},
    {"SuppInvoice", "InvoiceNo", "SuppInvOrdChild"},
    {"WorkerSalary", "SalaryId", nullptr},
};

// A record's name in the reports and checks: "CustOrder N:7".
QString recordName(const QString &table, qint64 key)
{
    return table + ' ' + number(key);
}

QStringList columnsOf(const QString &table)
{
    for (const core::SchemaTable &t : core::schemaTables())
        if (t.name == table) {
            QStringList names;
            for (const core::SchemaColumn &column : t.columns)
                names << column.name;
            return names;
        }
    return {};
}

// Every row of a table in the order written, each column's stored value by name.
QList<QMap<QString, QString>> storedRows(core::Db &db, const QString &table)
{
    const QStringList columns = columnsOf(table);
    QStringList selected;
    for (const QString &column : columns)
        selected << QStringLiteral("typeof(%1), %1").arg(column);
    core::Query query(db, QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid")
                              .arg(selected.join(QStringLiteral(", ")), table));
    QList<QMap<QString, QString>> rows;
    while (query.next()) {
        QMap<QString, QString> row;
        for (int c = 0; c < columns.size(); ++c) {
            const QString type = query.text(2 * c);
            const QString value = query.text(2 * c + 1);
            row[columns[c]] = type == QLatin1String("null")   ? QStringLiteral("-")
                              : type == QLatin1String("text") ? text(value)
                                                              : QStringLiteral("N:") + value;
        }
        rows << row;
    }
    return rows;
}

// ---- The saving copy ----------------------------------------------------------------

const QStringList kCustOrderMenu{"&Transaction", "Cus&tomer", "O&rder"};
const QStringList kCustInvoiceMenu{"&Transaction", "Cus&tomer", "&Invoice"};
const QStringList kSuppOrderMenu{"&Transaction", "Supplier &Order"};
const QStringList kSuppInvoiceMenu{"&Transaction", "Supplier &Invoice"};
const QStringList kSalaryMenu{"&Transaction", "Worker Sa&lary"};
const QStringList kMonths{"January", "February", "March",     "April",   "May",      "June",
                          "July",    "August",   "September", "October", "November", "December"};

// Saves through the windows as a user does, choosing what to save from its seed. Before
// pressing Save it writes {"save": n, "kind": ..., "what": ..., "records": [...]}: each
// record the save writes, by name, with the header columns it sets and, when it writes
// lines, the whole set of them. Once the window is back in its default mode, emptied, with no
// message shown, it writes {"done": n}. Anything else ends it with {"fault": text}.
class SavingChild
{
public:
    SavingChild(testing::WindowFixture &f, quint32 seed) : f(f), m_random(seed) {}

    void saveForEver()
    {
        // Changes of stored records, the saves of most parts, twice as often as the others.
        using Save = bool (SavingChild::*)(int);
        const Save mix[] = {&SavingChild::newCustOrder,      &SavingChild::newCustOrder,
                            &SavingChild::changeCustOrder,   &SavingChild::changeCustOrder,
                            &SavingChild::newCustInvoice,    &SavingChild::changeCustInvoice,
                            &SavingChild::changeCustInvoice, &SavingChild::newSuppOrder,
                            &SavingChild::changeSuppOrder,   &SavingChild::changeSuppOrder,
                            &SavingChild::newSuppInvoice,    &SavingChild::changeSuppInvoice,
                            &SavingChild::changeSuppInvoice, &SavingChild::newSalary};
        for (int save = 1;;)
            if ((this->*mix[pick(int(std::size(mix)))])(save))
                ++save;
    }

    static void tell(const QJsonObject &report)
    {
        // One write of one line: the parent reads whole lines only.
        const QByteArray line = QJsonDocument(report).toJson(QJsonDocument::Compact) + '\n';
        if (write(STDOUT_FILENO, line.constData(), size_t(line.size())) != line.size())
            _exit(3);
    }
    [[noreturn]] static void fail(const QString &why)
    {
        tell({{"fault", why}});
        _exit(1);
    }

private:
    struct Line {
        QString name;    // as the list shows it
        QStringList row; // the line's stored columns
    };

    int pick(int count) { return int(m_random.bounded(quint32(count))); }
    QDateTime someDate()
    {
        return QDateTime(QDate(2019 + pick(12), 1 + pick(12), 1 + pick(28)),
                         QTime(pick(24), pick(60), pick(60)));
    }
    QString someAddress()
    {
        static const QStringList streets{"Ring Road", "MG Road", "Hill View", "Lake Side"};
        return QStringLiteral(" %1 %2, Hall %3")
            .arg(1 + pick(400))
            .arg(streets[pick(4)])
            .arg(pick(9));
    }

    QList<QStringList> read(const char *sql, const QVariantList &values = {})
    {
        return testing::storedRows(f.folder.db(), sql, values);
    }
    // One of the numbers a statement lists; 0 when it lists none.
    qint64 anyOf(const char *sql)
    {
        const QList<QStringList> rows = read(sql);
        return rows.isEmpty() ? 0 : rows[pick(int(rows.size()))][0].toLongLong();
    }

    // The stored lines of a record: a statement giving the name shown, then the line's
    // stored columns.
    QList<Line> storedLines(const char *sql, qint64 record)
    {
        QList<Line> lines;
        for (const QStringList &row : read(sql, {record})) {
            Line line{row[0], {}};
            for (qsizetype c = 1; c < row.size(); ++c)
                line.row << number(row[c].toDouble());
            lines << line;
        }
        return lines;
    }

    // A stored record looked up for Update, changed by `edit` (which returns the header
    // columns it set and changes the lines as it changes those shown), and saved.
    struct Change {
        const char *kind;
        const char *table;
        const char *numbers; // the stored records' numbers
        QStringList menu;
        const char *numberBox;
        const char *lines; // the stored lines, as storedLines reads them
        std::function<QJsonObject(QList<Line> &)> edit;
    };
    bool change(int n, const Change &c)
    {
        const qint64 number = anyOf(c.numbers);
        if (number == 0)
            return false;
        open(c.menu);
        QList<Line> lines = storedLines(c.lines, number);
        lookUp(QLatin1String(c.numberBox), number);
        const QString what = QStringLiteral("%1 %2").arg(QLatin1String(c.table)).arg(number);
        linesShown(lines, what + QStringLiteral(" looked up"));
        const QJsonObject header = c.edit(lines);
        linesShown(lines, what + QStringLiteral(" changed"));
        save(n, QLatin1String(c.kind), what + QStringLiteral(" changed"),
             {record(recordName(QLatin1String(c.table), number), header, &lines)});
        return true;
    }

    // A new invoice saved with its lines and the mark on its order.
    struct Stored {
        const char *table;
        qint64 number;
    };
    void saveNewInvoice(int n, const char *kind, Stored invoice, Stored order,
                        const QJsonObject &header, const QList<Line> &lines)
    {
        linesShown(lines, QLatin1String(kind));
        save(n, QLatin1String(kind),
             QStringLiteral("%1 %2 of order %3")
                 .arg(QLatin1String(kind))
                 .arg(invoice.number)
                 .arg(order.number),
             {record(recordName(QLatin1String(invoice.table), invoice.number), header, &lines),
              record(recordName(QLatin1String(order.table), order.number),
                     {{"InvoiceDone", number(1)}})});
    }

    template <typename T = QWidget> T *control(const QString &name)
    {
        T *found = f.control<T>(name);
        if (!found)
            fail(QStringLiteral("no control %1").arg(name));
        return found;
    }
    void open(const QStringList &menu)
    {
        if (!f.open(menu))
            fail(QStringLiteral("the window of %1 did not open").arg(menu.join('/')));
        QApplication::processEvents();
    }
    // Selects a box's text and types over it.
    void retype(const QString &box, const QString &typed)
    {
        QWidget *widget = control(box);
        widget->setFocus(Qt::OtherFocusReason);
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        else if (auto *edit = qobject_cast<QLineEdit *>(widget))
            edit->selectAll();
        else if (auto *lines = qobject_cast<platform::MultiLineBox *>(widget))
            lines->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), typed);
        if (platform::boxText(widget) != typed)
            fail(QStringLiteral("%1 shows \"%2\" after typing \"%3\"")
                     .arg(box, platform::boxText(widget), typed));
    }
    void setDate(const QString &picker, const QDateTime &value)
    {
        control<platform::DatePicker>(picker)->setValue(value);
    }
    void choose(const QString &combo, int index)
    {
        testing::chooseEntry(f, combo, index);
        if (control<QComboBox>(combo)->currentIndex() != index)
            fail(QStringLiteral("entry %1 of %2 not chosen").arg(index).arg(combo));
    }
    // An entry of a drop-down list other than the one chosen.
    int anotherEntry(const QString &combo)
    {
        auto *box = control<QComboBox>(combo);
        return (box->currentIndex() + 1 + pick(box->count() - 1)) % box->count();
    }
    void noBoxShown(const QString &when)
    {
        if (!f.responder.boxes().isEmpty())
            fail(when + QStringLiteral(": a message: ") + f.responder.texts().join(" | "));
    }
    // Looks up a stored record for Update as the user does: Update, the number typed,
    // Tab out of the box.
    void lookUp(const QString &numberBox, qint64 record)
    {
        f.click(QStringLiteral("cmdUpdate"));
        f.type(numberBox, QString::number(record));
        f.tab();
        noBoxShown(QStringLiteral("looking up %1").arg(record));
    }
    // The lines list's rows, as a user reads them.
    QStringList shownNames()
    {
        QStringList names;
        for (const QStringList &row : f.rows(QStringLiteral("LstOrderChild")))
            names << row.value(0);
        return names;
    }
    static QStringList namesOf(const QList<Line> &lines)
    {
        QStringList names;
        for (const Line &line : lines)
            names << line.name;
        return names;
    }
    // Deletes some of the lines shown, by a click on each and Delete Item (enabled by a
    // click into the list of items to pick where a click on a line does not).
    void deleteSomeLines(QList<Line> &lines, const QString &deleteButton, const QString &items)
    {
        for (int n = pick(int(lines.size()) + 1); n > 0 && !lines.isEmpty(); --n) {
            const int row = pick(int(lines.size()));
            f.clickRow(QStringLiteral("LstOrderChild"), row);
            if (!control(deleteButton)->isEnabled()) {
                f.clickRow(items, -1);
                f.clickRow(QStringLiteral("LstOrderChild"), row);
            }
            f.click(deleteButton);
            lines.removeAt(row);
        }
    }
    void linesShown(const QList<Line> &lines, const QString &when)
    {
        if (shownNames() != namesOf(lines))
            fail(when + QStringLiteral(": lines shown ") + shownNames().join(',') +
                 QStringLiteral(", made ") + namesOf(lines).join(','));
    }
    static QJsonArray rowsOf(const QList<Line> &lines)
    {
        QJsonArray rows;
        for (const Line &line : lines)
            rows.append(QJsonArray::fromStringList(line.row));
        return rows;
    }
    static QJsonObject record(const QString &name, const QJsonObject &header,
                              const QList<Line> *lines = nullptr)
    {
        QJsonObject r{{"record", name}, {"header", header}};
        if (lines)
            r["lines"] = rowsOf(*lines);
        return r;
    }

    // Tells the save, presses Save, and checks that the window reports it done.
    void save(int n, const QString &kind, const QString &what, const QJsonArray &records)
    {
        noBoxShown(what + QStringLiteral(" before Save"));
        tell({{"save", n}, {"kind", kind}, {"what", what}, {"records", records}});
        f.click(QStringLiteral("CmdSave"));
        noBoxShown(what);
        QString mode;
        if (auto *document = qobject_cast<documents::HeaderLinesWindow *>(f.window()))
            mode = document->mode();
        else if (auto *salary = qobject_cast<payroll::FrmWorkerSalary *>(f.window()))
            mode = salary->mode();
        else
            fail(QStringLiteral("no window after ") + what);
        if (!mode.isEmpty())
            fail(what + QStringLiteral(": still in mode ") + mode);
        if (auto *lines = f.control<platform::ReportList>(QStringLiteral("LstOrderChild"));
            lines && lines->rowCount() > 0)
            fail(what + QStringLiteral(": the lines are still shown"));
        tell({{"done", n}});
    }

    // ---- Customer orders and invoices: lines of menu items ----------------------

    struct MenuItem {
        int category; // its entry in the category list
        int row;      // its row in that category's item list
        QString name;
        qint64 number;
    };
    // Every menu item by its category's entry (categories by number) and its row there
    // (by name, then number).
    QList<MenuItem> menuItems()
    {
        QList<MenuItem> items;
        const QList<QStringList> categories =
            read("SELECT CategoryId FROM MenuCategory ORDER BY CategoryId");
        for (int c = 0; c < categories.size(); ++c) {
            const QList<QStringList> rows =
                read("SELECT ItemName, MenuItemNo FROM Menu WHERE CategoryId = ? "
                     "ORDER BY ItemName, MenuItemNo",
                     {categories[c][0].toLongLong()});
            for (int r = 0; r < rows.size(); ++r)
                items << MenuItem{c, r, rows[r][0], rows[r][1].toLongLong()};
        }
        return items;
    }
    // Adds one to three menu items the lines do not have, through the category and
    // item lists.
    void addMenuItems(QList<Line> &lines, const QString &categoryCombo)
    {
        QList<MenuItem> items = menuItems();
        for (int n = 1 + pick(3); n > 0; --n) {
            QList<MenuItem> free;
            for (const MenuItem &item : items)
                if (!namesOf(lines).contains(item.name))
                    free << item;
            if (free.isEmpty())
                return;
            const MenuItem item = free[pick(int(free.size()))];
            choose(categoryCombo, item.category);
            f.clickRow(QStringLiteral("LstItemName"), item.row);
            f.click(QStringLiteral("CmdAddItem"));
            lines << Line{item.name, {number(double(item.number))}};
        }
    }
    // Cost per plate and people typed over what is shown; the two costs they give.
    void typeCosts(QJsonObject &header, bool withCosts)
    {
        const int perPlate = 60 + pick(900);
        const int least = 10 + pick(90);
        const int most = least + pick(200);
        retype(QStringLiteral("txtCPP"), QString::number(perPlate));
        retype(QStringLiteral("txtMinPpl"), QString::number(least));
        retype(QStringLiteral("txtMaxPpl"), QString::number(most));
        header["CostPerPlate"] = number(perPlate);
        header["MinPeople"] = number(least);
        header["MaxPeople"] = number(most);
        if (withCosts) {
            header["MinCost"] = number(double(least) * perPlate);
            header["MaxCost"] = number(double(most) * perPlate);
        }
    }

    static constexpr char kCustOrderLines[] =
        "SELECT Menu.ItemName, CustOrderChild.MenuItemNo FROM CustOrderChild JOIN Menu "
        "ON Menu.MenuItemNo = CustOrderChild.MenuItemNo WHERE OrderNo = ? "
        "ORDER BY CustOrderChild.rowid";

    // Customers by number: the customer list's entries.
    QList<qint64> customers()
    {
        QList<qint64> ids;
        for (const QStringList &row : read("SELECT CustomerId FROM Customer ORDER BY CustomerId"))
            ids << row[0].toLongLong();
        return ids;
    }
    // Every header column but the number and the invoice mark, as typed and chosen.
    QJsonObject fillCustOrder(int customerEntry)
    {
        QJsonObject header;
        choose(QStringLiteral("CboCustName"), customerEntry);
        header["CustomerId"] = number(double(customers()[customerEntry]));
        const QString address = someAddress();
        retype(QStringLiteral("TxtDeliveryAddress"), address);
        header["DeliveryAddress"] = text(address);
        const QDateTime ordered = someDate();
        const QDateTime delivered = someDate();
        setDate(QStringLiteral("DTOrder"), ordered);
        setDate(QStringLiteral("DTDelivery"), delivered);
        header["OrderDate"] = date(ordered);
        header["DeliveryDate"] = date(delivered);
        return header;
    }

    bool newCustOrder(int n)
    {
        open(kCustOrderMenu);
        f.click(QStringLiteral("cmdAdd"));
        const qint64 order = f.text(QStringLiteral("TxtOrderNo")).toLongLong();
        QJsonObject header = fillCustOrder(pick(int(customers().size())));
        QList<Line> lines;
        addMenuItems(lines, QStringLiteral("CboMnuCategory"));
        typeCosts(header, false);
        header["OrderNo"] = number(double(order));
        header["InvoiceDone"] = number(0);
        linesShown(lines, QStringLiteral("new order"));
        save(n, QStringLiteral("new customer order"),
             QStringLiteral("new customer order %1").arg(order),
             {record(recordName("CustOrder", order), header, &lines)});
        return true;
    }

    // Every header column changed, some lines deleted and others added.
    bool changeCustOrder(int n)
    {
        return change(
            n, {"customer order changed", "CustOrder", "SELECT OrderNo FROM CustOrder",
                kCustOrderMenu, "TxtOrderNo", kCustOrderLines, [this](QList<Line> &lines) {
                    QJsonObject header = fillCustOrder(anotherEntry(QStringLiteral("CboCustName")));
                    deleteSomeLines(lines, QStringLiteral("CmdDeleteItem"),
                                    QStringLiteral("LstItemName"));
                    addMenuItems(lines, QStringLiteral("CboMnuCategory"));
                    typeCosts(header, false);
                    return header;
                }});
    }

    // The invoice's own columns that a user changes: address, dates, costs and lines.
    QJsonObject changeInvoiceShown(QList<Line> &lines)
    {
        QJsonObject header;
        const QString address = someAddress();
        retype(QStringLiteral("TxtDeliveryAddress"), address);
        header["DeliveryAddress"] = text(address);
        const QDateTime invoiced = someDate();
        const QDateTime delivered = someDate();
        setDate(QStringLiteral("DTPicker1"), invoiced);
        setDate(QStringLiteral("DTDelivery"), delivered);
        header["InvoiceDate"] = date(invoiced);
        header["DeliveryDate"] = date(delivered);
        deleteSomeLines(lines, QStringLiteral("CmdDeleteItem"), QStringLiteral("LstItemName"));
        addMenuItems(lines, QStringLiteral("CboMenuCategory"));
        typeCosts(header, true);
        return header;
    }

    // An open order picked from the window's list; the order is marked with the invoice.
    bool newCustInvoice(int n)
    {
        open(kCustInvoiceMenu);
        const QStringList listed = f.entries(QStringLiteral("CboOrderNo"));
        QList<int> open;
        for (int entry = 0; entry < listed.size(); ++entry)
            if (!read("SELECT 1 FROM CustOrder WHERE OrderNo = ? AND InvoiceDone = 0",
                      {listed[entry].toLongLong()})
                     .isEmpty())
                open << entry;
        if (open.isEmpty())
            return false;
        const int entry = open[pick(int(open.size()))];
        const qint64 order = listed[entry].toLongLong();
        f.click(QStringLiteral("cmdAdd"));
        const qint64 invoice = f.text(QStringLiteral("TxtInvoiceNo")).toLongLong();
        QList<Line> lines = storedLines(kCustOrderLines, order);
        choose(QStringLiteral("CboOrderNo"), entry);
        noBoxShown(QStringLiteral("order %1 picked").arg(order));
        linesShown(lines, QStringLiteral("order %1 picked").arg(order));
        QJsonObject header = changeInvoiceShown(lines);
        header["InvoiceNo"] = number(double(invoice));
        header["OrderNo"] = number(double(order));
        header["CustomerId"] = number(
            read("SELECT CustomerId FROM CustOrder WHERE OrderNo = ?", {order})[0][0].toDouble());
        saveNewInvoice(n, "new customer invoice", {"CustInvoice", invoice}, {"CustOrder", order},
                       header, lines);
        return true;
    }

    bool changeCustInvoice(int n)
    {
        return change(n, {"customer invoice changed", "CustInvoice",
                          "SELECT InvoiceNo FROM CustInvoice", kCustInvoiceMenu, "TxtInvoiceNo",
                          "SELECT Menu.ItemName, CustInvOrdChild.MenuItemNo FROM CustInvOrdChild "
                          "JOIN Menu ON Menu.MenuItemNo = CustInvOrdChild.MenuItemNo "
                          "WHERE InvoiceNo = ? ORDER BY CustInvOrdChild.rowid",
                          [this](QList<Line> &lines) { return changeInvoiceShown(lines); }});
    }

    // ---- Supplier orders and invoices: lines of raw materials -------------------

    // Adds one to three raw materials the lines do not have, each with a quantity and a
    // rate typed.
    void addIngredients(QList<Line> &lines)
    {
        const QList<QStringList> materials =
            read("SELECT Name, IngredientNo FROM RawMaterial ORDER BY IngredientNo");
        for (int n = 1 + pick(3); n > 0; --n) {
            QList<int> free;
            for (int row = 0; row < materials.size(); ++row)
                if (!namesOf(lines).contains(materials[row][0]))
                    free << row;
            if (free.isEmpty())
                return;
            const int row = free[pick(int(free.size()))];
            const int quantity = 1 + pick(40);
            const int rate = 5 + pick(300);
            f.clickRow(QStringLiteral("LstIngredientName"), row);
            f.type(QStringLiteral("TxtQuantityOrdered"), QString::number(quantity));
            f.type(QStringLiteral("TxtRate"), QString::number(rate));
            f.click(QStringLiteral("CmdAddIgr"));
            lines << Line{materials[row][0],
                          {number(quantity), number(rate), number(materials[row][1].toDouble())}};
        }
    }
    // Some lines deleted, others added, the date set and the amount typed over what the
    // lines gave.
    void changeIngredients(QJsonObject &header, QList<Line> &lines, const char *dateColumn)
    {
        deleteSomeLines(lines, QStringLiteral("CmdDeleteIgr"), QStringLiteral("LstIngredientName"));
        addIngredients(lines);
        const QDateTime when = someDate();
        setDate(QStringLiteral("DTPicker1"), when);
        header[QLatin1String(dateColumn)] = date(when);
        const int amount = 100 + pick(90000);
        retype(QStringLiteral("TxtEstimatedAmount"), QString::number(amount));
        header["EstimatedAmount"] = number(amount);
    }
    QList<qint64> suppliers()
    {
        QList<qint64> ids;
        for (const QStringList &row : read("SELECT SupplierId FROM Supplier ORDER BY SupplierId"))
            ids << row[0].toLongLong();
        return ids;
    }
    static constexpr char kSuppOrderLines[] =
        "SELECT RawMaterial.Name, Quantity, RatePerKg, SupplierOrderChild.IngredientNo "
        "FROM SupplierOrderChild JOIN RawMaterial ON RawMaterial.IngredientNo = "
        "SupplierOrderChild.IngredientNo WHERE SuppOrderNo = ? ORDER BY SupplierOrderChild.rowid";

    bool newSuppOrder(int n)
    {
        open(kSuppOrderMenu);
        f.click(QStringLiteral("cmdAdd"));
        const qint64 order = f.text(QStringLiteral("TxtOrderNo")).toLongLong();
        const int entry = pick(int(suppliers().size()));
        choose(QStringLiteral("CboSuppName"), entry);
        QJsonObject header{{"SuppOrderNo", number(double(order))},
                           {"SupplierId", number(double(suppliers()[entry]))},
                           {"InvoiceDone", number(0)}};
        QList<Line> lines;
        changeIngredients(header, lines, "OrderDate");
        linesShown(lines, QStringLiteral("new supplier order"));
        save(n, QStringLiteral("new supplier order"),
             QStringLiteral("new supplier order %1").arg(order),
             {record(recordName("SupplierOrder", order), header, &lines)});
        return true;
    }

    bool changeSuppOrder(int n)
    {
        return change(
            n, {"supplier order changed", "SupplierOrder", "SELECT SuppOrderNo FROM SupplierOrder",
                kSuppOrderMenu, "TxtOrderNo", kSuppOrderLines, [this](QList<Line> &lines) {
                    const int entry = anotherEntry(QStringLiteral("CboSuppName"));
                    choose(QStringLiteral("CboSuppName"), entry);
                    QJsonObject header{{"SupplierId", number(double(suppliers()[entry]))}};
                    changeIngredients(header, lines, "OrderDate");
                    return header;
                }});
    }

    // An open supplier order typed into the order box; the order is marked with the invoice.
    bool newSuppInvoice(int n)
    {
        const qint64 order = anyOf("SELECT SuppOrderNo FROM SupplierOrder WHERE InvoiceDone = 0");
        if (order == 0)
            return false;
        open(kSuppInvoiceMenu);
        f.click(QStringLiteral("cmdAdd"));
        const qint64 invoice = f.text(QStringLiteral("TxtInvoiceNo")).toLongLong();
        QList<Line> lines = storedLines(kSuppOrderLines, order);
        retype(QStringLiteral("CboOrderNo"), QString::number(order));
        f.click(QStringLiteral("LstOrderChild")); // leaving the box copies the order
        noBoxShown(QStringLiteral("supplier order %1 chosen").arg(order));
        linesShown(lines, QStringLiteral("supplier order %1 chosen").arg(order));
        QJsonObject header{
            {"InvoiceNo", number(double(invoice))},
            {"SuppOrderNo", number(double(order))},
            {"SupplierId", number(read("SELECT SupplierId FROM SupplierOrder WHERE SuppOrderNo = ?",
                                       {order})[0][0]
                                      .toDouble())}};
        changeIngredients(header, lines, "InvoiceDate");
        saveNewInvoice(n, "new supplier invoice", {"SuppInvoice", invoice},
                       {"SupplierOrder", order}, header, lines);
        return true;
    }

    bool changeSuppInvoice(int n)
    {
        return change(n,
                      {"supplier invoice changed", "SuppInvoice",
                       "SELECT InvoiceNo FROM SuppInvoice", kSuppInvoiceMenu, "TxtInvoiceNo",
                       "SELECT RawMaterial.Name, Quantity, RatePerKg, SuppInvOrdChild.IngredientNo "
                       "FROM SuppInvOrdChild JOIN RawMaterial ON RawMaterial.IngredientNo = "
                       "SuppInvOrdChild.IngredientNo WHERE InvoiceNo = ? "
                       "ORDER BY SuppInvOrdChild.rowid",
                       [this](QList<Line> &lines) {
                           QJsonObject header;
                           changeIngredients(header, lines, "InvoiceDate");
                           return header;
                       }});
    }

    // ---- Salaries ----------------------------------------------------------------

    // A worker's month and year not paid yet, the days typed and the total typed over.
    bool newSalary(int n)
    {
        const QList<QStringList> workers = read("SELECT WorkerId FROM Worker ORDER BY WorkerId");
        const int entry = pick(int(workers.size()));
        const QString month = kMonths[pick(12)];
        const QString year = QString::number(2030 + pick(60));
        if (!read("SELECT 1 FROM WorkerSalary WHERE WorkerId = ? AND PayMonth = ? AND PayYear = ?",
                  {workers[entry][0].toLongLong(), month, year})
                 .isEmpty())
            return false;
        open(kSalaryMenu);
        f.click(QStringLiteral("cmdAdd"));
        const qint64 salary = f.text(QStringLiteral("txtSalaryId")).toLongLong();
        choose(QStringLiteral("CboWorkerName"), entry);
        retype(QStringLiteral("CboMonth"), month);
        retype(QStringLiteral("CboYear"), year);
        const int days = 1 + pick(31);
        const int total = 100 + pick(20000);
        retype(QStringLiteral("TxtWorkDays"), QString::number(days));
        retype(QStringLiteral("TxtTotalPay"), QString::number(total));
        const QJsonObject header{{"SalaryId", number(double(salary))},
                                 {"WorkerId", number(workers[entry][0].toDouble())},
                                 {"PayMonth", text(month)},
                                 {"PayYear", text(year)},
                                 {"WorkingDays", number(days)},
                                 {"TotalPay", number(total)}};
        save(n, QStringLiteral("new salary"), QStringLiteral("new salary %1").arg(salary),
             {record(recordName("WorkerSalary", salary), header)});
        return true;
    }

    testing::WindowFixture &f;
    QRandomGenerator m_random;
};

int runSavingChild(const QString &folder, quint32 seed)
{
    testing::WindowFixture f(testing::WindowFixture::ExistingFolder{folder});
    if (!f.main.window() || !QTest::qWaitForWindowActive(f.main.window()))
        SavingChild::fail(QStringLiteral("no main window"));
    SavingChild::tell({{"ready", true}});
    try {
        SavingChild(f, seed).saveForEver();
    } catch (const std::exception &e) {
        SavingChild::fail(QString::fromUtf8(e.what()));
    }
    return 2;
}

// ---- The checks ------------------------------------------------------------------

// A record as stored: its header's columns (none when it has no header row) and its
// lines' columns but the header's number, in the order written.
struct Record {
    QMap<QString, QString> header;
    QList<QStringList> lines;
    bool operator==(const Record &) const = default;
    QString shown() const
    {
        if (header.isEmpty() && lines.isEmpty())
            return QStringLiteral("absent");
        QStringList parts;
        for (auto it = header.begin(); it != header.end(); ++it)
            parts << it.key() + '=' + it.value();
        QStringList rows;
        for (const QStringList &line : lines)
            rows << line.join(' ');
        return parts.join(", ") + QStringLiteral("; lines: ") + rows.join(" / ");
    }
};
using Records = QMap<QString, Record>;

Records storedRecords(core::Db &db)
{
    Records records;
    for (const RecordKind &kind : kKinds) {
        const QString header = QLatin1String(kind.header);
        for (const auto &row : storedRows(db, header))
            records[header + ' ' + row.value(QLatin1String(kind.key))].header = row;
        if (!kind.lines)
            continue;
        const QStringList columns = columnsOf(QLatin1String(kind.lines));
        for (const auto &row : storedRows(db, QLatin1String(kind.lines))) {
            QStringList line;
            for (const QString &column : columns)
                if (column != QLatin1String(kind.key))
                    line << row.value(column);
            records[header + ' ' + row.value(QLatin1String(kind.key))].lines << line;
        }
    }
    return records;
}

// Every row of the tables no save writes.
QStringList otherRows(core::Db &db)
{
    QStringList rows;
    for (const core::SchemaTable &table : core::schemaTables()) {
        bool written = false;
        for (const RecordKind &kind : kKinds)
            written = written || table.name == QLatin1String(kind.header) ||
                      (kind.lines && table.name == QLatin1String(kind.lines));
        if (written)
            continue;
        for (const auto &row : storedRows(db, table.name)) {
            QStringList values;
            for (auto it = row.begin(); it != row.end(); ++it)
                values << it.key() + '=' + it.value();
            rows << table.name + ": " + values.join(", ");
        }
    }
    return rows;
}

// The records after a save: each of its records with the header columns it sets and,
// when it writes lines, exactly those lines.
Records afterSave(Records records, const QJsonArray &saved)
{
    for (const QJsonValue &value : saved) {
        const QJsonObject r = value.toObject();
        Record &record = records[r["record"].toString()];
        const QJsonObject header = r["header"].toObject();
        for (auto it = header.begin(); it != header.end(); ++it)
            record.header[it.key()] = it.value().toString();
        if (r.contains("lines")) {
            record.lines.clear();
            for (const QJsonValue &line : r["lines"].toArray()) {
                QStringList columns;
                for (const QJsonValue &column : line.toArray())
                    columns << column.toString();
                record.lines << columns;
            }
        }
    }
    return records;
}

// What is wrong with the stored records ("" when nothing): each record is as the saves
// reported done left it, except the records of the one save under way, which are all
// as before it or all as it stores them.
QString wrongRecords(const Records &stored, const Records &reported, const QJsonArray &underWay,
                     const QString &what)
{
    QStringList wrong;
    QSet<QString> inFlight;
    for (const QJsonValue &value : underWay)
        inFlight << value.toObject()["record"].toString();
    QSet<QString> names(stored.keyBegin(), stored.keyEnd());
    names.unite(QSet<QString>(reported.keyBegin(), reported.keyEnd()));
    for (const QString &name : names)
        if (!inFlight.contains(name) && stored.value(name) != reported.value(name))
            wrong << QStringLiteral("%1 is stored as %2, but was left as %3")
                         .arg(name, stored.value(name).shown(), reported.value(name).shown());
    if (!inFlight.isEmpty()) {
        const Records after = afterSave(reported, underWay);
        bool asBefore = true;
        bool asAfter = true;
        for (const QString &name : inFlight) {
            asBefore = asBefore && stored.value(name) == reported.value(name);
            asAfter = asAfter && stored.value(name) == after.value(name);
        }
        if (!asBefore && !asAfter) {
            QStringList parts;
            for (const QString &name : inFlight)
                parts << QStringLiteral("%1 stored as %2; before: %3; saved: %4")
                             .arg(name, stored.value(name).shown(), reported.value(name).shown(),
                                  after.value(name).shown());
            wrong << QStringLiteral("the save under way (%1) is stored in part: ").arg(what) +
                         parts.join(QStringLiteral(" || "));
        }
    }
    return wrong.join('\n');
}

// Customers, menu items, suppliers, raw materials and workers with numbers unlike their
// places in the lists (inserted out of order, with gaps), and documents already stored.
void seed(core::Db &db)
{
    db.execute("INSERT INTO Customer (CustomerId, Name) VALUES (12,'Meena'),(3,'Asha'),(7,'Ravi'),"
               "(5,'Asha')");
    db.execute("INSERT INTO MenuCategory VALUES (4,'Starters'),(2,'Sweets')");
    db.execute("INSERT INTO Menu VALUES (31,'Soup',250,4),(17,'Tikka',120,4),(44,'Vada',80,4),"
               "(23,'Halwa',50,2),(58,'Kulfi',65,2),(9,'Ladoo',40,2)");
    db.execute(
        "INSERT INTO Supplier (SupplierId, Name) VALUES (11,'Mehta'),(4,'Kumar'),(6,'Shah')");
    db.execute("INSERT INTO RawMaterial VALUES (13,'Rice'),(7,'Dal'),(21,'Oil'),(2,'Sugar'),"
               "(16,'Ghee')");
    db.execute("INSERT INTO Worker_Type VALUES (3,'Cook',150),(8,'Cleaner',90)");
    db.execute("INSERT INTO Worker (WorkerId, Name, WorkerTypeId) VALUES (5,'Asha',3),(2,'Ravi',8),"
               "(9,'Asha',3)");
    db.execute("INSERT INTO CustOrder VALUES (9, 7, '5 Hill Road', 370, 40, 90, "
               "'2024-03-01 10:15:30', '2024-03-09 18:45:10', 0),"
               "(2, 3, '8 Bay Road', 120, 25, 30, '2024-02-11 09:00:00', '2024-02-20 12:30:00', 0),"
               "(5, 12, '1 Fort', 185, 60, 75, '2024-01-05 08:08:08', '2024-01-15 19:00:01', 1)");
    db.execute("INSERT INTO CustOrderChild VALUES (9,31),(9,23),(2,17),(5,44),(5,58),(5,9)");
    db.execute("INSERT INTO CustInvoice VALUES (14, 5, 12, '1 Fort', '2024-01-16 10:00:00', "
               "'2024-01-15 19:00:01', 185, 60, 75, 11100, 13875)");
    db.execute("INSERT INTO CustInvOrdChild VALUES (14,44),(14,58)");
    db.execute("INSERT INTO SupplierOrder VALUES (8, 6, '2024-04-01 07:30:00', 640, 0),"
               "(3, 11, '2024-03-02 16:20:00', 95, 1)");
    db.execute(
        "INSERT INTO SupplierOrderChild VALUES (8, 12, 40, 13),(8, 4, 40, 7),(3, 5, 19, 21)");
    db.execute("INSERT INTO SuppInvoice VALUES (21, 3, 11, '2024-03-05 11:00:00', 95)");
    db.execute("INSERT INTO SuppInvOrdChild VALUES (21, 5, 19, 21)");
    db.execute("INSERT INTO WorkerSalary VALUES (6, 5, 'March', '2025', 26, 3900),"
               "(2, 2, 'April', '2025', 20, 1800)");
}

} // namespace

class TestKilledSaves : public QObject
{
    Q_OBJECT
private slots:
    // The check tells a save stored whole from one stored in part, and notices a record
    // that changed without a save.
    void checkTellsPartialSaves_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("nothing of it") << "" << false;
        QTest::newRow("all of it") << "UPDATE CustOrder SET MinPeople = 41 WHERE OrderNo = 9;"
                                      "DELETE FROM CustOrderChild WHERE OrderNo = 9;"
                                      "INSERT INTO CustOrderChild VALUES (9, 44);"
                                      "UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = 2"
                                   << false;
        QTest::newRow("the header only")
            << "UPDATE CustOrder SET MinPeople = 41 WHERE OrderNo = 9" << true;
        QTest::newRow("the lines only") << "DELETE FROM CustOrderChild WHERE OrderNo = 9;"
                                           "INSERT INTO CustOrderChild VALUES (9, 44);"
                                           "UPDATE CustOrder SET InvoiceDone = 1 WHERE OrderNo = 2"
                                        << true;
        QTest::newRow("without the mark")
            << "UPDATE CustOrder SET MinPeople = 41 WHERE OrderNo = 9;"
               "DELETE FROM CustOrderChild WHERE OrderNo = 9;"
               "INSERT INTO CustOrderChild VALUES (9, 44)"
            << true;
        QTest::newRow("another record")
            << "UPDATE WorkerSalary SET TotalPay = 3901 WHERE SalaryId = 6" << true;
        QTest::newRow("a line of another")
            << "INSERT INTO SuppInvOrdChild VALUES (21, 5, 19, 21)" << true;
    }
    void checkTellsPartialSaves()
    {
        QFETCH(QString, damage);
        QFETCH(bool, wrong);
        testing::ProgramFolder folder(false);
        seed(folder.db());
        const Records before = storedRecords(folder.db());
        const QJsonArray underWay{QJsonObject{{"record", recordName("CustOrder", 9)},
                                              {"header", QJsonObject{{"MinPeople", number(41)}}},
                                              {"lines", QJsonArray{QJsonArray{number(44)}}}},
                                  QJsonObject{{"record", recordName("CustOrder", 2)},
                                              {"header", QJsonObject{{"InvoiceDone", number(1)}}}}};
        for (const QString &statement : damage.split(';', Qt::SkipEmptyParts))
            folder.db().execute(statement.toUtf8().constData());
        const QString found =
            wrongRecords(storedRecords(folder.db()), before, underWay, QStringLiteral("a save"));
        QVERIFY2(found.isEmpty() != wrong, qPrintable(found));
    }

    // A hundred kills, each at a random moment of a random save of the copy's.
    void killedWhileSaving()
    {
        constexpr int kRounds = 100;
        testing::ProgramFolder folder(false);
        seed(folder.db());
        const QString path = folder.databasePath();
        Records reported = storedRecords(folder.db());
        const QStringList others = otherRows(folder.db());

        QRandomGenerator pace(20081101u);
        QStringList faults;
        int kills = 0, done = 0, underWayStored = 0, underWayNot = 0;
        // Microseconds from telling a save to telling it done, of every save seen.
        QList<qint64> durations{20000};
        QMap<QString, int> doneByKind, underWayByKind;

        for (int round = 1; round <= kRounds && faults.size() < 5; ++round) {
            const int target = 1 + int(pace.bounded(3));
            const quint32 childSeed = pace.generate();
            const double share = pace.generateDouble();
            int saves = 0;
            QElapsedTimer sinceTold;
            const testing::KilledRun run = testing::runUntilKilled(
                QCoreApplication::applicationFilePath(),
                {QLatin1String(kChildFlag), folder.path(), QString::number(childSeed)},
                [&](const QString &line) -> qint64 {
                    const QJsonObject report = QJsonDocument::fromJson(line.toUtf8()).object();
                    if (report.contains("done"))
                        durations << sinceTold.nsecsElapsed() / 1000;
                    if (!report.contains("save"))
                        return -1;
                    sinceTold.start();
                    if (++saves != target)
                        return -1;
                    // Somewhere in this save or just after it.
                    QList<qint64> sorted = durations;
                    std::sort(sorted.begin(), sorted.end());
                    return qint64(share * 1.4 * double(sorted[sorted.size() / 2]));
                },
                30000);
            const QString at = QStringLiteral("kill %1: ").arg(round);
            QJsonArray underWay;
            QString what, kind;
            for (const QString &line : run.lines) {
                const QJsonObject report = QJsonDocument::fromJson(line.toUtf8()).object();
                if (report.contains("fault"))
                    faults << at + QStringLiteral("the saving copy: ") + report["fault"].toString();
                if (report.contains("save")) {
                    underWay = report["records"].toArray();
                    what = report["what"].toString();
                    kind = report["kind"].toString();
                }
                if (report.contains("done")) {
                    reported = afterSave(reported, underWay);
                    underWay = {};
                    ++done;
                    ++doneByKind[kind];
                }
            }
            if (!run.killed) {
                faults << at + run.fault;
                continue;
            }
            ++kills;
            const QString integrity = testing::integrityOf(path);
            if (integrity != QLatin1String("ok")) {
                faults << at + QStringLiteral("integrity_check: ") + integrity;
                break;
            }
            core::Db db(path, core::Db::OpenMode::ExistingOnly);
            const Records stored = storedRecords(db);
            if (const QString wrong = wrongRecords(stored, reported, underWay, what);
                !wrong.isEmpty())
                faults << at + wrong;
            if (otherRows(db) != others)
                faults << at + QStringLiteral("a table no save writes changed");
            if (!underWay.isEmpty()) {
                const bool whole = stored == afterSave(reported, underWay);
                ++(whole ? underWayStored : underWayNot);
                ++underWayByKind[kind + (whole ? ", stored" : ", not stored")];
            }
            // The next copy goes on from what is stored.
            reported = stored;
        }
        qInfo("%d kills; %d saves reported done; killed under way: %d stored, %d not", kills, done,
              underWayStored, underWayNot);
        for (auto it = doneByKind.begin(); it != doneByKind.end(); ++it)
            qInfo("done: %d %s", it.value(), qPrintable(it.key()));
        for (auto it = underWayByKind.begin(); it != underWayByKind.end(); ++it)
            qInfo("killed under way: %d %s", it.value(), qPrintable(it.key()));
        // Each fault in full, then the failure with the start of each.
        QStringList starts;
        for (const QString &fault : faults) {
            qWarning("%s", qPrintable(fault));
            starts << fault.left(160);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(starts.join('\n')));
        QCOMPARE(kills, kRounds);
        // Kills came inside saves, both before and after they took effect.
        QVERIFY(underWayStored > 0);
        QVERIFY(underWayNot > 0);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 4 && qstrcmp(argv[1], kChildFlag) == 0) {
        // The offscreen platform's notes, said again by every copy, are left out.
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (type == QtWarningMsg &&
                    (message.startsWith(QLatin1String("This plugin does not support")) ||
                     message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR"))))
                    return;
                fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
            });
        QApplication app(argc, argv);
        return runSavingChild(QString::fromLocal8Bit(argv[2]),
                              quint32(QByteArray(argv[3]).toUInt()));
    }
    QApplication app(argc, argv);
    TestKilledSaves test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedsaves.moc"
