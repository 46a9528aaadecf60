#include "platform/DatePicker.h"

namespace platform {

DatePicker::DatePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setTimeSpec(Qt::LocalTime);
    setDateTimeRange(QDateTime(QDate(1753, 1, 1), QTime(0, 0)),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    setDateTime(QDateTime::currentDateTime());
}

} // namespace platform
