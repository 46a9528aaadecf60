#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

namespace testing {

// Stands in for a window under a given name: tracked while it exists, deleted when
// closed, with one text box (TxtTyped) to type into.
class TestWindow : public QWidget
{
public:
    explicit TestWindow(const QString &name);

    QLineEdit *box() const { return m_box; }

private:
    QLineEdit *m_box;
};

} // namespace testing
