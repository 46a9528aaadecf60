/*
 * Describes the database's tables as plain data: for each one its name, its columns with their SQL
 * declarations, and the columns listed for indexing. The declarations come from a few shared
 * constants, so columns of one kind behave alike in every table. The list is built on first use
 * and then handed out by reference.
 */
#include "core/storage/Schema.h"

namespace core {

namespace {
// In SQLite this exact declaration makes the column another name for the rowid, so a row inserted
// without a number is given one.
const QString kKey = QStringLiteral("INTEGER PRIMARY KEY");
const QString kWhole = QStringLiteral("INTEGER");
const QString kNumber = QStringLiteral("REAL");
// Comparing and sorting ignore ASCII letter case: 'Rice' equals 'RICE' in a WHERE.
const QString kText = QStringLiteral("TEXT COLLATE NOCASE");
// The stored form puts the year first, so sorting as text is sorting by time: 2024-01-31 comes
// before 2024-02-01.
const QString kDate = QStringLiteral("TEXT");
// The default makes a new order count as not invoiced; a NULL would be missed by a query for
// InvoiceDone = 0.
const QString kYesNo = QStringLiteral("INTEGER NOT NULL DEFAULT 0");

QList<SchemaTable> build()
{
    // Shared by Customer and Supplier: a column added here appears in both, after the key.
    const QList<SchemaColumn> address = {
        {"Name", kText}, {"Address", kText}, {"PinCode", kText}, {"Phone", kText}, {"Mobile", kText}};
    QList<SchemaColumn> customer = {{"CustomerId", kKey}};
    customer += address;
    QList<SchemaColumn> supplier = {{"SupplierId", kKey}};
    supplier += address;
    // The tables ending in Child declare no key of their own, so they may hold the same item
    // twice, and the order of their lines rests on SQLite's implicit rowid. The password column is
    // plain TEXT without NOCASE, since letter case matters in a hash.
    return {
        {"Customer", customer, {"Name"}},
        {"Supplier", supplier, {"Name"}},
        {"RawMaterial", {{"IngredientNo", kKey}, {"Name", kText}}, {"Name"}},
        {"MenuCategory", {{"CategoryId", kKey}, {"Category", kText}}, {"Category"}},
        {"Menu",
         {{"MenuItemNo", kKey}, {"ItemName", kText}, {"Price", kWhole}, {"CategoryId", kWhole}},
         {"ItemName", "CategoryId"}},
        {"Worker_Type",
         {{"WorkerTypeId", kKey}, {"WorkerType", kText}, {"PayPerDay", kWhole}},
         {"WorkerType"}},
        {"Worker",
         {{"WorkerId", kKey},
          {"Name", kText},
          {"Address", kText},
          {"Phone", kText},
          {"Mobile", kText},
          {"WorkerTypeId", kWhole},
          {"DateOfJoin", kDate}},
         {"Name", "WorkerTypeId"}},
        {"WorkerSalary",
         {{"SalaryId", kKey},
          {"WorkerId", kWhole},
          {"PayMonth", kText},
          {"PayYear", kText},
          {"WorkingDays", kNumber},
          {"TotalPay", kNumber}},
         {"WorkerId", "PayMonth"}},
        {"CustOrder",
         {{"OrderNo", kKey},
          {"CustomerId", kWhole},
          {"DeliveryAddress", kText},
          {"CostPerPlate", kNumber},
          {"MinPeople", kNumber},
          {"MaxPeople", kNumber},
          {"OrderDate", kDate},
          {"DeliveryDate", kDate},
          {"InvoiceDone", kYesNo}},
         {"CustomerId", "OrderDate", "InvoiceDone"}},
        {"CustOrderChild", {{"OrderNo", kWhole}, {"MenuItemNo", kWhole}}, {"OrderNo", "MenuItemNo"}},
        {"CustInvoice",
         {{"InvoiceNo", kKey},
          {"OrderNo", kWhole},
          {"CustomerId", kWhole},
          {"DeliveryAddress", kText},
          {"InvoiceDate", kDate},
          {"DeliveryDate", kDate},
          {"CostPerPlate", kNumber},
          {"MinPeople", kNumber},
          {"MaxPeople", kNumber},
          {"MinCost", kNumber},
          {"MaxCost", kNumber}},
         {"OrderNo", "CustomerId", "InvoiceDate"}},
        {"CustInvOrdChild",
         {{"InvoiceNo", kWhole}, {"MenuItemNo", kWhole}},
         {"InvoiceNo", "MenuItemNo"}},
        {"SupplierOrder",
         {{"SuppOrderNo", kKey},
          {"SupplierId", kWhole},
          {"OrderDate", kDate},
          {"EstimatedAmount", kNumber},
          {"InvoiceDone", kYesNo}},
         {"SupplierId", "OrderDate", "InvoiceDone"}},
        {"SupplierOrderChild",
         {{"SuppOrderNo", kWhole},
          {"Quantity", kNumber},
          {"RatePerKg", kNumber},
          {"IngredientNo", kWhole}},
         {"SuppOrderNo", "IngredientNo"}},
        {"SuppInvoice",
         {{"InvoiceNo", kKey},
          {"SuppOrderNo", kWhole},
          {"SupplierId", kWhole},
          {"InvoiceDate", kDate},
          {"EstimatedAmount", kNumber}},
         {"SuppOrderNo", "SupplierId", "InvoiceDate"}},
        {"SuppInvOrdChild",
         {{"InvoiceNo", kWhole},
          {"Quantity", kNumber},
          {"RatePerKg", kNumber},
          {"IngredientNo", kWhole}},
         {"InvoiceNo", "IngredientNo"}},
        {"loginmaster", {{"name", kText}, {"password", QStringLiteral("TEXT")}}, {"name"}},
    };
}
} // namespace

// The reference stays valid until the program ends. The constants above are set up at start-up, so
// a static initialiser in another source file must not call this: it could run before them.
const QList<SchemaTable> &schemaTables()
{
    static const QList<SchemaTable> tables = build();
    return tables;
}

} // namespace core
