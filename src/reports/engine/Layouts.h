#pragma once

#include "reports/engine/ReportLayout.h"

#include <QStringList>

// The program's nine printed documents.
namespace reports {

ReportLayout DataReport6();  // customer order (Command5)
ReportLayout DataReport7();  // customer invoice (Command9)
ReportLayout DataReport5();  // supplier order (Command7)
ReportLayout DataReport1();  // supplier invoice (Command10)
ReportLayout DataReport13(); // pay slip (Command21)
ReportLayout DataReport4();  // a worker's salary rows for a month name (Command13)
ReportLayout DataReport9();  // customer invoices of a month (Command16)
ReportLayout DataReport14(); // menu card (Command22_Grouping)
ReportLayout DataReport15(); // supplier orders of a month (Command25)

// Every layout's name.
QStringList layoutNames();
// The layout of that name; a layout without name or command when there is none.
ReportLayout layoutNamed(const QString &name);

// The resource of the letterhead's logo.
QString logoResource();

} // namespace reports
