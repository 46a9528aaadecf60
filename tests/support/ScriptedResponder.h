#pragma once

#include "platform/MessageBox.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace testing {

// Answers message boxes from a queue and records every box. A box that comes when
// the queue is empty is recorded as unexpected (and answered Ok / No / Cancel).
class ScriptedResponder : public platform::MsgResponder
{
public:
    ScriptedResponder();
    ~ScriptedResponder() override;

    // Queues the answer for the next box.
    void expect(platform::MsgAnswer answer) { m_answers.enqueue(answer); }
    platform::MsgAnswer answer(const platform::MsgRecord &box) override;

    const QList<platform::MsgRecord> &boxes() const { return m_boxes; }
    // The texts of the boxes shown so far.
    QStringList texts() const;
    // The last box shown (a default record when none was).
    platform::MsgRecord last() const;
    int unexpected() const { return m_unexpected; }
    int pending() const { return int(m_answers.size()); }
    void clear();

private:
    platform::MsgResponder *m_previous;
    QQueue<platform::MsgAnswer> m_answers;
    QList<platform::MsgRecord> m_boxes;
    int m_unexpected = 0;
};

} // namespace testing
