/*
 * Fills two static tables at start-up, the window registry and Qt's font substitution table, and
 * makes no window itself. A registry entry ties a name to a placement and a small function that
 * makes the window, so code that opens a window by name need not include its class. main() runs
 * both functions after the QApplication exists and before the splash window is shown, so windows
 * made later find their names registered and their fonts mapped.
 */
#include "app/wiring/Wiring.h"

#include "core/WindowNames.h"
#include "core/WindowRegistry.h"
#include "core/frmAbout.h"
#include "customer/FrmCustIn.h"
#include "customer/FrmCustOrder.h"
#include "masters/FrmCustomer.h"
#include "masters/FrmMenu.h"
#include "masters/FrmMenuCatgory.h"
#include "masters/FrmRawMaterialDet.h"
#include "masters/FrmSupplier.h"
#include "masters/FrmWorkType.h"
#include "masters/FrmWorkerDetails.h"
#include "payroll/FrmWorkerSalary.h"
#include "reports/windows/FrmCustInvReport.h"
#include "reports/windows/FrmCustOrdReport.h"
#include "reports/windows/FrmMnthOrdReport.h"
#include "reports/windows/FrmMonSuppOrd.h"
#include "reports/windows/FrmSearch.h"
#include "reports/windows/FrmSuppInvReport.h"
#include "reports/windows/FrmWorkerSalaryRpt.h"
#include "reports/windows/SuppOrdReport.h"
#include "supplier/FrmSuppInv.h"
#include "supplier/FrmSuppOrder.h"

#include <QFont>

namespace app {

// Registering builds no window: each lambda makes a new object when it is run, not when it is
// passed here. A new window needs its header included above and an entry here with its placement.
void registerAllWindows()
{
    using core::WindowRegistry;
    namespace WindowName = core::WindowName;
    // Starting from an empty registry lets a second call build the same list again instead of
    // adding to the first.
    WindowRegistry::clear();
    // TopLevel gives a window of its own, which may stay open after the main window closes.
    WindowRegistry::registerWindow(WindowName::frmAbout, WindowRegistry::Placement::TopLevel,
                                   [] { return new core::frmAbout; });
    // Child windows belong to the main window and close with it, as do the other forms of the
    // masters group below.
    WindowRegistry::registerWindow(WindowName::FrmSupplier, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmSupplier; });
    WindowRegistry::registerWindow(WindowName::FrmWorkType, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmWorkType; });
    WindowRegistry::registerWindow(WindowName::FrmWorkerDetails, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmWorkerDetails; });
    WindowRegistry::registerWindow(WindowName::FrmCustomer, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmCustomer; });
    WindowRegistry::registerWindow(WindowName::FrmRawMaterialDet, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmRawMaterialDet; });
    WindowRegistry::registerWindow(WindowName::FrmMenuCatgory, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmMenuCatgory; });
    WindowRegistry::registerWindow(WindowName::FrmMenu, WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmMenu; });
    // The report selection windows open as windows of their own.
    WindowRegistry::registerWindow(WindowName::FrmCustOrdReport,
                                   WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmCustOrdReport; });
    WindowRegistry::registerWindow(WindowName::SuppOrdReport, WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::SuppOrdReport; });
    WindowRegistry::registerWindow(WindowName::FrmCustInvReport,
                                   WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmCustInvReport; });
    WindowRegistry::registerWindow(WindowName::FrmSuppInvReport,
                                   WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmSuppInvReport; });
    WindowRegistry::registerWindow(WindowName::FrmWorkerSalaryRpt,
                                   WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmWorkerSalaryRpt; });
    WindowRegistry::registerWindow(WindowName::FrmMnthOrdReport,
                                   WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmMnthOrdReport; });
    WindowRegistry::registerWindow(WindowName::FrmMonSuppOrd, WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmMonSuppOrd; });
    // Not to be confused with FrmWorkerSalaryRpt above: the two are separate entries, this one a
    // Child and that one TopLevel.
    WindowRegistry::registerWindow(WindowName::FrmWorkerSalary, WindowRegistry::Placement::Child,
                                   [] { return new payroll::FrmWorkerSalary; });
    // The search window stands on its own like the report windows, while the customer and supplier
    // forms after it are Child windows.
    WindowRegistry::registerWindow(WindowName::FrmSearch, WindowRegistry::Placement::TopLevel,
                                   [] { return new reports::FrmSearch; });
    WindowRegistry::registerWindow(WindowName::FrmCustOrder, WindowRegistry::Placement::Child,
                                   [] { return new customer::FrmCustOrder; });
    WindowRegistry::registerWindow(WindowName::FrmCustIn, WindowRegistry::Placement::Child,
                                   [] { return new customer::FrmCustIn; });
    WindowRegistry::registerWindow(WindowName::FrmSuppOrder, WindowRegistry::Placement::Child,
                                   [] { return new supplier::FrmSuppOrder; });
    WindowRegistry::registerWindow(WindowName::FrmSuppInv, WindowRegistry::Placement::Child,
                                   [] { return new supplier::FrmSuppInv; });
}

// Qt turns to a substitute when it cannot find the family asked for. This has to run before
// windows are built, because a QFont that has already been resolved keeps the font it found.
void installFontSubstitutions()
{
    // Liberation Sans has the same character widths as Arial, so text laid out for Arial keeps its
    // line lengths.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    // The table is looked up by family name, so this name and the longer one below each need their
    // own entry.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"));
    // Z003 is a chancery italic like Monotype Corsiva, so decorative text keeps its character.
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
    // Both are geometric sans-serif faces with round, wide letters.
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
    // DejaVu Sans is about as wide as Verdana; Liberation Sans would set the same text narrower.
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

} // namespace app
