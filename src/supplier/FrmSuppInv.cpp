/*
 * Takes a supplier invoice from a stored order to its save. The constructor describes tables,
 * inputs and checks to the shared document window and puts a leave check on the order box. In
 * "ADD" that check copies the order through GetRecords, which also remembers the supplier and the
 * name shown for it. For a save, saveRefusal settles which supplier is stored and whether the
 * order may be used, headerFields hands over the values, and extraWrites marks the order.
 * headerFields depends on the supplier found by saveRefusal, so the refusal check has to come
 * first.
 */
#include "supplier/FrmSuppInv.h"

#include "ui_FrmSuppInv.h"

#include "core/WindowNames.h"
#include "core/Module1.h"
#include "core/PickList.h"
#include "core/SaveChecks.h"
#include "core/storage/Text.h"
#include "core/WindowRegistry.h"
#include "platform/ControlSet.h"
#include "platform/KeyFilter.h"
#include "platform/LeaveChecks.h"
#include "platform/MessageBox.h"

#include <QLineEdit>

#include <cmath>

namespace supplier {

namespace {
const QString kAdd = QStringLiteral("ADD");
const QString kNoSupplier =
    QStringLiteral("No supplier is called \"%1\", so nothing was saved.");
const QString kNoOrder =
    QStringLiteral("No supplier order has the number \"%1\", so nothing was saved.");
const QString kInvoicedAlready =
    QStringLiteral("Supplier order %1 is invoiced already, so nothing was saved.");
} // namespace

FrmSuppInv::FrmSuppInv(QWidget *parent) : IngredientLinesWindow(parent), ui(new Ui::FrmSuppInv)
{
    ui->setupUi(this);
    setObjectName(QLatin1String(core::WindowName::FrmSuppInv));
    // A fixed dialog border: neither resized, maximised nor minimised.
    setFixedSize(size());
    setProperty(core::kNoMinimizeButton, true);
    platform::KeyFilter::install(ui->TxtInvoiceNo, core::ValidNum);
    platform::KeyFilter::install(ui->TxtName, core::ValidAlpha);
    // Any typing is kept as typed: no completion, nothing added to the list.
    ui->CboOrderNo->setCompleter(nullptr);
    ui->CboOrderNo->setInsertPolicy(QComboBox::NoInsert);

    documents::HeaderLinesSetup setup;
    setup.headerTable = QStringLiteral("SuppInvoice");
    setup.numberColumn = QStringLiteral("InvoiceNo");
    setup.linesTable = QStringLiteral("SuppInvOrdChild");
    setup.kind = QStringLiteral("Supplier invoice");
    setup.numberBox = ui->TxtInvoiceNo;
    setup.inputs.addTextBox(ui->TxtInvoiceNo);
    setup.inputs.addComboBox(ui->CboOrderNo);
    setup.inputs.addTextBox(ui->TxtName);
    setup.inputs.addDatePicker(ui->DTPicker1);
    // Appends the quantity, rate and amount boxes to the same inputs, so the header's own boxes
    // are added before this call.
    setUpIngredients(*ui, QStringLiteral("Insufficient Data!!! Plz Enter Rate And Quantity"), setup);

    setup.checks = {
        {ui->TxtInvoiceNo, QStringLiteral("Plz Enter InvoiceNo.")},
        {ui->CboOrderNo, QStringLiteral("Plz Select OrderNo.")},
        {ui->TxtName, QStringLiteral("Plz enter SupplierName")},
        {ui->LstOrderChild,
         QStringLiteral("Please enter atleast one item in Grid to continue!!!")},
        {ui->TxtEstimatedAmount, QStringLiteral("Plz Enter Estimated Amount")},
        core::numberCheck(ui->TxtEstimatedAmount),
    };
    // A miss keeps the number and whatever an earlier lookup showed.
    setup.missEmptiesLines = false;
    setup.missEmptiesInputs = false;
    setup.defaultModeEmptiesLines = true;
    setup.editFocusesNumber = false;

    // QTime() is invalid, and QDateTime turns that into midnight, so the picker starts on today
    // without a time of day.
    ui->DTPicker1->setValue(QDateTime(QDate::currentDate(), QTime()));
    setUpDocument(std::move(setup));
    leaveChecks()->attach(ui->CboOrderNo, [this](QWidget *) { return chooseOrder(); });
    requireOnLeave(ui->TxtName, QStringLiteral("Please Enter Supplier Name "));
}

FrmSuppInv::~FrmSuppInv() = default;

// Forgets the supplier of the last order copied or invoice loaded. Otherwise the same name typed
// on the next invoice would still count as unchanged and keep that earlier supplier.
void FrmSuppInv::DefaultMode()
{
    HeaderLinesWindow::DefaultMode();
    m_supplierId = QVariant();
    m_supplierName.clear();
}

// Offers the orders whose InvoiceDone is still 0. The box also takes typed numbers, so saveRefusal
// tests the flag again.
void FrmSuppInv::fillCombo()
{
    // Read once: an order invoiced while the window is open stays offered.
    core::fillNames(ui->CboOrderNo,
                    "SELECT SuppOrderNo FROM SupplierOrder WHERE InvoiceDone = 0 "
                    "ORDER BY SuppOrderNo");
}

bool FrmSuppInv::chooseOrder()
{
    if (mode() != kAdd)
        return true;
    const QString typed = ui->CboOrderNo->currentText();
    // A blank order is held back only once an invoice number is there; with both boxes blank the
    // user may move on.
    if (!core::trimBlanks(ui->TxtInvoiceNo->text()).isEmpty() &&
        core::trimBlanks(typed).isEmpty()) {
        platform::msgBox(QStringLiteral("Please Select Order No"), platform::MsgButtons::Ok,
                         platform::MsgIcon::Information);
        return false;
    }
    const QVariant number = core::boundNumber(typed);
    // An order number of 0 passes without a lookup or a message here, but saveRefusal still turns
    // it down at Save.
    if (number.toDouble() == 0)
        return true;
    // GetRecords fills in the supplier, the amount and the order number, while kOrderLines
    // supplies the lines. The invoice date stays as it is.
    const Copied copied = copyDocument(QStringLiteral("SupplierOrder"),
                                       QStringLiteral("SuppOrderNo"), number, kOrderLines,
                                       [this](const core::Query &row) { GetRecords(row); });
    if (copied != Copied::Missing)
        return true;
    platform::msgBox(QStringLiteral("No Record found!!!"), platform::MsgButtons::Ok,
                     platform::MsgIcon::Information);
    ui->CboOrderNo->setFocus(Qt::OtherFocusReason);
    return false;
}

// An empty result lets the save go on; other text is the message that explains the refusal.
QString FrmSuppInv::saveRefusal(core::Db &db)
{
    // The supplier: the one copied or loaded while its name is shown unchanged, else
    // the first one of the name typed.
    const QString name = core::trimBlanks(ui->TxtName->text());
    m_savedSupplierId = m_supplierId;
    // Suppose suppliers 3 and 7 share a name. After an order of supplier 7 is copied, the
    // unchanged name keeps 7. Typed with nothing copied, the same name finds 3, the lowest
    // SupplierId.
    if (!m_supplierId.isValid() || name != m_supplierName) {
        core::Query supplier(db, "SELECT SupplierId FROM Supplier WHERE Name = ? "
                                 "ORDER BY SupplierId LIMIT 1",
                             {name});
        if (!supplier.next())
            return kNoSupplier.arg(name);
        m_savedSupplierId = supplier.integer(QStringLiteral("SupplierId"));
    }

    // The order: a new invoice names a stored order no other invoice has marked, and
    // marks it; a changed one may name an order deleted since, but only by a whole
    // number above 0.
    const QString order = ui->CboOrderNo->currentText();
    const double number = core::leadingNumber(order);
    // For 12.5 floor gives 12, which differs, so the order is refused; 12 equals its floor and
    // goes on. Zero and negative numbers stop at the first test.
    if (number <= 0 || std::floor(number) != number)
        return kNoOrder.arg(order);
    // A changed invoice skips this test, because its order was marked when the invoice was added
    // and would be refused as invoiced already.
    if (mode() == kAdd) {
        core::Query stored(db, "SELECT InvoiceDone FROM SupplierOrder WHERE SuppOrderNo = ?",
                           {core::boundNumber(order)});
        if (!stored.next())
            return kNoOrder.arg(order);
        if (stored.number(QStringLiteral("InvoiceDone")) != 0)
            return kInvoicedAlready.arg(core::plainNumber(number));
    }
    return QString();
}

// The supplier comes from m_savedSupplierId and not from m_supplierId, since another name may have
// been typed after the copy or the lookup.
core::Fields FrmSuppInv::headerFields()
{
    return {
        {QStringLiteral("SuppOrderNo"), core::boundNumber(ui->CboOrderNo->currentText())},
        {QStringLiteral("SupplierId"), m_savedSupplierId},
        {QStringLiteral("InvoiceDate"), ui->DTPicker1->value()},
        {QStringLiteral("EstimatedAmount"),
         core::leadingNumber(ui->TxtEstimatedAmount->text())},
    };
}

// The mark takes the order out of fillCombo's next reading and makes saveRefusal turn away a
// second new invoice for it.
void FrmSuppInv::extraWrites(core::Db &db, const QVariant &)
{
    if (mode() == kAdd)
        db.execute("UPDATE SupplierOrder SET InvoiceDone = 1 WHERE SuppOrderNo = ?",
                   {core::boundNumber(ui->CboOrderNo->currentText())});
}

// Serves a SupplierOrder row as well as a SuppInvoice row, so it may read only columns that both
// tables have. The date column is named differently in each, which is why recordLoaded handles it
// separately.
void FrmSuppInv::GetRecords(const core::Query &row)
{
    const QString supplier = row.text(QStringLiteral("SupplierId"));
    platform::setBoxText(ui->TxtName,
                         core::GetFieldValue(QStringLiteral("Supplier"),
                                             QStringLiteral("SupplierId"),
                                             QStringLiteral("NAME"), supplier,
                                             QStringLiteral("N")));
    platform::setBoxText(ui->TxtEstimatedAmount, shown(row.text(QStringLiteral("EstimatedAmount"))));
    ui->CboOrderNo->setEditText(row.text(QStringLiteral("SuppOrderNo")));
    m_supplierId = row.integer(QStringLiteral("SupplierId"));
    // Remembered in the trimmed form that saveRefusal compares with, so blanks around a stored
    // name do not make it look edited.
    m_supplierName = core::trimBlanks(ui->TxtName->text());
}

void FrmSuppInv::recordLoaded(const core::Query &row)
{
    ui->DTPicker1->setValue(row.date(QStringLiteral("InvoiceDate")));
}

} // namespace supplier
