#include "sync/SyncState.h"

#include "store/RecordFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves::sync {

namespace {

constexpr int Version = 1;

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Reads a plain file whole without following a link; a missing file is no error (empty).
bool readPlain(const QString& path, QByteArray& contents, QString& failure)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return true;
        failure = systemReason(errno);
        return false;
    }
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd);
        failure = QCoreApplication::translate("Vesmarin", "It is not a plain file");
        return false;
    }
    contents.resize(held.st_size);
    qsizetype done = 0;
    while (done < contents.size()) {
        const ssize_t got = ::read(fd, contents.data() + done, size_t(contents.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            failure = got < 0 ? systemReason(errno) : QCoreApplication::translate("Vesmarin", "The file ended early");
            ::close(fd);
            return false;
        }
        done += got;
    }
    ::close(fd);
    return true;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

QJsonValue bytesValue(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toBase64());
}

QByteArray bytesOf(const QJsonValue& value)
{
    return QByteArray::fromBase64(value.toString().toLatin1());
}

} // namespace

SyncStateFile::SyncStateFile(const QString& folder)
    : m_folder(folder), m_path(QDir(folder).filePath(QLatin1String(FileName)))
{
}

QString SyncStateFile::load()
{
    m_targets.clear();
    QByteArray contents;
    QString failure;
    if (!readPlain(m_path, contents, failure))
        return QStringLiteral("%1: %2").arg(QLatin1String(FileName), failure);
    if (contents.isEmpty())
        return {};

    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(contents, &error);
    const QJsonObject root = document.object();
    bool sound = error.error == QJsonParseError::NoError && document.isObject()
        && root.value(QLatin1String("version")).toInt() == Version && root.value(QLatin1String("targets")).isObject();
    QHash<QString, TargetState> targets;
    const QJsonObject all = root.value(QLatin1String("targets")).toObject();
    for (auto it = all.begin(); sound && it != all.end(); ++it) {
        const QJsonObject target = it.value().toObject();
        TargetState state;
        state.syncToken = target.value(QLatin1String("token")).toString();
        const QJsonValue entries = target.value(QLatin1String("entries"));
        sound = it.value().isObject() && entries.isArray();
        for (const QJsonValue& value : entries.toArray()) {
            const QJsonObject entry = value.toObject();
            SyncEntry loaded{entry.value(QLatin1String("href")).toString(), bytesOf(entry.value(QLatin1String("etag"))),
                             bytesOf(entry.value(QLatin1String("uid"))), bytesOf(entry.value(QLatin1String("server"))),
                             bytesOf(entry.value(QLatin1String("record")))};
            if (!value.isObject() || loaded.href.isEmpty() || loaded.record.isEmpty()) {
                sound = false;
                break;
            }
            state.entries.push_back(std::move(loaded));
        }
        targets.insert(it.key(), std::move(state));
    }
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
        return QCoreApplication::translate("Vesmarin", "%1 is damaged, so it was set aside as %2. No record was changed; "
                                                       "the next sync pairs the records with the server's by their contents.")
            .arg(QLatin1String(FileName), QLatin1String(DamagedName));
    return QCoreApplication::translate("Vesmarin", "%1 is damaged, so it was left as it is. No record was changed; "
                                                   "the next sync pairs the records with the server's by their contents.")
        .arg(QLatin1String(FileName));
}

QString SyncStateFile::save() const
{
    QJsonObject all;
    for (auto it = m_targets.begin(); it != m_targets.end(); ++it) {
        QJsonArray entries;
        for (const SyncEntry& entry : it->entries)
            entries.append(QJsonObject{{QLatin1String("href"), entry.href},
                                       {QLatin1String("etag"), bytesValue(entry.etag)},
                                       {QLatin1String("uid"), bytesValue(entry.uid)},
                                       {QLatin1String("server"), bytesValue(entry.serverCopy)},
                                       {QLatin1String("record"), bytesValue(entry.record)}});
        all.insert(it.key(), QJsonObject{{QLatin1String("token"), it->syncToken}, {QLatin1String("entries"), entries}});
    }
    const QByteArray contents =
        QJsonDocument(QJsonObject{{QLatin1String("version"), Version}, {QLatin1String("targets"), all}})
            .toJson(QJsonDocument::Compact);

    finishFolderSyncs();
    const QString temporary = m_path + QLatin1String(".new");
    const QByteArray temporaryName = QFile::encodeName(temporary);
    const auto failed = [&](int error) {
        ::unlink(temporaryName.constData());
        return QStringLiteral("%1: %2").arg(QLatin1String(FileName), systemReason(error));
    };
    ::unlink(temporaryName.constData());  // a stale one (or a link put there) goes first
    const int fd = ::open(temporaryName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return failed(errno);
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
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
