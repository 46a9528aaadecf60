#pragma once

#include "platform/MessageBox.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace testing {

// Answers message boxes from a queue and records every box. A box that comes when
// the queue is empty is recorded as unexpected (and answered Ok / No / Cancel).
// Once failOnUnread is on, an unexpected box that the test never reads afterwards
// (through boxes(), texts() or last()) fails the running test, by its text, when the
// responder goes.
class ScriptedResponder : public platform::MsgResponder
{
public:
    ScriptedResponder();
    ~ScriptedResponder() override;

    // Queues the answer for the next box.
    void expect(platform::MsgAnswer answer) { m_answers.enqueue(answer); }
    platform::MsgAnswer answer(const platform::MsgRecord &box) override;

    const QList<platform::MsgRecord> &boxes() const;
    // The texts of the boxes shown so far.
    QStringList texts() const;
    // The last box shown (a default record when none was).
    platform::MsgRecord last() const;
    int unexpected() const { return m_unexpected; }
    void failOnUnread(bool on) { m_failOnUnread = on; }
    int pending() const { return int(m_answers.size()); }
    // Forgets the answers queued that no box has taken.
    void dropPending() { m_answers.clear(); }
    void clear();

private:
    platform::MsgResponder *m_previous;
    QQueue<platform::MsgAnswer> m_answers;
    QList<platform::MsgRecord> m_boxes;
    int m_unexpected = 0;
    QList<qsizetype> m_unexpectedAt; // the places of the unexpected boxes in m_boxes
    mutable qsizetype m_read = 0;    // the boxes before this place have been read
    bool m_failOnUnread = false;
};

} // namespace testing
