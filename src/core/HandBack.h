#pragma once

#include <QString>

namespace core {

// A salary row as the search window hands it back, every value as text. The worker's
// number tells apart workers of one name; the receiver chooses its worker by it.
struct SalaryRecord {
    QString salaryId;
    QString workerName;
    QString workingDays;
    QString totalPay;
    QString month;
    QString year;
    QString workerId;
};

// Implemented by the order and invoice windows: the search window hands back the
// number of the row the user chose.
class RecordNumberReceiver
{
public:
    virtual ~RecordNumberReceiver() = default;
    virtual void receiveRecordNumber(const QString &number) = 0;
};

// Implemented by the salary window: the search window hands back the chosen salary row.
class SalaryReceiver
{
public:
    virtual ~SalaryReceiver() = default;
    virtual void receiveSalary(const SalaryRecord &record) = 0;
};

} // namespace core
