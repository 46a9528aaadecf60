#include "reports/engine/ReportDocument.h"

#include "core/storage/Text.h"

#include <QFontMetricsF>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <deque>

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
    // "0" is plain, "-0" is not.
    const bool zero = std::all_of(value.begin() + wholeStart, value.end(), [](QChar c) {
        return c == QLatin1Char('0') || c == QLatin1Char('.');
    });
    if (zero)
        return wholeStart == 0;
    return !core::tooLargeNumber(value);
}

// Measures texts as a printer draws them: at a fine resolution, in inches. The metrics
// of each font are made once (a report uses a handful of fonts over many fields).
class InchMetrics
{
public:
    InchMetrics() : m_device(1, 1, QImage::Format_Mono)
    {
        m_device.setDotsPerMeterX(qRound(kDpi / 0.0254));
        m_device.setDotsPerMeterY(qRound(kDpi / 0.0254));
    }
    // The text cut to the width with "…" at its end, or the text itself when it fits
    // (on one line, as it is drawn).
    QString fitted(const QString &text, const QFont &font, double width)
    {
        const QFontMetricsF &metrics = metricsOf(font);
        const double room = width * kDpi;
        // Even at the font's widest character the text fits: nothing to measure.
        if (text.size() * metrics.maxWidth() <= room)
            return text;
        QString line = text;
        line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        if (metrics.horizontalAdvance(line) <= room)
            return text;
        return metrics.elidedText(line, Qt::ElideRight, room);
    }

private:
    const QFontMetricsF &metricsOf(const QFont &font)
    {
        for (const auto &[known, metrics] : m_metrics)
            if (known == font)
                return metrics;
        m_metrics.emplace_back(font, QFontMetricsF(font, &m_device));
        return m_metrics.back().second;
    }

    static constexpr double kDpi = 1200;
    QImage m_device;
    std::deque<std::pair<QFont, QFontMetricsF>> m_metrics;
};

// The height of a text item's box: its own, or one line of its font.
double boxHeight(const LayoutItem &item)
{
    return item.height > 0 ? item.height : item.font.pointSizeF() * 1.2 / 72;
}

// Where a field's text must end: at the left edge of the nearest item to its right on
// the same line, else at its own box's right edge, else at the right margin of the page.
double fieldRight(const LayoutSection &section, const LayoutItem &field, double bodyWidth)
{
    double right = field.width > 0 ? field.left + field.width : bodyWidth;
    const double top = field.top, bottom = field.top + boxHeight(field);
    for (const LayoutItem &other : section.items) {
        if (&other == &field || other.kind == LayoutItem::Kind::Rule || other.left <= field.left)
            continue;
        const double otherBottom =
            other.kind == LayoutItem::Kind::Picture ? other.top + other.height
                                                    : other.top + boxHeight(other);
        if (other.top < bottom && top < otherBottom)
            right = std::min(right, other.left);
    }
    return right;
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
        double shownWidth = width;
        if (item.kind == LayoutItem::Kind::Field) {
            // A field never runs over the item after it.
            thread_local InchMetrics metrics;
            // A field without a box of its own may run to the right margin (a layout
            // narrower than the page leaves that room free).
            const double pageBody =
                std::max(layout.bodyWidth, m_paperSize.width() - 2 * layout.margin);
            shownWidth = fieldRight(items, item, pageBody) - item.left;
            out.text = metrics.fitted(out.text, out.font, shownWidth);
        }
        out.rect = QRectF(left + item.left, top, shownWidth, boxHeight(item));
        page.items.append(out);
    }
}

} // namespace reports
