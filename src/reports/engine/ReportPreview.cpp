/*
 * Shows one page of a paginated report at a time and lets the user page, zoom and print. The
 * constructor builds and connects the controls; paging and zooming then go through showPage() and
 * setZoom(), which change m_page or m_zoom and call refresh() to redraw the page and update the
 * label and buttons. Printing takes a separate path: printWithDialog() sets up a printer and
 * print() passes it the document, so neither the page shown nor the zoom affects the output.
 */
#include "reports/engine/ReportPreview.h"

#include "platform/MessageBox.h"
#include "platform/WindowTracker.h"
#include "reports/engine/ReportRenderer.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

namespace reports {

namespace {
constexpr double kScreenDpi = 96;
// Must contain 100, which the constructor looks up to match the starting m_zoom of 1.0.
const QList<int> kZoomPercents = {50, 75, 100, 125, 150, 200};

QPushButton *toolButton(const QString &text, const QString &name, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}
} // namespace

ReportPreview::ReportPreview(const ReportDocument &document) : m_document(document)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(document.name());
    setWindowTitle(document.name());

    m_first = toolButton(tr("|<"), QStringLiteral("firstPage"), this);
    m_previous = toolButton(tr("<"), QStringLiteral("previousPage"), this);
    m_next = toolButton(tr(">"), QStringLiteral("nextPage"), this);
    m_last = toolButton(tr(">|"), QStringLiteral("lastPage"), this);
    m_first->setToolTip(tr("First page"));
    m_previous->setToolTip(tr("Previous page (Page Up)"));
    m_next->setToolTip(tr("Next page (Page Down)"));
    m_last->setToolTip(tr("Last page"));
    m_pageNumber = new QLabel(this);
    m_pageNumber->setObjectName(QStringLiteral("pageNumber"));
    m_zoomBox = new QComboBox(this);
    m_zoomBox->setObjectName(QStringLiteral("zoom"));
    for (int percent : kZoomPercents)
        m_zoomBox->addItem(QStringLiteral("%1%").arg(percent), percent / 100.0);
    m_zoomBox->setCurrentIndex(int(kZoomPercents.indexOf(100)));
    m_print = toolButton(tr("&Print..."), QStringLiteral("print"), this);
    m_print->setToolTip(tr("Print the report, or save it as a PDF file (Ctrl+P)"));

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_first);
    bar->addWidget(m_previous);
    bar->addWidget(m_pageNumber);
    bar->addWidget(m_next);
    bar->addWidget(m_last);
    bar->addSpacing(16);
    bar->addWidget(new QLabel(tr("Zoom"), this));
    bar->addWidget(m_zoomBox);
    bar->addStretch();
    bar->addWidget(m_print);

    // Has no parent here because setWidget() below hands it to the scroll area, which then owns
    // it.
    m_pageView = new QLabel;
    m_pageView->setObjectName(QStringLiteral("pageView"));
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_pageView);
    m_scroll->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_scroll->setBackgroundRole(QPalette::Dark);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(m_scroll, 1);

    connect(m_first, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(m_previous, &QPushButton::clicked, this, [this] { showPage(m_page - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showPage(m_page + 1); });
    connect(m_last, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    // activated fires only when the user picks an entry, so the setCurrentIndex() call in
    // setZoom() does not come back here.
    connect(m_zoomBox, &QComboBox::activated, this,
            [this](int index) { setZoom(m_zoomBox->itemData(index).toDouble()); });
    connect(m_print, &QPushButton::clicked, this, &ReportPreview::printWithDialog);
    connect(new QShortcut(QKeySequence::MoveToPreviousPage, this), &QShortcut::activated, this,
            [this] { showPage(m_page - 1); });
    connect(new QShortcut(QKeySequence::MoveToNextPage, this), &QShortcut::activated, this,
            [this] { showPage(m_page + 1); });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this,
            &ReportPreview::printWithDialog);

    // A page's width in full, and as much of its height as the screen allows.
    QSize size(qRound(m_document.paperSize().width() * kScreenDpi) + 60, 900);
    // An A4 page 8.27 inches wide gives 794 + 60 = 854 pixels; both sides are then capped at 90%
    // of the screen's free area, if there is a screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.9);
    resize(size);

    // Previews stay open when the other windows are closed together.
    platform::WindowTracker::track(this, false);
    // Draws the first page directly: m_page is already 0, so showPage(0) would return without
    // drawing.
    refresh();
}

void ReportPreview::showPage(int page)
{
    // Lets callers pass m_page - 1 or m_page + 1 unchecked: with 5 pages, -1 becomes 0 and 5
    // becomes 4. The inner max keeps the bounds in order, as std::clamp needs, for a document
    // without pages.
    const int bounded = std::clamp(page, 0, std::max(0, pageCount() - 1));
    if (bounded == m_page)
        return;
    m_page = bounded;
    refresh();
    // Another page is shown from its top.
    m_scroll->verticalScrollBar()->setValue(0);
}

void ReportPreview::setZoom(double zoom)
{
    if (zoom <= 0 || zoom == m_zoom)
        return;
    m_zoom = zoom;
    // Keeps the box in step when the zoom is set from code; its entries hold percent / 100.0, so
    // 1.25 finds 125%.
    const int index = m_zoomBox->findData(zoom);
    if (index >= 0)
        m_zoomBox->setCurrentIndex(index);
    refresh();
}

void ReportPreview::refresh()
{
    m_pageNumber->setText(tr("Page %1 of %2").arg(m_page + 1).arg(pageCount()));
    // A paging button that greys out while it has the focus hands it to the page view
    // (not to the next control, the zoom box, where Down would change the zoom).
    const QWidget *focus = focusWidget();
    // Worked out before the buttons change, because Qt moves the focus away from a control as it
    // is disabled.
    const bool pagingFocused = focus && (focus == m_first || focus == m_previous ||
                                         focus == m_next || focus == m_last);
    m_first->setEnabled(m_page > 0);
    m_previous->setEnabled(m_page > 0);
    m_next->setEnabled(m_page + 1 < pageCount());
    m_last->setEnabled(m_page + 1 < pageCount());
    if (pagingFocused && !focus->isEnabled())
        m_scroll->setFocus(Qt::OtherFocusReason);
    // At a zoom of 1.5 the page is drawn anew at 144 dots per inch, not stretched from a smaller
    // picture, so text stays sharp.
    m_pageView->setPixmap(QPixmap::fromImage(renderPage(m_document, m_page, kScreenDpi * m_zoom)));
    // The scroll area does not resize its widget here, so the label must take the new picture's
    // size for the scroll range to follow the zoom.
    m_pageView->adjustSize();
}

bool ReportPreview::print(QPrinter &printer) const
{
    printer.setDocName(m_document.name());
    return printDocument(printer, m_document);
}

void ReportPreview::printWithDialog()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setDocName(m_document.name());
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Print %1").arg(m_document.name()));
    // The dialog counts pages from 1 and keeps the chosen range within the document;
    // printDocument() reads that range back from the printer.
    dialog.setMinMax(1, std::max(1, pageCount()));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!print(printer))
        platform::msgBox(tr("The report could not be printed."), platform::MsgButtons::Ok,
                         platform::MsgIcon::Critical);
}

} // namespace reports
