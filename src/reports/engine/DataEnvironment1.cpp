/*
 * Runs the named database queries behind the reports and hands back each result as a ReportData,
 * either flat rows or parent rows with one child row set each. A caller can ask parameterCount how
 * many values a command takes; run then finds it in kCommands, checks the count and calls the
 * matching member. Those turn numeric texts into integers first, then query through one shared
 * connection, opened on first use and kept until release. Unknown names, wrong counts and texts
 * that are not numbers end in a ReportError.
 */
#include "reports/engine/DataEnvironment1.h"

#include "core/storage/Database.h"
#include "core/storage/Program.h"
#include "core/storage/Text.h"
#include "reports/engine/ReportError.h"

#include <QHash>

namespace reports {

namespace {

// A value compared with a number: a whole number, blanks around it allowed.
qint64 requireWholeNumber(const QString &value, const QString &meaning)
{
    // Callers convert their values before they query, so a bad one throws before the connection is
    // opened for it.
    if (const std::optional<qint64> number = core::wholeNumber(value))
        return *number;
    throw ReportError(QStringLiteral("The %1 \"%2\" is not a whole number.").arg(meaning, value));
}

// The lines of an order or invoice joined with their items. Both tables carry the
// joining column: the two copies are named with their table.
const char *const kCustOrderLines =
    "SELECT CustOrderChild.OrderNo AS \"OrderNo\","
    " CustOrderChild.MenuItemNo AS \"CustOrderChild.MenuItemNo\","
    " Menu.MenuItemNo AS \"Menu.MenuItemNo\", Menu.ItemName AS \"ItemName\","
    " Menu.Price AS \"Price\", Menu.CategoryId AS \"CategoryId\""
    " FROM CustOrderChild INNER JOIN Menu ON CustOrderChild.MenuItemNo = Menu.MenuItemNo"
    " WHERE CustOrderChild.OrderNo = ? ORDER BY CustOrderChild.rowid";
// Quantity and rate come from the order line, the name from RawMaterial. The inner join leaves out
// a line whose ingredient has no RawMaterial row.
const char *const kSupplierOrderLines =
    "SELECT SupplierOrderChild.SuppOrderNo AS \"SuppOrderNo\","
    " SupplierOrderChild.Quantity AS \"Quantity\", SupplierOrderChild.RatePerKg AS \"RatePerKg\","
    " SupplierOrderChild.IngredientNo AS \"SupplierOrderChild.IngredientNo\","
    " RawMaterial.IngredientNo AS \"RawMaterial.IngredientNo\", RawMaterial.Name AS \"Name\""
    " FROM SupplierOrderChild INNER JOIN RawMaterial"
    " ON SupplierOrderChild.IngredientNo = RawMaterial.IngredientNo"
    " WHERE SupplierOrderChild.SuppOrderNo = ? ORDER BY SupplierOrderChild.rowid";
// Price and name are read from Menu when the report runs, so a changed menu shows in the lines of
// earlier invoices too.
const char *const kCustInvoiceLines =
    "SELECT CustInvOrdChild.InvoiceNo AS \"InvoiceNo\","
    " CustInvOrdChild.MenuItemNo AS \"CustInvOrdChild.MenuItemNo\","
    " Menu.MenuItemNo AS \"Menu.MenuItemNo\", Menu.ItemName AS \"ItemName\","
    " Menu.Price AS \"Price\", Menu.CategoryId AS \"CategoryId\""
    " FROM CustInvOrdChild INNER JOIN Menu ON CustInvOrdChild.MenuItemNo = Menu.MenuItemNo"
    " WHERE CustInvOrdChild.InvoiceNo = ? ORDER BY CustInvOrdChild.rowid";
const char *const kSuppInvoiceLines =
    "SELECT SuppInvOrdChild.InvoiceNo AS \"InvoiceNo\","
    " SuppInvOrdChild.Quantity AS \"Quantity\", SuppInvOrdChild.RatePerKg AS \"RatePerKg\","
    " SuppInvOrdChild.IngredientNo AS \"SuppInvOrdChild.IngredientNo\","
    " RawMaterial.IngredientNo AS \"RawMaterial.IngredientNo\", RawMaterial.Name AS \"Name\""
    " FROM SuppInvOrdChild INNER JOIN RawMaterial"
    " ON SuppInvOrdChild.IngredientNo = RawMaterial.IngredientNo"
    " WHERE SuppInvOrdChild.InvoiceNo = ? ORDER BY SuppInvOrdChild.rowid";

// Every report command: its name, the number of values it takes, and how it runs.
struct ReportCommand {
    const char *name;
    // Must equal the number of values the lambda reads: Command13 reads v.at(0) and v.at(1), so it
    // has 2.
    int parameters;
    ReportData (*run)(DataEnvironment1 &environment, const QStringList &values);
};
using Values = const QStringList &;
// A new command needs a row here to be reachable by name. The lambdas capture nothing, so they
// convert to plain function pointers.
const ReportCommand kCommands[] = {
    {"Command5", 1, [](DataEnvironment1 &e, Values v) { return e.Command5(v.at(0)); }},
    {"Command7", 1, [](DataEnvironment1 &e, Values v) { return e.Command7(v.at(0)); }},
    {"Command9", 1, [](DataEnvironment1 &e, Values v) { return e.Command9(v.at(0)); }},
    {"Command10", 1, [](DataEnvironment1 &e, Values v) { return e.Command10(v.at(0)); }},
    {"Command13", 2, [](DataEnvironment1 &e, Values v) { return e.Command13(v.at(0), v.at(1)); }},
    {"Command16", 2, [](DataEnvironment1 &e, Values v) { return e.Command16(v.at(0), v.at(1)); }},
    {"Command21", 1, [](DataEnvironment1 &e, Values v) { return e.Command21(v.at(0)); }},
    {"Command22_Grouping", 0, [](DataEnvironment1 &e, Values) { return e.Command22_Grouping(); }},
    {"Command25", 2, [](DataEnvironment1 &e, Values v) { return e.Command25(v.at(0), v.at(1)); }},
};

// The command of that name (letter case counts); nullptr when there is none.
const ReportCommand *findCommand(const QString &name)
{
    for (const ReportCommand &command : kCommands)
        if (name == QLatin1String(command.name))
            return &command;
    return nullptr;
}

} // namespace

DataEnvironment1::DataEnvironment1() = default;
// Defined here, where core::Db is a complete type, as deleting the connection needs.
DataEnvironment1::~DataEnvironment1() = default;

// The reports read the same db1.mdb as the windows, in the program's folder, whatever
// the current folder is.
core::Db &DataEnvironment1::Connection1()
{
    // The reference returned is good only until release() or destruction; the next call after a
    // release opens the database anew.
    if (!m_connection1)
        m_connection1 =
            std::make_unique<core::Db>(core::databasePath(), core::Db::OpenMode::ExistingOnly);
    return *m_connection1;
}

void DataEnvironment1::release()
{
    m_connection1.reset();
}

ReportData DataEnvironment1::rows(const char *sql, const QVariantList &params)
{
    core::Query query(Connection1(), sql, params);
    ReportData data;
    data.rows = RowSet::read(query);
    return data;
}

ReportData DataEnvironment1::parentWithLines(const char *parentSql, const char *childSql,
                                             const QString &keyColumn, qint64 key)
{
    // A key that matches no header gives empty rows and empty children, not an error; hasChildren
    // is still true.
    ReportData data = rows(parentSql, {key});
    data.hasChildren = true;
    for (qsizetype i = 0; i < data.rows.size(); ++i) {
        // Each header row takes the lines related to it by its own key.
        core::Query lines(Connection1(), childSql, {data.rows.value(i, keyColumn)});
        // children stays parallel to rows: children[i] holds the lines of row i, and a header
        // without lines still gets an empty set.
        data.children.append(RowSet::read(lines));
    }
    return data;
}

ReportData DataEnvironment1::Command5(const QString &OrId)
{
    return parentWithLines("SELECT * FROM CustOrder WHERE OrderNo = ? ORDER BY OrderNo",
                           kCustOrderLines, QStringLiteral("OrderNo"),
                           requireWholeNumber(OrId, QStringLiteral("customer order number")));
}

ReportData DataEnvironment1::Command7(const QString &xyz)
{
    return parentWithLines("SELECT * FROM SupplierOrder WHERE SuppOrderNo = ? ORDER BY SuppOrderNo",
                           kSupplierOrderLines, QStringLiteral("SuppOrderNo"),
                           requireWholeNumber(xyz, QStringLiteral("supplier order number")));
}

ReportData DataEnvironment1::Command9(const QString &Oid)
{
    return parentWithLines("SELECT * FROM CustInvoice WHERE InvoiceNo = ? ORDER BY InvoiceNo",
                           kCustInvoiceLines, QStringLiteral("InvoiceNo"),
                           requireWholeNumber(Oid, QStringLiteral("customer invoice number")));
}

ReportData DataEnvironment1::Command10(const QString &ordin)
{
    return parentWithLines("SELECT * FROM SuppInvoice WHERE InvoiceNo = ? ORDER BY InvoiceNo",
                           kSuppInvoiceLines, QStringLiteral("InvoiceNo"),
                           requireWholeNumber(ordin, QStringLiteral("supplier invoice number")));
}

ReportData DataEnvironment1::Command13(const QString &Wid, const QString &Mn)
{
    // The month name as stored, letter case ignored; the year plays no part.
    return rows("SELECT * FROM WorkerSalary WHERE WorkerId = ? AND PayMonth = ?"
                " ORDER BY SalaryId",
                {requireWholeNumber(Wid, QStringLiteral("worker number")), Mn});
}

ReportData DataEnvironment1::Command16(const QString &Mon, const QString &yr)
{
    // Both values are checked before the query, the month first, so with two bad values the error
    // names the month.
    const qint64 month = requireWholeNumber(Mon, QStringLiteral("month number"));
    const qint64 year = requireWholeNumber(yr, QStringLiteral("year"));
    // strftime gives text such as "03"; the cast makes it 3, so it equals the number 3. A date
    // SQLite cannot read gives NULL and matches nothing, and month 13 gives an empty result.
    return rows("SELECT * FROM CustInvoice"
                " WHERE CAST(strftime('%m', InvoiceDate) AS INTEGER) = ?"
                " AND CAST(strftime('%Y', InvoiceDate) AS INTEGER) = ? ORDER BY InvoiceNo",
                {month, year});
}

ReportData DataEnvironment1::Command21(const QString &saal)
{
    // Only the salary row is chosen by number; worker and type follow through the joins, so a
    // salary lacking either gives no row. PayPerDay is the worker type's present rate, not one
    // taken from WorkerSalary.
    return rows("SELECT WorkerSalary.SalaryId AS \"SalaryId\","
                " WorkerSalary.WorkingDays AS \"WorkingDays\","
                " WorkerSalary.TotalPay AS \"TotalPay\", WorkerSalary.PayMonth AS \"PayMonth\","
                " WorkerSalary.PayYear AS \"PayYear\", Worker.Name AS \"Name\","
                " Worker.WorkerId AS \"WorkerId\", Worker_Type.WorkerType AS \"WorkerType\","
                " Worker_Type.PayPerDay AS \"PayPerDay\""
                " FROM (Worker INNER JOIN Worker_Type"
                " ON Worker.WorkerTypeId = Worker_Type.WorkerTypeId)"
                " INNER JOIN WorkerSalary ON Worker.WorkerId = WorkerSalary.WorkerId"
                " WHERE WorkerSalary.SalaryId = ? ORDER BY WorkerSalary.SalaryId",
                {requireWholeNumber(saal, QStringLiteral("salary number"))});
}

ReportData DataEnvironment1::Command22_Grouping()
{
    // The inner join leaves out items without a category and categories without items. Sorting by
    // item number decides the group order, as a group's place is set by its first item.
    core::Query query(Connection1(),
                      "SELECT Menu.MenuItemNo AS \"MenuItemNo\", Menu.ItemName AS \"ItemName\","
                      " Menu.Price AS \"Price\", MenuCategory.CategoryId AS \"CategoryId\","
                      " MenuCategory.Category AS \"Category\""
                      " FROM Menu INNER JOIN MenuCategory"
                      " ON Menu.CategoryId = MenuCategory.CategoryId"
                      " ORDER BY Menu.MenuItemNo, MenuCategory.CategoryId");
    const RowSet items = RowSet::read(query);
    const int category = items.columnIndex(QStringLiteral("Category"));

    // One group per category name, letter case ignored, in the order the names first
    // appear; the group shows the name as it first appeared.
    ReportData data;
    data.hasChildren = true;
    data.rows = RowSet({QStringLiteral("Category")});
    // Maps a folded name to its index in both data.rows and data.children. Groups are only
    // appended, so an index stays right. Categories Drinks, Soups, DRINKS give indexes 0, 1, 0:
    // two groups, headed Drinks and Soups, with two items and one.
    QHash<QString, qsizetype> groupOf;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString &name = items.cell(i, category);
        const QString key = name.toCaseFolded();
        auto found = groupOf.constFind(key);
        qsizetype group;
        if (found == groupOf.constEnd()) {
            group = data.rows.size();
            groupOf.insert(key, group);
            // Row and child set are added together, so both lists have the same length and
            // data.children[group] exists for the append below. The set starts with the query's
            // columns and no rows.
            data.rows.append({name});
            data.children.append(RowSet(items.columns()));
        } else {
            group = found.value();
        }
        data.children[group].append(items.row(i));
    }
    return data;
}

ReportData DataEnvironment1::Command25(const QString &Mon, const QString &yr)
{
    const qint64 month = requireWholeNumber(Mon, QStringLiteral("month number"));
    const qint64 year = requireWholeNumber(yr, QStringLiteral("year"));
    // The same month and year test as in Command16, here on OrderDate: 2004-03-09 becomes 3 and
    // 2004, so those two values pick it.
    return rows("SELECT * FROM SupplierOrder"
                " WHERE CAST(strftime('%m', OrderDate) AS INTEGER) = ?"
                " AND CAST(strftime('%Y', OrderDate) AS INTEGER) = ? ORDER BY SuppOrderNo",
                {month, year});
}

int DataEnvironment1::parameterCount(const QString &command)
{
    // 0 is a real answer, given for Command22_Grouping; -1 means no such command.
    const ReportCommand *found = findCommand(command);
    return found ? found->parameters : -1;
}

ReportData DataEnvironment1::run(const QString &command, const QStringList &values)
{
    const ReportCommand *found = findCommand(command);
    if (!found)
        throw ReportError(QStringLiteral("There is no report command %1.").arg(command));
    // Checked before the call because the lambdas read the values with at(), which must not go
    // past the end of the list.
    if (values.size() != found->parameters)
        throw ReportError(QStringLiteral("The report command %1 takes %2 values, not %3.")
                              .arg(command)
                              .arg(found->parameters)
                              .arg(values.size()));
    return found->run(*this, values);
}

} // namespace reports
