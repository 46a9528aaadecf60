#include "support/ScriptedResponder.h"

namespace testing {

ScriptedResponder::ScriptedResponder() : m_previous(platform::setMsgResponder(this)) {}

ScriptedResponder::~ScriptedResponder() { platform::setMsgResponder(m_previous); }

platform::MsgAnswer ScriptedResponder::answer(const platform::MsgRecord &box)
{
    m_boxes.append(box);
    if (!m_answers.isEmpty())
        return m_answers.dequeue();
    ++m_unexpected;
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
    for (const auto &box : m_boxes)
        list << box.text;
    return list;
}

platform::MsgRecord ScriptedResponder::last() const
{
    return m_boxes.isEmpty() ? platform::MsgRecord{} : m_boxes.last();
}

void ScriptedResponder::clear()
{
    m_answers.clear();
    m_boxes.clear();
    m_unexpected = 0;
}

} // namespace testing
