#include "sync/BodySpool.h"

namespace ves::sync {

BodySpool::Place BodySpool::put(const QByteArray& body)
{
    if (!m_opened && !m_failed) {
        m_opened = m_file.open();
        m_failed = !m_opened;
    }
    if (!m_failed) {
        const qint64 at = m_end;
        // Flushed at once: a write the disk refuses must show here, not when the body is read.
        if (m_file.seek(at) && m_file.write(body) == body.size() && m_file.flush()) {
            m_end += body.size();
            return {at, body.size(), -1};
        }
        m_failed = true;
    }
    m_held.push_back(body);
    return {-1, body.size(), int(m_held.size()) - 1};
}

QByteArray BodySpool::get(const Place& place)
{
    if (place.held >= 0)
        return m_held[std::size_t(place.held)];
    if (place.at < 0 || !m_file.seek(place.at))
        return {};
    QByteArray body = m_file.read(place.size);
    return body.size() == place.size ? body : QByteArray();
}

} // namespace ves::sync
