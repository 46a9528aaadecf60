#pragma once

#include <QObject>

namespace platform {

// The keyboard of the classic desktop, for every window of the program at once (an
// event filter on the application):
// - Enter on a focused button presses it, as Space does; in a text box Enter presses
//   nothing;
// - Alt with a key that no enabled access key takes types nothing into any box;
// - a single-line box's length limit never cuts inside a character (half of an emoji
//   pasted at the limit is dropped, not stored).
class DesktopKeys : public QObject
{
    Q_OBJECT
public:
    // Installs the filter on the running application, once.
    static void install();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

// The part of `text` that fits into `room` characters (UTF-16 units) without cutting
// a character in two.
QString fittingPart(const QString &text, qsizetype room);

} // namespace platform
