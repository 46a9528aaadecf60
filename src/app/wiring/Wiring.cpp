#include "app/wiring/Wiring.h"

#include "core/WindowRegistry.h"
#include "core/frmAbout.h"
#include "masters/FrmSupplier.h"

#include <QFont>

namespace app {

void registerAllWindows()
{
    using core::WindowRegistry;
    WindowRegistry::clear();
    // Each window registers here as it is built:
    // WindowRegistry::registerWindow("FrmSupplier", WindowRegistry::Placement::Child,
    //                                [] { return new masters::FrmSupplier; });
    WindowRegistry::registerWindow("frmAbout", WindowRegistry::Placement::TopLevel,
                                   [] { return new core::frmAbout; });
    WindowRegistry::registerWindow("FrmSupplier", WindowRegistry::Placement::Child,
                                   [] { return new masters::FrmSupplier; });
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
