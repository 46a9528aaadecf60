#pragma once

#include "reports/engine/ReportLayout.h"
#include "reports/engine/RowSet.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>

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

// The items of one page, in the order they were placed.
struct ReportPage {
    QList<PageItem> items;

    // The texts of the page's labels and fields.
    QStringList texts() const;
};

// The sections of a layout, as the pages place them.
enum class SectionKind : quint8 {
    ReportHeader,
    PageHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    PageFooter,
    ReportFooter,
};

// A section placed on a page: where, and which row feeds its fields.
struct PlacedSection {
    SectionKind kind = SectionKind::Detail;
    qint32 rowSet = -1; // -1: the command's rows; i: the child rows of its row i
    qint32 row = -1;    // -1: no row
    double top = 0;     // inches from the paper's top edge
};

// A paginated report: what the preview shows and what goes to the printer. It holds
// its own copy of the layout and of the rows, so releasing the report data does not
// touch it; a page's items are made when the page is asked for.
class ReportDocument
{
public:
    ReportDocument() = default;
    ReportDocument(const ReportLayout &layout, const ReportData &data, const QSizeF &paperSize);

    const QString &name() const { return m_layout->name; }
    QSizeF paperSize() const { return m_paperSize; }
    int pageCount() const { return int(m_pages.size()); }
    // The items of a page, counted from 0; "%p" shows the page's number.
    ReportPage page(int index) const;

    // Building (paginate()): a new page, and a section placed on the last page.
    void appendPage(qsizetype expectedSections);
    void place(const PlacedSection &section) { m_pages.last().append(section); }
    const ReportLayout &layout() const { return *m_layout; }

private:
    struct Binding {
        SectionKind kind;
        qint32 rowSet;
        QList<int> columns;
    };
    using Bindings = QList<Binding>;

    const LayoutSection &section(SectionKind kind) const;
    QList<int> columns(const PlacedSection &placed, const RowSet &rows, Bindings &bindings) const;
    void resolve(const PlacedSection &placed, int pageNumber, Bindings &bindings,
                 ReportPage &page) const;

    std::shared_ptr<const ReportLayout> m_layout = std::make_shared<const ReportLayout>();
    ReportData m_data;
    QSizeF m_paperSize;
    QList<QList<PlacedSection>> m_pages;
};

// The text a field shows for a value of its column.
QString shownValue(const QString &value, LayoutItem::Shown shown);

} // namespace reports
