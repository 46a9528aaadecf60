#pragma once

#include <QDateTimeEdit>

namespace platform {

// A date picker: shows the day, holds the date together with its time of day.
class DatePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    QDateTime value() const { return dateTime(); }
    void setValue(const QDateTime &value) { setDateTime(value); }
};

} // namespace platform
