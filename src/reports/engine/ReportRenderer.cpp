/*
 * Turns report data into pages in two steps. paginate() runs a Paginator over the rows, which
 * records in the document where sections go and which row feeds them. Afterwards renderPage() and
 * printDocument() ask the document for the items of a page and draw them with paintPage(), so
 * screen and printer share the same drawing code. Positions stay in inches until paintPage()
 * multiplies them by the resolution of its device.
 */
#include "reports/engine/ReportRenderer.h"

#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinter>

namespace reports {

namespace {

// Sections are placed while they fit above the page footer; the slack absorbs the
// rounding of summed heights.
constexpr double kSlack = 1e-9;

// Places the sections on pages; only positions are worked out here, the items of a
// page are made when it is shown or printed.
class Paginator
{
public:
    // m_layout belongs to the document and is valid as long as the document is. m_footerTop is the
    // body's height: on A4, 11.69 inches high, with margins of 1 and a footer of 0.5, it is 9.19.
    explicit Paginator(ReportDocument &document)
        : m_document(document), m_layout(document.layout()),
          m_footerTop(document.paperSize().height() - 2 * m_layout.margin -
                      m_layout.pageFooter.height)
    {
    }

    void run(const ReportData &data)
    {
        startPage(true);
        // A grouped layout whose data has no child rows falls back to plain detail lines.
        if (m_layout.grouped && data.hasChildren) {
            for (qint32 i = 0; i < data.rows.size(); ++i) {
                place(SectionKind::GroupHeader, m_layout.groupHeader, -1, i);
                // A row without an entry in children still gets its group header and footer, with
                // no detail lines between.
                const qint32 lines =
                    i < data.children.size() ? qint32(data.children.at(i).size()) : 0;
                for (qint32 j = 0; j < lines; ++j)
                    place(SectionKind::Detail, m_layout.detail, i, j);
                place(SectionKind::GroupFooter, m_layout.groupFooter, -1, i);
                if (m_layout.groupFooter.pageBreakAfter && i + 1 < data.rows.size()) {
                    finishPage();
                    startPage(false);
                }
            }
        } else {
            for (qint32 i = 0; i < data.rows.size(); ++i)
                place(SectionKind::Detail, m_layout.detail, -1, i);
        }
        place(SectionKind::ReportFooter, m_layout.reportFooter, -1, -1);
        finishPage();
    }

private:
    void startPage(bool first)
    {
        m_document.appendPage(m_sectionsOnLastPage + 2);
        m_sectionsOnLastPage = 0;
        m_y = 0;
        if (first)
            put(SectionKind::ReportHeader, m_layout.reportHeader, -1, -1);
        put(SectionKind::PageHeader, m_layout.pageHeader, -1, -1);
        m_bodyStarted = false;
    }

    void finishPage()
    {
        // Pins the footer to the bottom of the page however little the body holds; a following
        // startPage() resets m_y.
        m_y = m_footerTop;
        put(SectionKind::PageFooter, m_layout.pageFooter, -1, -1);
    }

    // Places a section, on a new page when it does not fit above the page footer.
    void place(SectionKind kind, const LayoutSection &section, qint32 rowSet, qint32 row)
    {
        // With m_footerTop at 9.19, a section 0.25 high at m_y 9.0 would end at 9.25 and so opens
        // a new page. The first section after the headers stays whatever its height, since moving
        // it would leave a page with no body.
        if (m_bodyStarted && m_y + section.height > m_footerTop + kSlack) {
            finishPage();
            startPage(false);
        }
        put(kind, section, rowSet, row);
        m_bodyStarted = true;
    }

    // Empty sections keep their height but need no place on the page.
    void put(SectionKind kind, const LayoutSection &section, qint32 rowSet, qint32 row)
    {
        if (!section.items.isEmpty()) {
            // m_y counts from the top margin, the stored position from the paper's edge.
            m_document.place({kind, rowSet, row, m_layout.margin + m_y});
            ++m_sectionsOnLastPage;
        }
        m_y += section.height;
    }

    ReportDocument &m_document;
    const ReportLayout &m_layout;
    const double m_footerTop; // below the top margin
    double m_y = 0;           // below the top margin
    bool m_bodyStarted = false;
    qsizetype m_sectionsOnLastPage = 0;
};

// Loads each picture once, a failed load included: its null image stays in the cache and draws
// nothing. The reference may go stale at the next insertion, so use it before asking for another
// picture.
const QImage &picture(const QString &resource)
{
    static QHash<QString, QImage> cache;
    auto found = cache.find(resource);
    if (found == cache.end())
        found = cache.insert(resource, QImage(resource));
    return found.value();
}

} // namespace

QSizeF a4PaperSize()
{
    return QPageSize(QPageSize::A4).size(QPageSize::Inch);
}

ReportDocument paginate(const ReportLayout &layout, const ReportData &data)
{
    ReportDocument document(layout, data, a4PaperSize());
    Paginator(document).run(data);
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
            painter.drawText(
                rect, int(item.alignment | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                item.text);
            break;
        case LayoutItem::Kind::Rule:
            // A thin line, about a hundredth of an inch, drawn crisp.
            painter.setRenderHint(QPainter::Antialiasing, false);
            // At 600 dpi the line is 6 dots wide; at 96 dpi the result, 0.96, is raised to 1.
            painter.setPen(QPen(item.color, std::max(1.0, dpiY / 100)));
            painter.drawLine(rect.topLeft(), rect.topRight());
            painter.setRenderHint(QPainter::Antialiasing);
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
    const QSize size(qRound(document.paperSize().width() * dpi),
                     qRound(document.paperSize().height() * dpi));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // paintPage() takes its scale from the image, so the resolution must be set before painting.
    // 96 dpi becomes 3780 dots per meter, which reads back as 96; fonts sized in points follow it
    // too.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // A page index out of range gives an empty white sheet.
    if (page >= 0 && page < document.pageCount()) {
        QPainter painter(&image);
        paintPage(painter, document.page(page));
    }
    return image;
}

bool printDocument(QPagedPaintDevice &device, const ReportDocument &document)
{
    int first = 1;
    int last = document.pageCount();
    if (auto *printer = dynamic_cast<QPrinter *>(&device)) {
        printer->setFullPage(true);
        // fromPage() is 0 when no range was set. For 5 pages, a range of 2 to 9 prints 2 to 5.
        if (printer->fromPage() > 0) {
            first = std::max(first, printer->fromPage());
            last = std::min(last, printer->toPage() > 0 ? printer->toPage() : last);
        }
    }
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
    QPainter painter;
    // Opens the first page itself, so newPage() is called only from the second one on.
    if (!painter.begin(&device))
        return false;
    for (int page = first; page <= last; ++page) {
        // A device that cannot start another page (a full disk, a printer gone) fails the print.
        if (page > first && !device.newPage()) {
            painter.end();
            return false;
        }
        paintPage(painter, document.page(page - 1));
    }
    return painter.end();
}

} // namespace reports
