#include "reports/engine/ReportRenderer.h"

#include "core/Text.h"

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace reports {

namespace {

// Sections are placed while they fit above the page footer; the slack absorbs the
// rounding of summed heights.
constexpr double kSlack = 1e-9;

// The column of each item of a section in a row set (-1 for items that are not fields).
QList<int> bindColumns(const LayoutSection &section, const RowSet &rows)
{
    QList<int> columns;
    columns.reserve(section.items.size());
    for (const LayoutItem &item : section.items)
        columns << (item.kind == LayoutItem::Kind::Field ? rows.columnIndex(item.text) : -1);
    return columns;
}

class Paginator
{
public:
    Paginator(const ReportLayout &layout, ReportDocument &document)
        : m_layout(layout), m_document(document),
          m_footerTop(document.paperSize.height() - 2 * layout.margin - layout.pageFooter.height)
    {
    }

    void run(const ReportData &data)
    {
        startPage(true);
        if (m_layout.grouped && data.hasChildren) {
            const QList<int> headerColumns = bindColumns(m_layout.groupHeader, data.rows);
            const QList<int> footerColumns = bindColumns(m_layout.groupFooter, data.rows);
            for (qsizetype i = 0; i < data.rows.size(); ++i) {
                const QStringList &parent = data.rows.row(i);
                place(m_layout.groupHeader, &parent, headerColumns);
                const RowSet &lines = data.children.value(i);
                const QList<int> detailColumns = bindColumns(m_layout.detail, lines);
                for (qsizetype j = 0; j < lines.size(); ++j)
                    place(m_layout.detail, &lines.row(j), detailColumns);
                place(m_layout.groupFooter, &parent, footerColumns);
                if (m_layout.groupFooter.pageBreakAfter && i + 1 < data.rows.size()) {
                    finishPage();
                    startPage(false);
                }
            }
        } else {
            const QList<int> detailColumns = bindColumns(m_layout.detail, data.rows);
            for (qsizetype i = 0; i < data.rows.size(); ++i)
                place(m_layout.detail, &data.rows.row(i), detailColumns);
        }
        place(m_layout.reportFooter, nullptr, {});
        finishPage();
    }

private:
    void startPage(bool first)
    {
        m_document.pages.append(ReportPage());
        m_y = 0;
        if (first)
            put(m_layout.reportHeader, nullptr, {});
        put(m_layout.pageHeader, nullptr, {});
        m_bodyStarted = false;
    }

    void finishPage()
    {
        m_y = m_footerTop;
        put(m_layout.pageFooter, nullptr, {});
    }

    // Places a section, on a new page when it does not fit above the page footer.
    void place(const LayoutSection &section, const QStringList *row, const QList<int> &columns)
    {
        if (m_bodyStarted && m_y + section.height > m_footerTop + kSlack) {
            finishPage();
            startPage(false);
        }
        put(section, row, columns);
        m_bodyStarted = true;
    }

    void put(const LayoutSection &section, const QStringList *row, const QList<int> &columns)
    {
        ReportPage &page = m_document.pages.last();
        const double left = m_layout.margin;
        const double top = m_layout.margin + m_y;
        for (qsizetype i = 0; i < section.items.size(); ++i) {
            const LayoutItem &item = section.items.at(i);
            PageItem out;
            out.kind = item.kind;
            out.color = item.color;
            const double width = item.width > 0 ? item.width : m_layout.bodyWidth - item.left;
            switch (item.kind) {
            case LayoutItem::Kind::Label:
                out.text = item.text;
                if (out.text.contains(QLatin1String("%p")))
                    out.text.replace(QLatin1String("%p"), QString::number(m_document.pages.size()));
                break;
            case LayoutItem::Kind::Field: {
                const int column = columns.value(i, -1);
                if (row && column >= 0)
                    out.text = shownValue(row->value(column), item.shown);
                break;
            }
            case LayoutItem::Kind::Rule:
                out.rect = QRectF(left + item.left, top + item.top, width, 0);
                page.items.append(out);
                continue;
            case LayoutItem::Kind::Picture:
                out.text = item.text;
                break;
            }
            out.font = item.font;
            out.alignment = item.alignment;
            // A text box without a height is one line of its font.
            const double height = item.height > 0 ? item.height : item.font.pointSizeF() * 1.2 / 72;
            out.rect = QRectF(left + item.left, top + item.top, width, height);
            page.items.append(out);
        }
        m_y += section.height;
    }

    const ReportLayout &m_layout;
    ReportDocument &m_document;
    const double m_footerTop; // below the top margin
    double m_y = 0;           // below the top margin
    bool m_bodyStarted = false;
};

const QImage &picture(const QString &resource)
{
    static QHash<QString, QImage> cache;
    auto found = cache.find(resource);
    if (found == cache.end())
        found = cache.insert(resource, QImage(resource));
    return found.value();
}

} // namespace

QSizeF a4PaperSize() { return QPageSize(QPageSize::A4).size(QPageSize::Inch); }

QString shownValue(const QString &value, LayoutItem::Shown shown)
{
    switch (shown) {
    case LayoutItem::Shown::AsGiven:
        break;
    case LayoutItem::Shown::Number: {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok && std::isfinite(number))
            return core::plainNumber(number);
        break;
    }
    case LayoutItem::Shown::Date: {
        const QDateTime date = core::parseStoredDate(value);
        if (date.isValid())
            return core::generalDate(date);
        break;
    }
    }
    return value;
}

ReportDocument paginate(const ReportLayout &layout, const ReportData &data)
{
    ReportDocument document;
    document.name = layout.name;
    document.paperSize = a4PaperSize();
    Paginator(layout, document).run(data);
    return document;
}

void paintPage(QPainter &painter, const ReportPage &page)
{
    const double dpiX = painter.device()->logicalDpiX();
    const double dpiY = painter.device()->logicalDpiY();
    const auto scaled = [&](const QRectF &r) {
        return QRectF(r.left() * dpiX, r.top() * dpiY, r.width() * dpiX, r.height() * dpiY);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PageItem &item : page.items) {
        const QRectF rect = scaled(item.rect);
        switch (item.kind) {
        case LayoutItem::Kind::Label:
        case LayoutItem::Kind::Field:
            painter.setFont(item.font);
            painter.setPen(item.color);
            painter.drawText(rect, int(item.alignment | Qt::AlignTop) | Qt::TextSingleLine |
                                       Qt::TextDontClip,
                             item.text);
            break;
        case LayoutItem::Kind::Rule:
            // A thin line: about a hundredth of an inch.
            painter.setPen(QPen(item.color, std::max(1.0, dpiY / 100)));
            painter.drawLine(rect.topLeft(), rect.topRight());
            break;
        case LayoutItem::Kind::Picture:
            painter.drawImage(rect, picture(item.text));
            break;
        }
    }
    painter.restore();
}

QImage renderPage(const ReportDocument &document, int page, double dpi)
{
    const QSize size(qRound(document.paperSize.width() * dpi),
                     qRound(document.paperSize.height() * dpi));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    if (page >= 0 && page < document.pages.size()) {
        QPainter painter(&image);
        paintPage(painter, document.pages.at(page));
    }
    return image;
}

bool printDocument(QPagedPaintDevice &device, const ReportDocument &document)
{
    int first = 1;
    int last = int(document.pages.size());
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        printer->setFullPage(true);
        if (printer->fromPage() > 0) {
            first = std::max(first, printer->fromPage());
            last = std::min(last, printer->toPage() > 0 ? printer->toPage() : last);
        }
    }
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        if (page > first)
            device.newPage();
        paintPage(painter, document.pages.at(page - 1));
    }
    return painter.end();
}

} // namespace reports
