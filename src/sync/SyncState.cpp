#include "sync/SyncState.h"

#include "store/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves::sync {

namespace {

// The file: a first line naming it and its version, then the number of targets and for each its
// key, its sync token, the number of its entries and each entry's href, ETag, UID and record.
// Every number is 4 bytes (little endian); every text or bytes is its length so and then its bytes
// (texts in UTF-8). The earlier versions are still read: version 2 was the same with the server's
// copy of each record after its UID, which is passed over now; version 1 was JSON (the bytes in
// base64), which at the record limit took a second to read, and tens of megabytes.
constexpr QByteArrayView Heading = "Vesmarin sync state 3\n";
constexpr QByteArrayView HeadingWithCopies = "Vesmarin sync state 2\n";
constexpr int JsonVersion = 1;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Opens a plain file for reading without following a link: -1 with `failure` empty when there is
// none, -1 with `failure` told when it cannot be read.
int openPlain(const QString& path, QString& failure)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT)
            failure = systemReason(errno);
        return -1;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd);
        failure = QCoreApplication::translate("Vesmarin", "It is not a plain file");
        return -1;
    }
    return fd;
}

QByteArray bytesOf(const QJsonValue& value)
{
    return QByteArray::fromBase64(value.toString().toLatin1());
}

// A state of version 1 (JSON).
bool readJson(const QByteArray& contents, QHash<QString, TargetState>& targets)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    const QJsonObject root = document.object();
    bool sound = error.error == QJsonParseError::NoError && document.isObject()
        && root.value(QLatin1String("version")).toInt() == JsonVersion
        && root.value(QLatin1String("targets")).isObject();
    const QJsonObject all = root.value(QLatin1String("targets")).toObject();
    for (auto it = all.begin(); sound && it != all.end(); ++it) {
        const QJsonObject target = it.value().toObject();
        TargetState state;
        state.syncToken = target.value(QLatin1String("token")).toString();
        const QJsonValue entries = target.value(QLatin1String("entries"));
        sound = it.value().isObject() && entries.isArray();
        for (const QJsonValue& value : entries.toArray()) {
            const QJsonObject entry = value.toObject();
            SyncEntry loaded(entry.value(QLatin1String("href")).toString(), bytesOf(entry.value(QLatin1String("etag"))),
                             bytesOf(entry.value(QLatin1String("uid"))), bytesOf(entry.value(QLatin1String("record"))));
            if (!value.isObject() || loaded.hrefUtf8().isEmpty() || loaded.record().isEmpty()) {
                sound = false;
                break;
            }
            state.entries.push_back(std::move(loaded));
        }
        targets.insert(it.key(), std::move(state));
    }
    return sound;
}

// The state read from the file's bytes. Any length past their end, or bytes that end early or go
// on, is a damaged state.
class StateReader {
public:
    // Reads from `in` as it goes, so that the file is never held whole beside the state made of it
    // (at the record limit some megabytes).
    explicit StateReader(QIODevice& in)
        : m_in(in)
        , m_size(in.size())
    {}

    bool read(QHash<QString, TargetState>& targets)
    {
        QByteArray heading;
        if (!take(Heading.size(), heading))
            return false;
        const bool withCopies = QByteArrayView(heading) == HeadingWithCopies;
        if (QByteArrayView(heading) != Heading && !withCopies)
            return false;
        quint32 count = 0;
        if (!number(count))
            return false;
        for (quint32 t = 0; t < count; ++t) {
            QString key;
            TargetState state;
            quint32 entries = 0;
            if (!text(key) || !text(state.syncToken) || !number(entries))
                return false;
            state.entries.reserve(std::min<qint64>(entries, remaining() / EntryLeast));
            for (quint32 e = 0; e < entries; ++e) {
                QByteArray href, etag, uid, serverCopy, record;
                if (!bytes(href) || !bytes(etag) || !bytes(uid) || (withCopies && !bytes(serverCopy)) || !bytes(record)
                    || href.isEmpty() || record.isEmpty())
                    return false;
                state.entries.emplace_back(QByteArrayView(href), etag, uid, record);
            }
            targets.insert(key, std::move(state));
        }
        return remaining() == 0;
    }

private:
    static constexpr qint64 EntryLeast = 4 * 4; // an entry's four lengths

    qint64 remaining() const { return m_size - m_in.pos(); }
    bool take(qint64 size, QByteArray& value)
    {
        if (size < 0 || size > remaining())
            return false;
        value = m_in.read(size);
        return value.size() == size;
    }
    bool number(quint32& value)
    {
        char got[4];
        if (remaining() < 4 || m_in.read(got, 4) != 4)
            return false;
        value = qFromLittleEndian<quint32>(got);
        return true;
    }
    bool bytes(QByteArray& value)
    {
        quint32 size = 0;
        return number(size) && take(size, value);
    }
    bool text(QString& value)
    {
        QByteArray utf8;
        if (!bytes(utf8))
            return false;
        value = QString::fromUtf8(utf8);
        return true;
    }

    QIODevice& m_in;
    const qint64 m_size;
};

} // namespace

SyncEntry::SyncEntry(QByteArrayView hrefUtf8, QByteArrayView etag, QByteArrayView uid, QByteArrayView record)
    : m_etagAt(hrefUtf8.size())
    , m_uidAt(m_etagAt + etag.size())
    , m_recordAt(m_uidAt + uid.size())
{
    // One allocation of its size (appends would leave it room to grow, tens of thousands times).
    m_data = QByteArray(m_recordAt + record.size(), Qt::Uninitialized);
    char* at = m_data.data();
    for (const QByteArrayView part : {hrefUtf8, etag, uid, record}) {
        if (!part.isEmpty())
            std::memcpy(at, part.data(), part.size());
        at += part.size();
    }
}

SyncStateFile::SyncStateFile(const QString& folder)
    : m_folder(folder)
    , m_path(QDir(folder).filePath(QLatin1String(FileName)))
{}

QString SyncStateFile::load()
{
    m_targets.clear();
    QString failure;
    const int fd = openPlain(m_path, failure);
    if (fd < 0)
        return failure.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(QLatin1String(FileName), failure);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return QStringLiteral("%1: %2").arg(QLatin1String(FileName), file.errorString());
    }
    if (file.size() == 0)
        return {};

    QHash<QString, TargetState> targets;
    const bool sound = file.peek(1) == "{" ? readJson(file.readAll(), targets) : StateReader(file).read(targets);
    if (sound) {
        m_targets = std::move(targets);
        return {};
    }

    const QString damaged = QDir(m_folder).filePath(QLatin1String(DamagedName));
    ::unlink(QFile::encodeName(damaged).constData());
    const bool setAside = ::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(damaged).constData()) == 0;
    if (setAside)
        syncFolderOf(damaged);
    if (setAside)
        return QCoreApplication::translate("Vesmarin",
                                           "%1 is damaged, so it was set aside as %2. No record was changed; "
                                           "the next sync pairs the records with the server's by their contents.")
            .arg(QLatin1String(FileName), QLatin1String(DamagedName));
    return QCoreApplication::translate("Vesmarin",
                                       "%1 is damaged, so it was left as it is. No record was changed; "
                                       "the next sync pairs the records with the server's by their contents.")
        .arg(QLatin1String(FileName));
}

bool SyncStateFile::write(int fd) const
{
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return false;
    const auto number = [&out](qsizetype value) {
        char bytes[4];
        qToLittleEndian<quint32>(quint32(value), bytes);
        out.write(bytes, 4);
    };
    const auto bytes = [&](QByteArrayView value) {
        number(value.size());
        out.write(value.data(), value.size());
    };
    out.write(Heading.data(), Heading.size());
    number(m_targets.size());
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
        bytes(it.key().toUtf8());
        bytes(it->syncToken.toUtf8());
        number(qsizetype(it->entries.size()));
        for (const SyncEntry& entry : it->entries) {
            bytes(entry.hrefUtf8());
            bytes(entry.etag());
            bytes(entry.uid());
            bytes(entry.record());
        }
    }
    return out.flush() && out.error() == QFileDevice::NoError;
}

QString SyncStateFile::save() const
{
    finishFolderSyncs();
    const QString temporary = m_path + QLatin1String(".new");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const auto failed = [&](int error) {
        ::unlink(temporaryName.constData());
        return QStringLiteral("%1: %2").arg(QLatin1String(FileName), systemReason(error));
    };
    ::unlink(temporaryName.constData()); // a stale one (or a link put there) goes first
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return failed(errno);
    if (!write(fd) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return failed(error);
    }
    if (::close(fd) != 0)
        return failed(errno);
    if (::rename(temporaryName.constData(), QFile::encodeName(m_path).constData()) != 0)
        return failed(errno);
    syncFolderOf(m_path);
    return {};
}

} // namespace ves::sync
