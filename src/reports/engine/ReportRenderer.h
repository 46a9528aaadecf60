#pragma once

#include "reports/engine/ReportDocument.h"
#include "reports/engine/RowSet.h"

#include <QImage>

class QPagedPaintDevice;
class QPainter;

namespace reports {

// A4 portrait, in inches.
QSizeF a4PaperSize();

// Lays a report's data out on A4 pages: the report header once, the page header and
// page footer on every page, the group sections around each parent row's detail
// rows, a new page after a group footer that asks for one (not after the last
// group), the report footer at the end. Linear in the number of rows.
ReportDocument paginate(const ReportLayout &layout, const ReportData &data);

// Draws a page; the painter's origin is the paper's top-left corner, its device's
// resolution gives the scale.
void paintPage(QPainter &painter, const ReportPage &page);

// A page as a picture at the given resolution (dots per inch), on white paper.
QImage renderPage(const ReportDocument &document, int page, double dpi);

// Prints the document's pages on a printer or PDF writer (A4 portrait, the whole
// paper as the drawing area); a printer's page range is honoured. False when the
// device cannot be painted on (for example an output file that cannot be written).
bool printDocument(QPagedPaintDevice &device, const ReportDocument &document);

} // namespace reports
