#include "reports/engine/ReportDocument.h"

namespace reports {

QStringList ReportPage::texts() const
{
    QStringList list;
    for (const PageItem &item : items)
        if (item.kind == LayoutItem::Kind::Label || item.kind == LayoutItem::Kind::Field)
            list << item.text;
    return list;
}

} // namespace reports
