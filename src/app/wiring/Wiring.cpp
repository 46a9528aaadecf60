#include "app/wiring/Wiring.h"

#include "core/WindowRegistry.h"
#include "core/frmAbout.h"
#include "masters/FrmCustomer.h"
#include "masters/FrmMenu.h"
#include "masters/FrmMenuCatgory.h"
#include "masters/FrmRawMaterialDet.h"
#include "masters/FrmSupplier.h"
#include "masters/FrmWorkType.h"
#include "masters/FrmWorkerDetails.h"

#include <QFont>

namespace app {

void registerAllWindows()
{
    using core::WindowRegistry;
    WindowRegistry::clear();
    WindowRegistry::registerWindow("frmAbout", WindowRegistry::Placement::TopLevel,
                                   [] { return new core::frmAbout; });
    WindowRegistry::registerWindow("FrmSupplier", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmSupplier; });
    WindowRegistry::registerWindow("FrmWorkType", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmWorkType; });
    WindowRegistry::registerWindow("FrmWorkerDetails", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmWorkerDetails; });
    WindowRegistry::registerWindow("FrmCustomer", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmCustomer; });
    WindowRegistry::registerWindow("FrmRawMaterialDet", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmRawMaterialDet; });
    WindowRegistry::registerWindow("FrmMenuCatgory", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmMenuCatgory; });
    WindowRegistry::registerWindow("FrmMenu", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmMenu; });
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
