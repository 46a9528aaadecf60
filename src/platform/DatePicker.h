#pragma once

#include <QDateTimeEdit>

namespace platform {

// A date picker: shows the day, holds the date together with its time of day.
// Tab and Backtab leave it (they do not walk its parts); Left and Right, and the
// separator keys, move between day, month and year; Up and Down change the part;
// a click on a part selects it, so that digits typed then change that part; entering
// it by Tab or Shift+Tab selects the day; F4 and Alt+Down open the calendar.
class DatePicker : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DatePicker(QWidget *parent = nullptr);

    QDateTime value() const { return dateTime(); }
    void setValue(const QDateTime &value) { setDateTime(value); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // Opens the calendar below the picker.
    void openCalendar();
    // Selects the part at index (clamped to the parts there are).
    void selectPart(int index);
    // The last digit typed filled its part, and the next part is selected.
    bool m_movedOn = false;
};

} // namespace platform
