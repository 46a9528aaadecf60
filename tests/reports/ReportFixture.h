#pragma once

// Rows for the report tests: menu items in categories, customer and supplier orders
// and invoices with and without lines, workers with salaries.
#include "core/storage/Database.h"

namespace testing {

// Categories 1 "Starters", 2 "Desserts", 3 "starters" (the first name again, in
// other letters); items 1-4 in them, item 5 in a category that does not exist.
inline void addMenu(core::Db &db)
{
    db.insertRow("MenuCategory", {{"CategoryId", 1}, {"Category", "Starters"}});
    db.insertRow("MenuCategory", {{"CategoryId", 2}, {"Category", "Desserts"}});
    db.insertRow("MenuCategory", {{"CategoryId", 3}, {"Category", "starters"}});
    const QList<std::tuple<int, QString, int, int>> items = {
        {1, "Tomato Soup", 40, 1}, {2, "Kheer", 60, 2},      {3, "Samosa", 15, 3},
        {4, "Pakora", 20, 1},      {5, "Lost Item", 10, 99},
    };
    for (const auto &[no, name, price, category] : items)
        db.insertRow(
            "Menu",
            {{"MenuItemNo", no}, {"ItemName", name}, {"Price", price}, {"CategoryId", category}});
}

inline void addRawMaterials(core::Db &db)
{
    db.insertRow("RawMaterial", {{"IngredientNo", 1}, {"Name", "Rice"}});
    db.insertRow("RawMaterial", {{"IngredientNo", 2}, {"Name", "Oil"}});
}

// Customer order 1 with the items 2, 1, 3 (in that order), order 2 without lines;
// customer invoice 1 of order 1 with the same items, invoice 2 without lines.
inline void addCustomerOrders(core::Db &db)
{
    db.insertRow("CustOrder", {{"OrderNo", 1},
                               {"CustomerId", 1},
                               {"DeliveryAddress", "Hall 2"},
                               {"CostPerPlate", 115.0},
                               {"MinPeople", 50.0},
                               {"MaxPeople", 80.0},
                               {"OrderDate", "2008-02-10 14:30:00"},
                               {"DeliveryDate", "2008-03-01 00:00:00"}});
    db.insertRow("CustOrder", {{"OrderNo", 2},
                               {"CustomerId", 1},
                               {"DeliveryAddress", "Hall 3"},
                               {"CostPerPlate", 90.5},
                               {"MinPeople", 10.0},
                               {"MaxPeople", 20.0},
                               {"OrderDate", "2008-02-11 09:00:00"},
                               {"DeliveryDate", "2008-03-02 00:00:00"}});
    for (int item : {2, 1, 3})
        db.insertRow("CustOrderChild", {{"OrderNo", 1}, {"MenuItemNo", item}});
    for (int invoice : {1, 2})
        db.insertRow("CustInvoice", {{"InvoiceNo", invoice},
                                     {"OrderNo", invoice},
                                     {"CustomerId", 1},
                                     {"DeliveryAddress", "Hall 2"},
                                     {"InvoiceDate", "2008-02-12 10:05:00"},
                                     {"DeliveryDate", "2008-03-01 00:00:00"},
                                     {"CostPerPlate", 115.0},
                                     {"MinPeople", 50.0},
                                     {"MaxPeople", 80.0},
                                     {"MinCost", 5750.0},
                                     {"MaxCost", 9200.0}});
    for (int item : {2, 1, 3})
        db.insertRow("CustInvOrdChild", {{"InvoiceNo", 1}, {"MenuItemNo", item}});
}

// Supplier order 1 with three lines (rice, oil, rice), order 2 without lines; supplier
// invoice 1 with the same lines, invoice 2 without lines.
inline void addSupplierOrders(core::Db &db)
{
    for (int order : {1, 2})
        db.insertRow("SupplierOrder", {{"SuppOrderNo", order},
                                       {"SupplierId", 7},
                                       {"OrderDate", "2008-02-05 09:15:00"},
                                       {"EstimatedAmount", 925.0}});
    for (int invoice : {1, 2})
        db.insertRow("SuppInvoice", {{"InvoiceNo", invoice},
                                     {"SuppOrderNo", invoice},
                                     {"SupplierId", 7},
                                     {"InvoiceDate", "2008-02-06 16:45:10"},
                                     {"EstimatedAmount", 925.0}});
    const QList<std::tuple<double, double, int>> lines = {{10, 40, 1}, {5, 90, 2}, {2.5, 30, 1}};
    for (const auto &[quantity, rate, ingredient] : lines) {
        db.insertRow("SupplierOrderChild", {{"SuppOrderNo", 1},
                                            {"Quantity", quantity},
                                            {"RatePerKg", rate},
                                            {"IngredientNo", ingredient}});
        db.insertRow("SuppInvOrdChild", {{"InvoiceNo", 1},
                                         {"Quantity", quantity},
                                         {"RatePerKg", rate},
                                         {"IngredientNo", ingredient}});
    }
}

// Every document above: menu, raw materials, customer and supplier orders and invoices.
inline void addDocuments(core::Db &db)
{
    addMenu(db);
    addRawMaterials(db);
    addCustomerOrders(db);
    addSupplierOrders(db);
}

inline void addWorker(core::Db &db, int workerId, int typeId, const QString &name)
{
    db.insertRow("Worker", {{"WorkerId", workerId},
                            {"Name", name},
                            {"Address", "Lane 1"},
                            {"Phone", "123"},
                            {"Mobile", ""},
                            {"WorkerTypeId", typeId},
                            {"DateOfJoin", "2007-01-01 00:00:00"}});
}

inline void addSalary(core::Db &db, int salaryId, int workerId, const QString &month,
                      const QString &year, double days, double pay)
{
    db.insertRow("WorkerSalary", {{"SalaryId", salaryId},
                                  {"WorkerId", workerId},
                                  {"PayMonth", month},
                                  {"PayYear", year},
                                  {"WorkingDays", days},
                                  {"TotalPay", pay}});
}

// Every document above, and worker 5 of kind of work 1 "Cook" with salary 1 of March 2008.
inline void addEveryReportsRows(core::Db &db)
{
    addDocuments(db);
    db.insertRow("Worker_Type", {{"WorkerTypeId", 1}, {"WorkerType", "Cook"}, {"PayPerDay", 100}});
    addWorker(db, 5, 1, "Ravi Kumar");
    addSalary(db, 1, 5, "March", "2008", 26, 2600);
}

} // namespace testing
