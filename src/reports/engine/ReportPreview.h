#pragma once

#include "reports/engine/ReportDocument.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QPrinter;
class QPushButton;
class QScrollArea;

namespace reports {

// The preview of a report: a window of its own, captioned with the layout's name,
// in which the user pages through the document, zooms and prints it. It keeps the
// pages it was given and is deleted when closed.
class ReportPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ReportPreview(const ReportDocument &document);

    const ReportDocument &document() const { return m_document; }
    int pageCount() const { return m_document.pageCount(); }
    // The page shown, counted from 0.
    int currentPage() const { return m_page; }
    void showPage(int page);
    // 1.0 shows the page at its real size on a 96 dpi screen.
    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    // Prints every page (or the printer's page range) on an already set-up printer.
    bool print(QPrinter &printer) const;

public slots:
    // Asks for the printer (or a PDF file) in the print dialog, then prints.
    void printWithDialog();

private:
    void refresh();

    ReportDocument m_document;
    int m_page = 0;
    double m_zoom = 1.0;
    QPushButton *m_first;
    QPushButton *m_previous;
    QPushButton *m_next;
    QPushButton *m_last;
    QLabel *m_pageNumber;
    QComboBox *m_zoomBox;
    QPushButton *m_print;
    QScrollArea *m_scroll;
    QLabel *m_pageView;
};

} // namespace reports
