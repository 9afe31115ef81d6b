#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <vector>

namespace ves::sync {

// What the last sync left of one record: where it lies on the server, its ETag and UID, and the
// record's bytes in the data file then. Records carry no identifier of their own, so those bytes
// are how the record is found again. The server's copy is not kept: a local change is merged into
// the copy the server holds when it is sent, so the state stays small at the record limit. The
// four are kept in one block (at the record limit there are tens of thousands of entries); the
// bytes given out are views into it, valid while the entry is.
class SyncEntry {
public:
    SyncEntry() = default;
    SyncEntry(QByteArrayView hrefUtf8, QByteArrayView etag, QByteArrayView uid, QByteArrayView record);
    SyncEntry(const QString& href, QByteArrayView etag, QByteArrayView uid, QByteArrayView record)
        : SyncEntry(QByteArrayView(href.toUtf8()), etag, uid, record)
    {}

    QString href() const { return QString::fromUtf8(hrefUtf8()); }
    QByteArrayView hrefUtf8() const { return part(0, m_etagAt); }
    QByteArrayView etag() const { return part(m_etagAt, m_uidAt); }
    QByteArrayView uid() const { return part(m_uidAt, m_recordAt); }
    QByteArrayView record() const { return part(m_recordAt, m_data.size()); }

    bool operator==(const SyncEntry& other) const
    {
        return m_data == other.m_data && m_etagAt == other.m_etagAt && m_uidAt == other.m_uidAt
            && m_recordAt == other.m_recordAt;
    }

private:
    QByteArrayView part(qsizetype from, qsizetype to) const { return QByteArrayView(m_data).sliced(from, to - from); }

    QByteArray m_data; // href (UTF-8), ETag, UID, record, back to back
    qsizetype m_etagAt = 0, m_uidAt = 0, m_recordAt = 0;
};

// One target (the records of an owner against a collection): its sync token and its records.
struct TargetState {
    QString syncToken;
    std::vector<SyncEntry> entries;
};

// The sync state of a working folder, in a file of its own beside the data files ("Sync.state").
// It is written as the store writes: a complete temporary file, synced, renamed over the old one,
// the folder synced; mode 0600, plain files only. A file that cannot be read as a state is
// damaged: load() says so and sets it aside, and the next sync matches records by their
// contents, so that no record is lost or doubled.
class SyncStateFile {
public:
    explicit SyncStateFile(const QString& folder);

    static constexpr const char* FileName = "Sync.state";
    static constexpr const char* DamagedName = "Sync.state.damaged";

    // Reads the file (none yet: an empty state). On failure gives the message and keeps the
    // state empty; a damaged file is renamed to Sync.state.damaged first.
    QString load();
    // Writes the whole state; gives the message of a failure (nothing changed then).
    QString save() const;

    TargetState& target(const QString& key) { return m_targets[key]; }

    QString path() const { return m_path; }

private:
    // The state into the open file, as it is made.
    bool write(int fd) const;

    QString m_folder;
    QString m_path;
    QHash<QString, TargetState> m_targets;
};

} // namespace ves::sync
