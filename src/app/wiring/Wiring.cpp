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
#include "supplier/FrmSuppInv.h"
#include "supplier/FrmSuppOrder.h"

#include <QFont>

namespace app {

void registerAllWindows()
{
    using core::WindowRegistry;
    namespace WindowName = core::WindowName;
    WindowRegistry::clear();
    WindowRegistry::registerWindow(WindowName::frmAbout, WindowRegistry::Placement::TopLevel,
                                   [] { return new core::frmAbout; });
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
    WindowRegistry::registerWindow(WindowName::FrmCustOrder, WindowRegistry::Placement::Child,
                                   [] { return new customer::FrmCustOrder; });
    WindowRegistry::registerWindow(WindowName::FrmCustIn, WindowRegistry::Placement::Child,
                                   [] { return new customer::FrmCustIn; });
    WindowRegistry::registerWindow(WindowName::FrmSuppOrder, WindowRegistry::Placement::Child,
                                   [] { return new supplier::FrmSuppOrder; });
    WindowRegistry::registerWindow(WindowName::FrmSuppInv, WindowRegistry::Placement::Child,
                                   [] { return new supplier::FrmSuppInv; });
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"),
                              QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("Z003"));
    QFont::insertSubstitution(QStringLiteral("Century Gothic"), QStringLiteral("URW Gothic"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

} // namespace app
