#include "reports/engine/ReportDocument.h"

#include "core/storage/Text.h"

#include <cmath>

namespace reports {

namespace {

// A number already in the form plainNumber gives it: an optional minus sign, a whole
// part without leading zeros, an optional decimal part not ending in 0, at most 15
// significant digits, and not "-0".
bool isPlainNumber(const QString &value)
{
    const qsizetype n = value.size();
    qsizetype i = value.startsWith(QLatin1Char('-')) ? 1 : 0;
    const qsizetype wholeStart = i;
    const auto digit = [&](qsizetype at) {
        return at < n && value.at(at) >= QLatin1Char('0') && value.at(at) <= QLatin1Char('9');
    };
    while (digit(i))
        ++i;
    const qsizetype wholeEnd = i;
    if (wholeEnd == wholeStart ||
        (value.at(wholeStart) == QLatin1Char('0') && wholeEnd > wholeStart + 1))
        return false;
    if (i < n) {
        if (value.at(i) != QLatin1Char('.') || !digit(i + 1))
            return false;
        ++i;
        while (digit(i))
            ++i;
        if (i < n || value.at(n - 1) == QLatin1Char('0'))
            return false;
    }
    // Significant digits: from the first non-zero digit to the last one.
    qsizetype first = -1, last = -1;
    for (qsizetype k = wholeStart; k < n; ++k)
        if (value.at(k) != QLatin1Char('0') && value.at(k) != QLatin1Char('.')) {
            if (first < 0)
                first = k;
            last = k;
        }
    if (first < 0)
        return wholeStart == 0; // "0" is plain, "-0" is not
    const bool pointBetween = value.indexOf(QLatin1Char('.'), first) >= 0 &&
                              value.indexOf(QLatin1Char('.'), first) < last;
    return last - first + 1 - (pointBetween ? 1 : 0) <= 15;
}

} // namespace

QStringList ReportPage::texts() const
{
    QStringList list;
    for (const PageItem &item : items)
        if (item.kind == LayoutItem::Kind::Label || item.kind == LayoutItem::Kind::Field)
            list << item.text;
    return list;
}

QString shownValue(const QString &value, LayoutItem::Shown shown)
{
    switch (shown) {
    case LayoutItem::Shown::AsGiven:
        break;
    case LayoutItem::Shown::Number: {
        if (isPlainNumber(value))
            return value; // the common case: the data gives numbers in plain form
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number))
            return core::plainNumber(number);
        break;
    }
    case LayoutItem::Shown::Date: {
        const QString date = core::generalDateFromStored(value);
        if (!date.isEmpty())
            return date;
        break;
    }
    }
    return value;
}

ReportDocument::ReportDocument(const ReportLayout &layout, const ReportData &data,
                               const QSizeF &paperSize)
    : m_layout(std::make_shared<const ReportLayout>(layout)), m_data(data), m_paperSize(paperSize)
{
}

void ReportDocument::appendPage(qsizetype expectedSections)
{
    m_pages.append(QList<PlacedSection>());
    m_pages.last().reserve(expectedSections);
}

const LayoutSection &ReportDocument::section(SectionKind kind) const
{
    switch (kind) {
    case SectionKind::ReportHeader:
        return m_layout->reportHeader;
    case SectionKind::PageHeader:
        return m_layout->pageHeader;
    case SectionKind::GroupHeader:
        return m_layout->groupHeader;
    case SectionKind::Detail:
        break;
    case SectionKind::GroupFooter:
        return m_layout->groupFooter;
    case SectionKind::PageFooter:
        return m_layout->pageFooter;
    case SectionKind::ReportFooter:
        return m_layout->reportFooter;
    }
    return m_layout->detail;
}

ReportPage ReportDocument::page(int index) const
{
    ReportPage page;
    if (index < 0 || index >= pageCount())
        return page;
    const QList<PlacedSection> &placed = m_pages.at(index);
    qsizetype items = 0;
    for (const PlacedSection &p : placed)
        items += section(p.kind).items.size();
    page.items.reserve(items);
    Bindings bindings;
    for (const PlacedSection &p : placed)
        resolve(p, index + 1, bindings, page);
    return page;
}

// The column of each item of a section in the rows that feed it (-1 for items that
// are not fields), worked out once per page for each section and row set.
QList<int> ReportDocument::columns(const PlacedSection &placed, const RowSet &rows,
                                   Bindings &bindings) const
{
    for (const Binding &b : bindings)
        if (b.kind == placed.kind && b.rowSet == placed.rowSet)
            return b.columns;
    Binding binding{placed.kind, placed.rowSet, {}};
    for (const LayoutItem &item : section(placed.kind).items)
        binding.columns << (item.kind == LayoutItem::Kind::Field ? rows.columnIndex(item.text)
                                                                 : -1);
    bindings.append(binding);
    return binding.columns;
}

void ReportDocument::resolve(const PlacedSection &placed, int pageNumber, Bindings &bindings,
                             ReportPage &page) const
{
    const ReportLayout &layout = *m_layout;
    const LayoutSection &items = section(placed.kind);
    const RowSet *rows = nullptr;
    QList<int> columns;
    if (placed.row >= 0) {
        rows = placed.rowSet < 0 ? &m_data.rows : &m_data.children.at(placed.rowSet);
        columns = this->columns(placed, *rows, bindings);
    }
    const double left = layout.margin;
    for (qsizetype i = 0; i < items.items.size(); ++i) {
        const LayoutItem &item = items.items.at(i);
        PageItem out;
        out.kind = item.kind;
        out.color = item.color;
        const double width = item.width > 0 ? item.width : layout.bodyWidth - item.left;
        const double top = placed.top + item.top;
        if (item.kind == LayoutItem::Kind::Rule) {
            out.rect = QRectF(left + item.left, top, width, 0);
            page.items.append(out);
            continue;
        }
        if (item.kind == LayoutItem::Kind::Field) {
            const int column = columns.value(i, -1);
            if (column >= 0)
                out.text = shownValue(rows->cell(placed.row, column), item.shown);
        } else {
            out.text = item.text;
            if (item.kind == LayoutItem::Kind::Label && out.text.contains(QLatin1String("%p")))
                out.text.replace(QLatin1String("%p"), QString::number(pageNumber));
        }
        out.font = item.font;
        out.alignment = item.alignment;
        // A text box without a height is one line of its font.
        const double height = item.height > 0 ? item.height : item.font.pointSizeF() * 1.2 / 72;
        out.rect = QRectF(left + item.left, top, width, height);
        page.items.append(out);
    }
}

} // namespace reports
