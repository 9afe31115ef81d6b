#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace ves {

// What the modem has said since the dial command went out, as far as the wait for its answer
// needs it: a reply that has not held the answer yet is cut down to the bytes that could still
// begin it, so that a modem that talks without end costs no more memory than the answer does.
class ModemReply {
public:
    explicit ModemReply(QByteArray answer)
        : m_answer(std::move(answer))
    {}

    // Takes the next bytes from the port; true once the answer has come, within or across
    // pieces.
    bool take(QByteArrayView bytes)
    {
        m_kept += bytes;
        if (m_kept.contains(m_answer))
            return true;
        const qsizetype tail = m_answer.size() - 1;
        if (m_kept.size() > tail)
            m_kept = m_kept.right(tail);
        return false;
    }

    // The bytes kept for the next piece; never more than the answer's length less one.
    qsizetype keptBytes() const { return m_kept.size(); }

private:
    QByteArray m_answer;
    QByteArray m_kept;
};

} // namespace ves
