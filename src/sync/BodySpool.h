#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <vector>

namespace ves::sync {

// The cards and tasks a sync fetched, kept until they are decided on. At the record limit a full
// sync fetches every item of the collection, megabytes that would otherwise sit in memory beside
// the records and the state; they wait in a temporary file of the user's own (0600, removed with
// the spool) instead. Should that file fail (a full disk), the rest is held in memory.
class BodySpool {
public:
    struct Place {
        qint64 at = -1;
        qint64 size = 0;
        int held = -1; // in memory: the index among the held bodies
    };

    Place put(const QByteArray& body);
    // The body put at `place` (empty for a place never put).
    QByteArray get(const Place& place);

private:
    QTemporaryFile m_file;
    bool m_opened = false;
    bool m_failed = false;
    qint64 m_end = 0;
    std::vector<QByteArray> m_held;
};

} // namespace ves::sync
