#pragma once

#include "reports/engine/ReportLayout.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace reports {

// One thing drawn on a page, placed in inches from the paper's top-left corner.
struct PageItem {
    LayoutItem::Kind kind = LayoutItem::Kind::Label;
    QRectF rect;  // a rule is a rect of no height
    QString text; // the text shown (labels and fields); a picture's resource
    QFont font;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
};

struct ReportPage {
    QList<PageItem> items;

    // The texts of the page's labels and fields, in the order they were placed.
    QStringList texts() const;
};

// A paginated report: what the preview shows and what goes to the printer. It holds
// its own copy of everything it shows.
struct ReportDocument {
    QString name;     // the layout's name
    QSizeF paperSize; // inches
    QList<ReportPage> pages;
};

} // namespace reports
