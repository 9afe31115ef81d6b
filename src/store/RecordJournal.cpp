#include "store/RecordJournal.h"

#include "store/FolderSync.h"
#include "store/PlainFile.h"
#include "store/RecordFile.h"

#include <QCoreApplication>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace ves {

namespace storage::journal {

constexpr char Magic[8] = {'V', 'E', 'S', 'J', 'R', 'N', 'L', '1'};
constexpr qint64 MaxBytes = 64 * 1024;

struct Header {
    char magic[8];
    quint64 device;
    quint64 inode;
    qint64 fileSize; // the data file's size when the update began (an update keeps it)
    qint64 offset;
    qint64 length;
};

QString nameOf(const QString& dataFile)
{
    return dataFile + QStringLiteral(".jnl");
}

// Whether a write of `length` bytes at `offset` needs the journal: one that stays within a page
// (4 KB, the smallest page of the page cache and of the disk's blocks) is put down whole or not
// at all, by a kill as by a power cut; one that crosses a page boundary can be torn there.
bool needed(qint64 offset, qint64 length)
{
    constexpr qint64 Page = 4096;
    return offset / Page != (offset + length - 1) / Page;
}

quint64 checksum(const char* data, qint64 size)
{
    quint64 hash = 14695981039346656037ULL; // FNV-1a
    for (qint64 i = 0; i < size; ++i)
        hash = (hash ^ quint8(data[i])) * 1099511628211ULL;
    return hash;
}

// Makes the journal of one update durable.
StoreStatus put(const QString& dataFile, const struct stat& data, qint64 offset, QByteArrayView record)
{
    const QString name = nameOf(dataFile);
    const QByteArray native = nativeName(name);
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        return systemError(name, errno);
    Header header{};
    std::memcpy(header.magic, Magic, sizeof Magic);
    header.device = data.st_dev;
    header.inode = data.st_ino;
    header.fileSize = data.st_size;
    header.offset = offset;
    header.length = record.size();
    QByteArray bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes.append(record.data(), record.size());
    const quint64 sum = checksum(bytes.constData(), bytes.size());
    bytes.append(reinterpret_cast<const char*>(&sum), sizeof sum);

    Descriptor fd(::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PrivateMode));
    if (!fd.valid())
        return systemError(name, errno);
    // Whatever the umask: a journal that is not 0600 is never replayed.
    if (::fchmod(fd.get(), PrivateMode) != 0 || !writeFully(fd.get(), bytes.constData(), bytes.size(), 0)
        || ::fdatasync(fd.get()) != 0 || !fd.close()) {
        const int error = errno;
        ::unlink(native.constData());
        return systemError(name, error);
    }
    syncFolderOfNow(name);
    return {};
}

// Removes the journal; gives whether there was one to remove (its removal then wants the
// folder synced, so that a power cut does not bring it back).
bool remove(const QString& dataFile)
{
    const QByteArray native = nativeName(nameOf(dataFile));
    if (::unlink(native.constData()) == 0)
        return true;
    // Once more after a failure that may pass: a journal left behind is harmless (its record is
    // on disk already) but should not linger in the folder.
    return errno != ENOENT && ::unlink(native.constData()) == 0;
}

// The user is told of every journal set aside, once: the windows take these texts when they
// load their files.
QStringList& notices()
{
    static QStringList pending;
    return pending;
}

// A file at the journal's name that this program did not write for this data file (another
// user's, a hand-made one, a link, folder or pipe) is neither replayed nor removed: it is
// renamed out of the way, and the user is told.
void setAside(const QString& dataFile)
{
    const QString name = nameOf(dataFile);
    const QString aside = name + QStringLiteral(".set-aside");
    const QByteArray native = nativeName(name);
    if (::rename(native.constData(), nativeName(aside).constData()) != 0) {
        // Something that cannot be renamed over (a folder at the other name): not replayed
        // either way, and not looked at again.
        if (::unlink(native.constData()) != 0 && ::rmdir(native.constData()) != 0)
            return;
        notices().append(QCoreApplication::translate("Vesmarin",
                                                     "%1 was not written by this program for %2, so it was not "
                                                     "used; it has been removed.")
                             .arg(name, dataFile));
        return;
    }
    notices().append(QCoreApplication::translate("Vesmarin",
                                                 "%1 was not written by this program for %2, so it was not "
                                                 "used; it has been renamed %3.")
                         .arg(name, dataFile, aside));
}

// Finishes an update that a crash interrupted, on the data file open (and locked) as `dataFd`.
// Only a journal this program could have written is replayed: a plain file of the data file's
// owner, mode 0600, whole (its checksum holds), for this very data file at its present size,
// holding one record at a record boundary inside the file. A torn journal or one for a file
// since replaced is this program's own and had not begun its write: it is removed.
StoreStatus replay(int dataFd, const QString& dataFile, int recordLength)
{
    const QString name = nameOf(dataFile);
    const QByteArray native = nativeName(name);
    struct stat atName;
    if (::lstat(native.constData(), &atName) != 0)
        return {};
    struct stat data;
    if (::fstat(dataFd, &data) != 0)
        return systemError(dataFile, errno);
    const auto ours = [&](const struct stat& file) {
        return S_ISREG(file.st_mode) && file.st_uid == data.st_uid && (file.st_mode & 07777) == PrivateMode
            && file.st_size <= MaxBytes;
    };
    if (!ours(atName)) {
        setAside(dataFile);
        return {};
    }
    Descriptor fd(::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info;
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || !ours(info) || !sameFile(info, atName)) {
        if (fd.valid() || errno != ENOENT)
            setAside(dataFile);
        return {};
    }

    Header header;
    quint64 sum = 0;
    QByteArray bytes(info.st_size, Qt::Uninitialized);
    bool whole =
        info.st_size >= qint64(sizeof(Header) + sizeof sum) && readFully(fd.get(), bytes.data(), bytes.size(), 0);
    if (whole) {
        std::memcpy(&header, bytes.constData(), sizeof header);
        std::memcpy(&sum, bytes.constData() + bytes.size() - sizeof sum, sizeof sum);
        whole = std::memcmp(header.magic, Magic, sizeof Magic) == 0 && header.length >= 0
            && qint64(sizeof header) + header.length + qint64(sizeof sum) == bytes.size()
            && checksum(bytes.constData(), bytes.size() - sizeof sum) == sum;
    }
    const bool forThisFile = whole && header.device == quint64(data.st_dev) && header.inode == quint64(data.st_ino)
        && header.fileSize == data.st_size;
    if (!forThisFile) {
        if (remove(dataFile))
            syncFolderOf(name);
        return {};
    }
    if (header.length != recordLength || header.offset < 0 || header.offset % recordLength != 0
        || header.offset + header.length > data.st_size) {
        setAside(dataFile);
        return {};
    }
    if (!writeFully(dataFd, bytes.constData() + sizeof header, header.length, header.offset)
        || ::fdatasync(dataFd) != 0)
        return systemError(dataFile, errno);
    if (remove(dataFile))
        syncFolderOf(name);
    return {};
}

} // namespace storage::journal

QStringList takeStoreNotices()
{
    return std::exchange(storage::journal::notices(), {});
}

} // namespace ves
