// The report commands: their rows, their child rows and groups, their values.
#include "core/storage/Database.h"
#include "core/storage/Program.h"
#include "reports/ReportFixture.h"
#include "reports/engine/DataEnvironment1.h"
#include "reports/engine/ReportError.h"
#include "support/ProgramFolder.h"

#include <QtTest>

using reports::DataEnvironment1;
using reports::ReportData;

namespace {
// The values of one column over every row of a row set.
QStringList column(const reports::RowSet &rows, const QString &name)
{
    // The list keeps the order of the rows, so a comparison with it checks order as well as
    // content. An empty row set gives an empty list.
    QStringList values;
    for (qsizetype i = 0; i < rows.size(); ++i)
        values << rows.value(i, name);
    return values;
}
} // namespace

// A test that runs a command first makes a ProgramFolder and writes its rows through folder.db().
// DataEnvironment1 is given no path: it finds the database through the program folder, so the
// folder has to be set up before the first command runs.
class TestReportCommands : public QObject
{
    Q_OBJECT
private slots:
    // Crosses the four header commands with four kinds of number, 16 rows in total. The same
    // expectations serve both the plain and the padded number.
    void headerWithLines_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("headers");
        QTest::addColumn<QString>("lineColumn"); // the line table's copy of the join column
        QTest::addColumn<QString>("itemColumn"); // the item table's copy
        QTest::addColumn<QString>("nameColumn");
        QTest::addColumn<QStringList>("lineNumbers");
        QTest::addColumn<QStringList>("names");

        // The order in which the fixture inserts the lines, deliberately not ascending: a command
        // that sorted its lines by item number would give 1, 2, 3 and fail.
        const QStringList menuNumbers = {"2", "1", "3"};
        const QStringList menuNames = {"Kheer", "Tomato Soup", "Samosa"};
        // Ingredient 1 stands on two lines of the same document. Both have to come back, in their
        // places, so a join that merged equal ingredients would fail here.
        const QStringList rawNumbers = {"1", "2", "1"};
        const QStringList rawNames = {"Rice", "Oil", "Rice"};
        // The command is a char pointer because addRow() formats its row names in printf style,
        // where %s needs one. The pointers refer to string literals, so they stay valid as long as
        // the program runs.
        struct Doc {
            const char *command, *line, *item, *name;
            QStringList numbers, names;
        };
        const QList<Doc> docs = {
            {"Command5", "CustOrderChild.MenuItemNo", "Menu.MenuItemNo", "ItemName", menuNumbers,
             menuNames},
            {"Command9", "CustInvOrdChild.MenuItemNo", "Menu.MenuItemNo", "ItemName", menuNumbers,
             menuNames},
            {"Command7", "SupplierOrderChild.IngredientNo", "RawMaterial.IngredientNo", "Name",
             rawNumbers, rawNames},
            {"Command10", "SuppInvOrdChild.IngredientNo", "RawMaterial.IngredientNo", "Name",
             rawNumbers, rawNames},
        };
        for (const Doc &d : docs) {
            QTest::addRow("%s three lines", d.command)
                << d.command << "1" << 1 << d.line << d.item << d.name << d.numbers << d.names;
            // The blanks belong to the value handed to the command, which must still find document
            // 1. The test trims the number itself before comparing it with the header.
            QTest::addRow("%s blanks around the number", d.command)
                << d.command << "  1 " << 1 << d.line << d.item << d.name << d.numbers << d.names;
            // Document 2 has a header but no lines: the header must still come back, with an empty
            // child row set, and not vanish because the join finds nothing.
            QTest::addRow("%s without lines", d.command)
                << d.command << "2" << 1 << d.line << d.item << d.name << QStringList()
                << QStringList();
            // An unknown number is no error. The result has no header and no child row set, and
            // the line and name lists of this row are not looked at.
            QTest::addRow("%s no such number", d.command)
                << d.command << "99" << 0 << d.line << d.item << d.name << QStringList()
                << QStringList();
        }
    }
    // Checks the shape shared by the four documents: rows holds the header, and children holds one
    // row set of lines for each header row, at the same index.
    void headerWithLines()
    {
        QFETCH(QString, command);
        QFETCH(QString, number);
        QFETCH(int, headers);
        QFETCH(QString, lineColumn);
        QFETCH(QString, itemColumn);
        QFETCH(QString, nameColumn);
        QFETCH(QStringList, lineNumbers);
        QFETCH(QStringList, names);
        testing::ProgramFolder folder;
        testing::addDocuments(folder.db());

        DataEnvironment1 environment;
        const ReportData data = environment.run(command, {number});
        // Holds for the unknown number too: the flag tells what kind of result the command gives,
        // not whether it found something.
        QVERIFY(data.hasChildren);
        QCOMPARE(data.rows.size(), headers);
        QCOMPARE(data.children.size(), headers);
        // Without a header there is no row 0 and no first child, so the checks below have nothing
        // to read.
        if (headers == 0)
            return;
        // The header row with all its columns, numbers in plain form.
        QVERIFY(data.rows.columns().size() >= 5);
        // The document's own number has to be the first column of the header, since the column is
        // picked here by position and not by name.
        QCOMPARE(data.rows.value(0, data.rows.columns().first()), number.trimmed());
        const reports::RowSet &lines = data.children.first();
        // The join column exists under the same name in the line table and in the item table, so
        // the result tells the two apart by a table prefix. On failure the message lists the
        // columns that did come back.
        QVERIFY2(lines.columnIndex(lineColumn) >= 0, qPrintable(lines.columns().join(',')));
        QVERIFY(lines.columnIndex(itemColumn) >= 0);
        // Both copies are compared with the same list because the join pairs equal numbers. For
        // order 1 each of them reads 2, 1, 3, and the names follow in that order: Kheer, Tomato
        // Soup, Samosa.
        QCOMPARE(column(lines, lineColumn), lineNumbers);
        QCOMPARE(column(lines, itemColumn), lineNumbers);
        QCOMPARE(column(lines, nameColumn), names);
    }

    // Numbers stored as floating point lose a needless fraction but keep a real one: 115.0 reads
    // "115", while 90.5 stays "90.5". Dates come back as the text that was stored, time included.
    void headerValuesAsText()
    {
        testing::ProgramFolder folder;
        testing::addDocuments(folder.db());
        DataEnvironment1 environment;
        const ReportData order = environment.Command5("1");
        QCOMPARE(order.rows.value(0, "CostPerPlate"), QString("115"));
        QCOMPARE(order.rows.value(0, "OrderDate"), QString("2008-02-10 14:30:00"));
        QCOMPARE(order.rows.value(0, "DeliveryAddress"), QString("Hall 2"));
        // The price is not part of the order line; it comes from the menu item. Items 2, 1, 3 cost
        // 60, 40 and 15.
        QCOMPARE(column(order.children.first(), "Price"), QStringList({"60", "40", "15"}));
        QCOMPARE(environment.Command5("2").rows.value(0, "CostPerPlate"), QString("90.5"));
        const ReportData supplier = environment.Command7("1");
        QCOMPARE(column(supplier.children.first(), "Quantity"), QStringList({"10", "5", "2.5"}));
        QCOMPARE(column(supplier.children.first(), "RatePerKg"), QStringList({"40", "90", "30"}));
        QCOMPARE(supplier.rows.value(0, "EstimatedAmount"), QString("925"));
    }

    // The rows keep the values as stored and give the same texts as the query would, for
    // every stored type, in every row.
    void storedValuesGiveTheQuerysTexts()
    {
        testing::ProgramFolder folder;
        // The two rows put different types into the same column, for example NULL and then 'x' in
        // m, so a type taken from the first row alone would show up. 9007199254740993 is 2^53 + 1,
        // which a double cannot hold exactly: a detour through double would change its last digit.
        // The e after the accented letter is written \x65 because a plain e would be taken as one
        // more hex digit of the escape before it.
        const char *sql =
            "SELECT 7 AS w, 2.5 AS n, NULL AS m, ' Hall 2 ' AS t, 'Kh\xc3\xa9\x65r' AS u,"
            " 1e20 AS big, -0.25 AS neg, 9007199254740993 AS huge, '' AS e, 100.1 AS p"
            " UNION ALL SELECT -3, 1.0 / 3, 'x', NULL, '', 0.1 + 0.2, 0, -1, 'a', 5";
        // The reference texts, taken cell by cell from the query itself. The block ends this query
        // before the same statement is run again for the row set.
        QList<QStringList> expected;
        {
            core::Query query(folder.db(), sql);
            while (query.next()) {
                QStringList row;
                for (int c = 0; c < query.columnCount(); ++c)
                    row << query.text(c);
                expected << row;
            }
        }
        // A fresh query, since the loop above has already stepped the first one to its end.
        core::Query query(folder.db(), sql);
        const reports::RowSet rows = reports::RowSet::read(query);
        QCOMPARE(rows.size(), 2);
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(rows.row(r), expected.at(r));
            // Qt treats a null and an empty QString as equal, so comparing the row lists cannot
            // tell NULL from ''. This check does: m is NULL in the first row, while e is an empty
            // text.
            for (int c = 0; c < expected.at(r).size(); ++c)
                QCOMPARE(rows.cell(r, c).isNull(), expected.at(r).at(c).isNull());
        }
        // Literal texts for the first five cells, so that the test does not rest on Query::text()
        // alone. The NULL in m compares equal to "", and the blanks around Hall 2 are kept.
        QCOMPARE(rows.row(0).mid(0, 5), QStringList({"7", "2.5", "", " Hall 2 ", "Kh\u00e9er"}));
        // Rows added as texts keep them, a missing value included.
        reports::RowSet added(rows.columns());
        // Uses the second row because its t, column 3, is NULL: the null must survive being
        // appended as a text.
        added.append(expected.at(1));
        QCOMPARE(added.row(0), expected.at(1));
        QVERIFY(added.cell(0, 3).isNull());
    }

    // A print reads the lines and prices as they are when it runs.
    void changedItemsPrintAnew()
    {
        // Prints order 1, changes its lines and one menu item, then prints it again through a new
        // environment. A result kept from the first run would show the old three items.
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        testing::addCustomerOrders(folder.db());
        {
            DataEnvironment1 environment;
            QCOMPARE(column(environment.Command5("1").children.first(), "ItemName"),
                     QStringList({"Kheer", "Tomato Soup", "Samosa"}));
            // Closes the reports' connection before the transaction below writes to the same
            // database.
            environment.release();
        }
        folder.db().transaction([&] {
            folder.db().deleteWhere("CustOrderChild", "OrderNo", 1);
            for (int item : {4, 2})
                folder.db().insertRow("CustOrderChild", {{"OrderNo", 1}, {"MenuItemNo", item}});
            folder.db().updateByKey("Menu", "MenuItemNo", 2,
                                    {{"ItemName", "Rice Kheer"}, {"Price", 65}});
        });
        DataEnvironment1 environment;
        const reports::RowSet lines = environment.Command5("1").children.first();
        // Item 4 comes first because it was inserted first. Its name and price are unchanged,
        // while item 2 shows the new name and 65 in place of 60.
        QCOMPARE(column(lines, "ItemName"), QStringList({"Pakora", "Rice Kheer"}));
        QCOMPARE(column(lines, "Price"), QStringList({"20", "65"}));
    }

    // Command13 takes a worker and a month name but no year, so March of 2007 and of 2008 both
    // belong to the result. Salary 2 differs only by its month name and salary 4 belongs to
    // another worker; neither may appear.
    void salaryRowsOfAMonthName()
    {
        testing::ProgramFolder folder;
        testing::addSalary(folder.db(), 1, 1, "March", "2007", 26, 2600);
        testing::addSalary(folder.db(), 2, 1, "April", "2007", 25, 2500);
        testing::addSalary(folder.db(), 3, 1, "March", "2008", 24.5, 2450.75);
        testing::addSalary(folder.db(), 4, 2, "March", "2008", 20, 2000);
        DataEnvironment1 environment;
        ReportData data = environment.Command13("1", "March");
        // Salary rows are a flat list: they have no child row sets, unlike the documents and the
        // menu card.
        QVERIFY(!data.hasChildren);
        QCOMPARE(column(data.rows, "SalaryId"), QStringList({"1", "3"}));
        QCOMPARE(column(data.rows, "PayYear"), QStringList({"2007", "2008"}));
        QCOMPARE(column(data.rows, "WorkingDays"), QStringList({"26", "24.5"}));
        QCOMPARE(column(data.rows, "TotalPay"), QStringList({"2600", "2450.75"}));
        // Month names compare as the database compares text: letter case ignored.
        QCOMPARE(column(environment.Command13(" 1 ", "march").rows, "SalaryId"),
                 QStringList({"1", "3"}));
        // A month or a worker without salaries gives an empty result, not an error.
        QCOMPARE(environment.Command13("1", "May").rows.size(), 0);
        QCOMPARE(environment.Command13("3", "March").rows.size(), 0);
    }

    void monthlyLists_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("customer invoices") << "Command16";
        QTest::newRow("supplier orders") << "Command25";
    }
    // One body serves both commands, which differ in table, key and date column but must pick a
    // month by the same rule: the year and the month of the date both have to match.
    void monthlyLists()
    {
        QFETCH(QString, command);
        testing::ProgramFolder folder;
        const bool invoices = command == "Command16";
        // Rows 1 and 3 are the first and the last second of February 2008, a leap year, so the
        // 29th counts. Rows 4 and 5 lie just outside, one second before the month and at the first
        // moment after it. Rows 6 and 7 have the right month in the wrong year.
        const QList<QPair<int, QString>> dated = {
            {1, "2008-02-01 00:00:00"}, {2, "2008-02-14 13:45:10"}, {3, "2008-02-29 23:59:59"},
            {4, "2008-01-31 23:59:59"}, {5, "2008-03-01 00:00:00"}, {6, "2007-02-10 10:00:00"},
            {7, "2009-02-10 10:00:00"},
        };
        for (const auto &[number, date] : dated) {
            if (invoices)
                folder.db().insertRow(
                    "CustInvoice",
                    {{"InvoiceNo", number}, {"OrderNo", number}, {"InvoiceDate", date}});
            else
                folder.db().insertRow("SupplierOrder",
                                      {{"SuppOrderNo", number}, {"OrderDate", date}});
        }
        // Orders of the same month are not invoices, and the other way round.
        if (invoices)
            folder.db().insertRow("CustOrder",
                                  {{"OrderNo", 8}, {"OrderDate", "2008-02-02 10:00:00"}});
        else
            folder.db().insertRow("SuppInvoice",
                                  {{"InvoiceNo", 8}, {"InvoiceDate", "2008-02-02 10:00:00"}});
        const QString key = invoices ? "InvoiceNo" : "SuppOrderNo";
        const QString dateColumn = invoices ? "InvoiceDate" : "OrderDate";

        DataEnvironment1 environment;
        ReportData data = environment.run(command, {"2", "2008"});
        QCOMPARE(column(data.rows, key), QStringList({"1", "2", "3"}));
        QCOMPARE(data.rows.value(1, dateColumn), QString("2008-02-14 13:45:10"));
        // Both values are accepted with blanks around them: January 2008 holds row 4 alone.
        QCOMPARE(column(environment.run(command, {" 1", "2008 "}).rows, key), QStringList({"4"}));
        QCOMPARE(column(environment.run(command, {"2", "2007"}).rows, key), QStringList({"6"}));
        // 13 is a whole number, so it passes the check of the values and simply matches no date.
        QCOMPARE(environment.run(command, {"13", "2008"}).rows.size(), 0);
        QCOMPARE(environment.run(command, {"4", "2008"}).rows.size(), 0);
    }

    // Joins a salary with its worker and the worker's kind of work. Salary 1 has both, salary 2
    // has a worker whose kind of work is missing, and salary 3 has no worker at all.
    void paySlip()
    {
        testing::ProgramFolder folder;
        folder.db().insertRow("Worker_Type",
                              {{"WorkerTypeId", 1}, {"WorkerType", "Cook"}, {"PayPerDay", 100}});
        testing::addWorker(folder.db(), 5, 1, "Ravi Kumar");
        testing::addWorker(folder.db(), 6, 9, "No Type"); // kind of work 9 does not exist
        testing::addSalary(folder.db(), 1, 5, "March", "2008", 26, 2600);
        testing::addSalary(folder.db(), 2, 6, "March", "2008", 20, 2000);
        testing::addSalary(folder.db(), 3, 77, "March", "2008", 20, 2000); // no such worker

        DataEnvironment1 environment;
        const ReportData slip = environment.Command21("1");
        QCOMPARE(slip.rows.size(), 1);
        // Listed in the order of the column names checked next, because row() gives the cells by
        // position. The two lists have to be changed together.
        const QStringList expected = {"1",          "26", "2600", "March", "2008",
                                      "Ravi Kumar", "5",  "Cook", "100"};
        QCOMPARE(slip.rows.columns(),
                 QStringList({"SalaryId", "WorkingDays", "TotalPay", "PayMonth", "PayYear", "Name",
                              "WorkerId", "WorkerType", "PayPerDay"}));
        QCOMPARE(slip.rows.row(0), expected);
        // Inner joins: a salary is found only with its worker and the worker's kind of work.
        QCOMPARE(environment.Command21("2").rows.size(), 0);
        QCOMPARE(environment.Command21("3").rows.size(), 0);
        QCOMPARE(environment.Command21("4").rows.size(), 0);
    }

    // Groups are keyed by the category's name and not by its number, so categories 1 and 3 fall
    // together. Item 5 points to category 99, which does not exist, and so appears in no group.
    void menuCardGroupsByCategoryName()
    {
        testing::ProgramFolder folder;
        testing::addMenu(folder.db());
        DataEnvironment1 environment;
        const ReportData card = environment.Command22_Grouping();
        QVERIFY(card.hasChildren);
        // "Starters" and "starters" are one group, in the order the items give them.
        QCOMPARE(column(card.rows, "Category"), QStringList({"Starters", "Desserts"}));
        QCOMPARE(card.children.size(), 2);
        // Items 1, 3 and 4 in menu order: Samosa comes from category 3 but stays between the two
        // items of category 1.
        QCOMPARE(column(card.children.at(0), "ItemName"),
                 QStringList({"Tomato Soup", "Samosa", "Pakora"}));
        // Grouping leaves the rows themselves alone: each item still shows its own category
        // number, here 1, 3, 1.
        QCOMPARE(column(card.children.at(0), "CategoryId"), QStringList({"1", "3", "1"}));
        QCOMPARE(column(card.children.at(1), "ItemName"), QStringList({"Kheer"}));
        // The lines carry the category's name as well, although the group row above them already
        // holds it.
        QCOMPARE(card.children.at(1).columns(),
                 QStringList({"MenuItemNo", "ItemName", "Price", "CategoryId", "Category"}));
        QCOMPARE(card.children.at(1).row(0), QStringList({"2", "Kheer", "60", "2", "Desserts"}));
    }

    // With no items there are no groups, yet the result is still marked as a grouped one.
    void emptyMenuCard()
    {
        testing::ProgramFolder folder;
        DataEnvironment1 environment;
        const ReportData card = environment.Command22_Grouping();
        QVERIFY(card.hasChildren);
        QCOMPARE(card.rows.size(), 0);
    }

    // Covers the values that are refused, each with its full message, and those that must get
    // through. The message names the kind of number that was expected and quotes the value as it
    // was given, blanks included.
    void valueThatMustBeANumber_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("message"); // "" when the values are accepted
        QTest::newRow("letters") << "Command7" << QStringList{"abc"}
                                 << "The supplier order number \"abc\" is not a whole number.";
        QTest::newRow("digits then letters")
            << "Command10" << QStringList{"12a"}
            << "The supplier invoice number \"12a\" is not a whole number.";
        QTest::newRow("decimal") << "Command5" << QStringList{"1.5"}
                                 << "The customer order number \"1.5\" is not a whole number.";
        // A parser for floating point numbers would read this as 100; only plain digits with an
        // optional sign are meant to pass.
        QTest::newRow("exponent") << "Command9" << QStringList{"1e2"}
                                  << "The customer invoice number \"1e2\" is not a whole number.";
        QTest::newRow("empty") << "Command21" << QStringList{""}
                               << "The salary number \"\" is not a whole number.";
        QTest::newRow("blanks only") << "Command5" << QStringList{"   "}
                                     << "The customer order number \"   \" is not a whole number.";
        QTest::newRow("inner blank") << "Command5" << QStringList{"1 2"}
                                     << "The customer order number \"1 2\" is not a whole number.";
        // Twenty digits, more than a 64-bit integer can hold. The overflow is reported like any
        // other bad number and does not wrap round to some other order.
        QTest::newRow("too large") << "Command5" << QStringList{"99999999999999999999"}
                                   << "The customer order number \"99999999999999999999\" is not "
                                      "a whole number.";
        QTest::newRow("worker") << "Command13" << QStringList{"x", "March"}
                                << "The worker number \"x\" is not a whole number.";
        QTest::newRow("month") << "Command16" << QStringList{"Feb", "2008"}
                               << "The month number \"Feb\" is not a whole number.";
        QTest::newRow("year") << "Command25" << QStringList{"2", "two"}
                              << "The year \"two\" is not a whole number.";
        QTest::newRow("blanks around") << "Command5" << QStringList{" 7  "} << "";
        // A negative number is whole, so it is accepted even though the test data has no such
        // order.
        QTest::newRow("negative") << "Command7" << QStringList{"-1"} << "";
        // The second value of Command13 is compared as text, so digits are as good as a name there
        // and raise no error.
        QTest::newRow("month name is text") << "Command13" << QStringList{"1", "12"} << "";
        // The number of values is checked as well as their form: the 2 alone would be a valid
        // month.
        QTest::newRow("too few values") << "Command16" << QStringList{"2"}
                                        << "The report command Command16 takes 2 values, not 1.";
        QTest::newRow("no such command")
            << "Command6" << QStringList{} << "There is no report command Command6.";
    }
    // Works both ways: a run that succeeds needs an empty message, and an error needs exactly the
    // expected one. An error for a value that should pass therefore fails in the handler, where
    // its text is compared with "".
    void valueThatMustBeANumber()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, values);
        QFETCH(QString, message);
        testing::ProgramFolder folder;
        testing::addCustomerOrders(folder.db());
        DataEnvironment1 environment;
        try {
            const ReportData data = environment.run(command, values);
            QVERIFY2(message.isEmpty(), "no error reported");
        } catch (const reports::ReportError &e) {
            QCOMPARE(e.text(), message);
        }
    }

    // Every command runs by its name with its own statement, none falls back on another.
    void everyCommandRunsByItsName_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("values");
        // Counts the top rows only: headers for the documents, groups for the menu card, plain
        // rows for the lists.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("column"); // a column of its own result
        QTest::addColumn<QString>("first");  // that column's value in the first row
        // Order 2 is used because its address differs from that of order 1, Hall 2, so a command
        // that ignored its number would be noticed.
        QTest::newRow("customer order") << "Command5" << QStringList{"2"} << 1 << "DeliveryAddress"
                                        << "Hall 3";
        QTest::newRow("supplier order") << "Command7" << QStringList{"2"} << 1 << "OrderDate"
                                        << "2008-02-05 09:15:00";
        QTest::newRow("customer invoice")
            << "Command9" << QStringList{"2"} << 1 << "MaxCost" << "9200";
        QTest::newRow("supplier invoice") << "Command10" << QStringList{"2"} << 1 << "InvoiceDate"
                                          << "2008-02-06 16:45:10";
        QTest::newRow("salary rows")
            << "Command13" << QStringList{"5", "March"} << 1 << "TotalPay" << "2600";
        // Both customer invoices of the fixture are dated February 2008, hence two rows.
        QTest::newRow("monthly invoices") << "Command16" << QStringList{"2", "2008"} << 2
                                          << "InvoiceDate" << "2008-02-12 10:05:00";
        QTest::newRow("pay slip") << "Command21" << QStringList{"1"} << 1 << "WorkerType" << "Cook";
        // Takes no values. The two rows are the groups Starters and Desserts, not the items.
        QTest::newRow("menu card")
            << "Command22_Grouping" << QStringList{} << 2 << "Category" << "Starters";
        QTest::newRow("monthly supplier orders")
            << "Command25" << QStringList{"2", "2008"} << 2 << "EstimatedAmount" << "925";
    }
    void everyCommandRunsByItsName()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, values);
        QFETCH(int, rows);
        // This local variable hides the helper function column() for the rest of the test, so the
        // cell is read with value() directly.
        QFETCH(QString, column);
        QFETCH(QString, first);
        testing::ProgramFolder folder;
        testing::addEveryReportsRows(folder.db());

        // Asked of the class, with no environment and no connection, so a caller can learn how
        // many values to supply before running anything.
        QCOMPARE(DataEnvironment1::parameterCount(command), values.size());
        DataEnvironment1 environment;
        const ReportData data = environment.run(command, values);
        QCOMPARE(data.rows.size(), rows);
        // Checked before the value is read, so that a missing column is reported with the list of
        // columns that are there.
        QVERIFY2(data.rows.columnIndex(column) >= 0, qPrintable(data.rows.columns().join(',')));
        QCOMPARE(data.rows.value(0, column), first);
    }

    // A name that is no command is refused with that name, before anything is read.
    void unknownCommandIsNamed_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("values");
        QTest::newRow("no such number") << "Command6" << QStringList{"1"};
        QTest::newRow("letter case counts") << "command5" << QStringList{"1"};
        QTest::newRow("grouping without its suffix") << "Command22" << QStringList{};
        QTest::newRow("blank around the name") << "Command5 " << QStringList{"1"};
        QTest::newRow("empty name") << "" << QStringList{};
    }
    void unknownCommandIsNamed()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, values);
        testing::ProgramFolder folder;
        // -1 marks an unknown name; 0 would be wrong, as it is the answer for Command22_Grouping,
        // a real command without values.
        QCOMPARE(DataEnvironment1::parameterCount(command), -1);
        DataEnvironment1 environment;
        try {
            environment.run(command, values);
            QFAIL("no error reported");
        } catch (const reports::ReportError &e) {
            QCOMPARE(e.text(), QStringLiteral("There is no report command %1.").arg(command));
        }
        // The refusal has to come before the connection is opened, and the database of the folder
        // is there to be opened if it did not.
        QVERIFY(!environment.isOpen());
    }

    // The reports read the db1.mdb of the program's folder, whatever the current folder.
    void readsTheProgramsFile()
    {
        testing::ProgramFolder folder;
        testing::addCustomerOrders(folder.db());
        // A second folder with a db1.mdb of its own that holds no order. If the reports looked in
        // the current folder, they would meet this file and could not find order 1.
        QTemporaryDir elsewhere;
        {
            core::Db other(elsewhere.filePath("db1.mdb"), core::Db::OpenMode::CreateIfMissing);
        }
        // The current folder belongs to the whole process, so it is noted here and put back for
        // the tests that follow.
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        DataEnvironment1 environment;
        // The count is kept in a variable and compared only after the folder has been put back,
        // because a failed comparison ends the test at once.
        const int rows = int(environment.Command5("1").rows.size());
        QDir::setCurrent(before);
        QCOMPARE(rows, 1);
    }

    // Creating an environment opens nothing. The first command opens the connection, it stays open
    // after that command, and release() closes it without making the environment unusable.
    void connectionOpensWithTheFirstCommandAndCloses()
    {
        testing::ProgramFolder folder;
        DataEnvironment1 environment;
        QVERIFY(!environment.isOpen());
        environment.Command22_Grouping();
        QVERIFY(environment.isOpen());
        environment.release();
        QVERIFY(!environment.isOpen());
        // A new command opens it again.
        environment.Command13("1", "March");
        QVERIFY(environment.isOpen());
    }

    void missingFileIsReportedNotMade()
    {
        testing::ProgramFolder folder;
        QTemporaryDir empty;
        // Points the program folder at an empty directory after the ProgramFolder has been made,
        // so the environment looks for its file where there is none.
        core::setProgramFolder(empty.path());
        DataEnvironment1 environment;
        // A missing database is a storage error, DbError, and not the ReportError used for wrong
        // names and values.
        QVERIFY_THROWS_EXCEPTION(core::DbError, environment.Command22_Grouping());
        // Opening for a report must not create the file, unlike the CreateIfMissing mode used in
        // readsTheProgramsFile().
        QVERIFY(!QFile::exists(empty.filePath("db1.mdb")));
        QVERIFY(!environment.isOpen());
    }
};

// The commands only read data and nothing is drawn, so a core application without a GUI is enough
// here.
QTEST_GUILESS_MAIN(TestReportCommands)
#include "tst_reportcommands.moc"
