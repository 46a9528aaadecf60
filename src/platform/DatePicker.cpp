#include "platform/DatePicker.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace platform {

DatePicker::DatePicker(QWidget *parent) : QDateTimeEdit(parent)
{
    setCalendarPopup(true);
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setTimeSpec(Qt::LocalTime);
    setDateTimeRange(QDateTime(QDate(1753, 1, 1), QTime(0, 0)),
                     QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
    setDateTime(QDateTime::currentDateTime());
    lineEdit()->installEventFilter(this);
}

void DatePicker::selectPart(int index)
{
    setCurrentSectionIndex(qBound(0, index, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void DatePicker::openCalendar()
{
    // The calendar opens as a press on the drop-down arrow opens it.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    const QPointF at =
        arrow.isValid() ? QPointF(arrow.center()) : QPointF(width() - 4, height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateTimeEdit::mousePressEvent(&press);
}

void DatePicker::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // F4 and Alt+Down open the calendar, as in a drop-down list.
    if ((event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier)) {
        m_movedOn = false;
        event->accept();
        if (!isReadOnly())
            openCalendar();
        return;
    }
    const bool plain = (event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) == 0;
    if (plain) {
        switch (event->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            m_movedOn = false;
            // The focus moves on to the next (or previous) control of the window.
            QWidget::focusNextPrevChild(event->key() == Qt::Key_Tab &&
                                        !(event->modifiers() & Qt::ShiftModifier));
            event->accept();
            return;
        case Qt::Key_Left:
            m_movedOn = false;
            selectPart(currentSectionIndex() - 1);
            event->accept();
            return;
        case Qt::Key_Right:
            m_movedOn = false;
            selectPart(currentSectionIndex() + 1);
            event->accept();
            return;
        default:
            break;
        }
        const QString text = event->text();
        if (text == QLatin1String("/") || text == QLatin1String("-") ||
            text == QLatin1String(".") || text == QLatin1String(" ")) {
            // On to the next part, unless the digits just typed have filled the part
            // and moved on already.
            if (!m_movedOn)
                selectPart(currentSectionIndex() + 1);
            m_movedOn = false;
            event->accept();
            return;
        }
    }
    const int part = currentSectionIndex();
    QDateTimeEdit::keyPressEvent(event);
    m_movedOn = currentSectionIndex() != part && !event->text().isEmpty() &&
                event->text().at(0).isDigit();
}

bool DatePicker::eventFilter(QObject *watched, QEvent *event)
{
    // A click in the text selects the part under it, once the text box has put its
    // cursor there.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(
            this, [this] { setSelectedSection(currentSection()); }, Qt::QueuedConnection);
    return QDateTimeEdit::eventFilter(watched, event);
}

void DatePicker::focusInEvent(QFocusEvent *event)
{
    QDateTimeEdit::focusInEvent(event);
    // Entered by Tab or Shift+Tab, the day is selected, so that a date typed then
    // fills day, month and year in turn.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        m_movedOn = false;
        selectPart(0);
    }
}

bool DatePicker::focusNextPrevChild(bool next)
{
    // Leaving, not walking the parts.
    return QWidget::focusNextPrevChild(next);
}

} // namespace platform
