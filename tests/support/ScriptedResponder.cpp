/*
 * Stands in as the message box responder for as long as it lives. answer() records each box and
 * takes the next queued answer; m_unexpectedAt holds the places of boxes that found none, and
 * m_read how far the test has looked, which lets the destructor tell boxes the test saw from those
 * it missed.
 */
#include "support/ScriptedResponder.h"

#include <QTest>

namespace testing {

ScriptedResponder::ScriptedResponder() : m_previous(platform::setMsgResponder(this)) {}

ScriptedResponder::~ScriptedResponder()
{
    platform::setMsgResponder(m_previous);
    if (!m_failOnUnread || !QTest::currentTestFunction())
        return;
    QStringList unread;
    // With three boxes, places 1 and 2 unexpected, and boxes() last called when there were two,
    // m_read is 2 and only place 2 is reported.
    for (const qsizetype at : m_unexpectedAt)
        if (at >= m_read)
            unread << QLatin1Char('"') + m_boxes.at(at).text + QLatin1Char('"');
    if (!unread.isEmpty())
        QTest::qFail(qPrintable(QStringLiteral("message boxes nobody expected: ") +
                                unread.join(QStringLiteral(", "))),
                     __FILE__, __LINE__);
}

const QList<platform::MsgRecord> &ScriptedResponder::boxes() const
{
    // One call marks all boxes so far as read, also when it comes through last(), which returns
    // just one of them.
    m_read = m_boxes.size();
    return m_boxes;
}

platform::MsgAnswer ScriptedResponder::answer(const platform::MsgRecord &box)
{
    m_boxes.append(box);
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    ++m_unexpected;
    m_unexpectedAt << m_boxes.size() - 1;
    switch (box.buttons) {
    case platform::MsgButtons::Ok:
        return platform::MsgAnswer::Ok;
    case platform::MsgButtons::YesNo:
        return platform::MsgAnswer::No;
    default:
        return platform::MsgAnswer::Cancel;
    }
}

QStringList ScriptedResponder::texts() const
{
    QStringList list;
    for (const auto &box : boxes())
        list << box.text;
    return list;
}

platform::MsgRecord ScriptedResponder::last() const
{
    return boxes().isEmpty() ? platform::MsgRecord{} : m_boxes.last();
}

// m_read and m_unexpectedAt are places in m_boxes, so they are reset with it; an old m_read would
// count new boxes as already read.
void ScriptedResponder::clear()
{
    m_answers.clear();
    m_boxes.clear();
    m_unexpected = 0;
    m_unexpectedAt.clear();
    m_read = 0;
}

} // namespace testing
