#include "store/RecordFile.h"

#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves {

namespace {

// New data files hold passwords and private memos: only their owner may read them.
constexpr mode_t PrivateMode = 0600;

// How much of a file a walk in pieces reads or writes in one call: small enough to stay in the
// processor's cache and to be no fresh memory worth mentioning, large enough that a full memo
// file is a few hundred calls.
constexpr qint64 PieceBytes = 128 * 1024;

QByteArray nativeName(const QString& fileName)
{
    return QFile::encodeName(fileName);
}

StoreError systemError(const QString& fileName, int error)
{
    return {fileName, qt_error_string(error)};
}

// A folder is told in the system's own words ("Is a directory"), which say it plainly enough;
// a link, pipe or device in the store's.
StoreError notPlain(const QString& fileName, bool folder = false)
{
    StoreError error{fileName, folder ? qt_error_string(EISDIR) : notPlainFileReason()};
    error.kind = StoreError::Kind::NotPlainFile;
    return error;
}

StoreError changedElsewhere(const QString& fileName)
{
    return changedElsewhereError(fileName);
}

StoreError overLimit(const QString& fileName)
{
    StoreError error{fileName, overLimitReason()};
    error.kind = StoreError::Kind::OverLimit;
    return error;
}

// An open that failed because of what is at the name rather than because of the system.
bool notPlainErrno(int error)
{
    return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV || error == ENOTDIR;
}

StoreError inUse(const QString& fileName)
{
    return {fileName, QStringLiteral("The file is open in this program"), true};
}

// Whole records in a file of `size` bytes, a partial record at the end not counting, and no
// more than the program can use.
int wholeRecords(qint64 size, int recordLength)
{
    return static_cast<int>(std::min<qint64>(size / recordLength, MaxRecords));
}

bool pastLimit(qint64 size, int recordLength)
{
    return size / recordLength > MaxRecords;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether the file under `fd` is still the plain file at the name: not renamed away, and not
// replaced by a link or anything else. Fills in what `fd` holds.
bool stillAtName(int fd, const QByteArray& name, struct stat& held)
{
    struct stat atName;
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &atName) == 0 && S_ISREG(atName.st_mode)
        && sameFile(held, atName);
}

// Opens a plain file of the folder without following a link and without waiting on a pipe or
// a device; anything else at the name gives NotPlainFile (a device is not even opened). The
// descriptor blocks again once it is known to be a plain file. Sets errno on other failures.
int openPlain(const QString& fileName, int flags, StoreError& failure, mode_t mode = PrivateMode)
{
    const QByteArray name = nativeName(fileName);
    struct stat atName;
    if (::lstat(name.constData(), &atName) == 0 && !S_ISREG(atName.st_mode)) {
        failure = notPlain(fileName, S_ISDIR(atName.st_mode));
        return -1;
    }
    const int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        const int error = errno;
        failure = notPlainErrno(error) ? notPlain(fileName, error == EISDIR) : systemError(fileName, error);
        errno = error;
        return -1;
    }
    struct stat held;
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        failure = S_ISREG(held.st_mode) ? systemError(fileName, errno) : notPlain(fileName, S_ISDIR(held.st_mode));
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

// Takes an advisory lock (LOCK_SH or LOCK_EX) on the open file, waiting while another program
// holds it, but not for ever: a lock that stays taken gives an error instead of a window that
// hangs. The lock goes with the descriptor's last close, or with unlock().
StoreStatus lock(int fd, int how, const QString& fileName)
{
    constexpr int Attempts = 5000;   // about five seconds
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, how | LOCK_NB) == 0)
            return {};
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return systemError(fileName, errno);
        if (attempt == Attempts)
            return StoreError{fileName, QStringLiteral("Another program keeps the file locked; nothing was changed")};
        ::usleep(attempt < 100 ? 100 : 1000);
    }
}

void unlock(int fd)
{
    ::flock(fd, LOCK_UN);
}

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor() { close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return m_fd; }
    // Gives up ownership: the caller closes the descriptor.
    int release() { return std::exchange(m_fd, -1); }
    void reset(int fd)
    {
        close();
        m_fd = fd;
    }
    bool valid() const { return m_fd >= 0; }
    // Closes now; false (with errno set) when the system reports a failure.
    bool close()
    {
        if (m_fd < 0)
            return true;
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Reads exactly `size` bytes at `offset`. Sets errno; a file that ends early gives EIO.
bool readFully(int fd, char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, data, static_cast<size_t>(size), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;
            return false;
        }
        data += got;
        size -= got;
        offset += got;
    }
    return true;
}

bool writeFully(int fd, const char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t put = ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        data += put;
        size -= put;
        offset += put;
    }
    return true;
}

QByteArray folderOf(const QString& fileName)
{
    return nativeName(QFileInfo(fileName).absolutePath());
}

// Makes a rename or a new name in the folder durable. A folder that cannot be synced (some file
// systems refuse) leaves the rename done all the same, so this is best effort.
void syncFolder(const QByteArray& folderName)
{
    Descriptor folder(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

void syncFolderOf(const QString& fileName)
{
    syncFolder(folderOf(fileName));
}

// The folder syncs that make the renames of rewrites durable run on threads of their own, so that
// the user does not wait for the folder's write to the disk; the new file itself is on the disk
// before its rename. Until such a sync is done, only a power cut can undo the rename (the old file
// comes back whole). Every change of a file waits for them first, so that no later change reaches
// the disk ahead of the rename it builds on; so do the end of the program and a fork (a child
// must not inherit threads it does not have). The store is used from one thread.
class FolderSyncs {
public:
    static void start(const QString& fileName)
    {
        static const bool forksWait = ::pthread_atfork(&FinishFolderSyncs, nullptr, nullptr) == 0;
        QByteArray folder = folderOf(fileName);
        if (forksWait) {
            try {
                running().threads.emplace_back([folder] { syncFolder(folder); });
                return;
            } catch (const std::system_error&) {
                // no thread to be had: the user waits for the sync here instead
            }
        }
        syncFolder(folder);
    }

    static void finish()
    {
        std::vector<std::thread>& threads = running().threads;
        for (std::thread& sync : threads)
            sync.join();
        threads.clear();
    }

private:
    struct Running {
        std::vector<std::thread> threads;
        ~Running() { finish(); }
    };
    static Running& running()
    {
        static Running all;
        return all;
    }
};

// The one-record journal of a data file. An update in place of a record that crosses a page
// boundary first puts the new record, where it goes and which file it is for into the journal
// and makes that durable; then it writes the
// record and removes the journal. A crash in between leaves the journal, and the next change
// (or open) of the file writes the record again whole. A journal that does not check out (torn
// while it was written, or for a file that has since been replaced) is dropped: its write had
// not begun.
namespace journal {

constexpr char Magic[8] = {'V', 'E', 'S', 'J', 'R', 'N', 'L', '1'};
constexpr qint64 MaxBytes = 64 * 1024;

struct Header {
    char magic[8];
    quint64 device;
    quint64 inode;
    qint64 fileSize;   // the data file's size when the update began (an update keeps it)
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
    quint64 hash = 14695981039346656037ULL;   // FNV-1a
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
    syncFolderOf(name);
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
        notices().append(name + QStringLiteral(" was not written by this program for ") + dataFile
                         + QStringLiteral(", so it was not used; it has been removed."));
        return;
    }
    notices().append(name + QStringLiteral(" was not written by this program for ") + dataFile
                     + QStringLiteral(", so it was not used; it has been renamed ") + aside + u'.');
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
    bool whole = info.st_size >= qint64(sizeof(Header) + sizeof sum)
        && readFully(fd.get(), bytes.data(), bytes.size(), 0);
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
            FolderSyncs::start(name);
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
        FolderSyncs::start(name);
    return {};
}

} // namespace journal

} // namespace

// The process-wide list of RecordFile handles, so that CloseAllFiles() reaches every window's
// files, and a copy or a rewrite knows which of them are open on a file.
class HandleRegistry {
public:
    static void add(RecordFile* handle) { handles().push_back(handle); }
    static void remove(RecordFile* handle) { std::erase(handles(), handle); }

    static void closeAll()
    {
        for (RecordFile* handle : handles())
            handle->closeDescriptor();
    }

    static bool anyOpenOn(const struct stat& file)
    {
        return std::any_of(handles().begin(), handles().end(),
                           [&](const RecordFile* handle) { return isOpenOn(*handle, file); });
    }

    // Another handle of this program changed the file's size: the program's own windows keep
    // their counts in step among themselves, so a handle that had counted the old size now
    // expects the new one.
    static void followSize(const RecordFile* writer, const struct stat& file, qint64 oldSize, qint64 newSize)
    {
        for (RecordFile* handle : handles()) {
            if (handle != writer && handle->m_countedSize == oldSize && isOpenOn(*handle, file))
                handle->m_countedSize = newSize;
        }
    }

    static void closeAllOn(const struct stat& file)
    {
        for (RecordFile* handle : handles()) {
            if (isOpenOn(*handle, file))
                handle->closeDescriptor();
        }
    }

private:
    static std::vector<RecordFile*>& handles()
    {
        static std::vector<RecordFile*> all;
        return all;
    }

    static bool isOpenOn(const RecordFile& handle, const struct stat& file)
    {
        struct stat held;
        return handle.m_fd >= 0 && ::fstat(handle.m_fd, &held) == 0 && sameFile(held, file);
    }
};

// ---------------------------------------------------------------------------------------------
// RecordFile

RecordFile::RecordFile(QString fileName, int recordLength)
    : m_fileName(std::move(fileName)), m_recordLength(recordLength)
{
    Q_ASSERT(recordLength > 0);
    HandleRegistry::add(this);
}

RecordFile::~RecordFile()
{
    closeDescriptor();
    HandleRegistry::remove(this);
}

StoreStatus RecordFile::open()
{
    closeDescriptor();
    m_reopened = false;
    return openDescriptor();
}

bool RecordFile::isOpen() const
{
    return m_fd >= 0;
}

void RecordFile::close()
{
    closeDescriptor();
    m_reopened = false;
}

StoreResult<RecordFile::OpenState> RecordFile::ensureOpen()
{
    if (isOpen()) {
        if (auto followed = followRename(); !followed)
            return followed.error();
    }
    if (!isOpen()) {
        if (auto opened = openDescriptor(); !opened)
            return opened.error();
        m_reopened = false;
        return OpenState::Reopened;
    }
    return takeReopened() ? OpenState::Reopened : OpenState::WasOpen;
}

bool RecordFile::takeReopened()
{
    return std::exchange(m_reopened, false);
}

bool RecordFile::takeChangedElsewhere()
{
    return std::exchange(m_changedElsewhere, false);
}

StoreStatus RecordFile::openDescriptor()
{
    StoreError failure;
    bool readOnly = false;
    const bool existed = NameTaken(m_fileName);
    int fd = openPlain(m_fileName, O_RDWR | O_CREAT, failure);
    if (fd >= 0 && !existed)
        FolderSyncs::start(m_fileName);   // a new data file's name outlasts a power cut
    if (fd < 0 && (errno == EACCES || errno == EROFS) && failure.kind == StoreError::Kind::Failed) {
        // Still worth showing what the file holds; writing is refused later with a message.
        StoreError readFailure;
        fd = openPlain(m_fileName, O_RDONLY, readFailure);
        if (fd < 0)
            return readFailure.kind == StoreError::Kind::Failed ? failure : readFailure;
        readOnly = true;
    }
    if (fd < 0)
        return failure;

    Descriptor opened(fd);
    if (!readOnly) {
        // An update that a crash interrupted is finished before anything is read.
        if (const StoreStatus locked = lock(fd, LOCK_EX, m_fileName); !locked)
            return locked;
        const StoreStatus replayed = journal::replay(fd, m_fileName, m_recordLength);
        unlock(fd);
        if (!replayed)
            return replayed;
    }
    m_fd = opened.release();
    m_readOnly = readOnly;
    return {};
}

void RecordFile::closeDescriptor()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_readOnly = false;
    m_countedSize = -1;
}

StoreStatus RecordFile::ready()
{
    if (isOpen())
        return {};
    if (auto opened = openDescriptor(); !opened)
        return opened;
    m_reopened = true;
    return {};
}

StoreStatus RecordFile::followRename()
{
    if (auto status = ready(); !status)
        return status;
    struct stat held;
    if (stillAtName(m_fd, nativeName(m_fileName), held))
        return {};
    // Another program put a new file in place of this one (or took it away): the windows go on
    // with the file at the name, once they have counted it.
    closeDescriptor();
    m_mustRecount = true;
    m_changedElsewhere = true;
    return ready();
}

StoreResult<qint64> RecordFile::fileSize()
{
    if (auto status = followRename(); !status)
        return status.error();
    struct stat info;
    if (::fstat(m_fd, &info) != 0)
        return systemError(m_fileName, errno);
    return static_cast<qint64>(info.st_size);
}

StoreError RecordFile::outOfRange(int n, int count) const
{
    return {m_fileName, QStringLiteral("There is no record %1; the file holds %2 records").arg(n).arg(count)};
}

StoreResult<int> RecordFile::countHeld()
{
    auto size = fileSize();
    if (!size)
        return size.error();
    return wholeRecords(size.value(), m_recordLength);
}

StoreResult<int> RecordFile::count()
{
    auto size = fileSize();
    if (!size)
        return size.error();
    m_countedSize = size.value();
    m_mustRecount = false;
    m_overLimit = pastLimit(size.value(), m_recordLength);
    return wholeRecords(size.value(), m_recordLength);
}

StoreResult<QByteArray> RecordFile::read(int n)
{
    auto records = countHeld();
    if (!records)
        return records.error();
    if (n < 1 || n > records.value())
        return outOfRange(n, records.value());

    QByteArray bytes(m_recordLength, Qt::Uninitialized);
    if (!readFully(m_fd, bytes.data(), m_recordLength, qint64(n - 1) * m_recordLength))
        return systemError(m_fileName, errno);
    return bytes;
}

StoreResult<QByteArray> RecordFile::readAllRecords()
{
    auto records = countHeld();
    if (!records)
        return records.error();
    const qint64 length = qint64(records.value()) * m_recordLength;
    QByteArray bytes(length, Qt::Uninitialized);
    if (!readFully(m_fd, bytes.data(), length, 0))
        return systemError(m_fileName, errno);
    return bytes;
}

StoreResult<QByteArray> RecordFile::readField(int offset, int width)
{
    Q_ASSERT(offset >= 0 && width >= 0 && offset + width <= m_recordLength);
    auto records = countHeld();
    if (!records)
        return records.error();
    QByteArray field(qsizetype(records.value()) * width, Qt::Uninitialized);
    char* out = field.data();
    const char* const end = field.constData() + field.size();
    // Should the file change its size between the two counts, the field holds no more than
    // the records both counts have.
    const StoreStatus read = readInPieces([&](QByteArrayView piece) {
        for (qsizetype at = 0; at < piece.size() && out < end; at += m_recordLength, out += width)
            std::copy_n(piece.data() + at + offset, width, out);
        return out < end;
    });
    if (!read)
        return read.error();
    field.truncate(out - field.constData());
    return field;
}

StoreStatus RecordFile::readInPieces(const std::function<bool(QByteArrayView records)>& visit)
{
    auto records = countHeld();
    if (!records)
        return records.error();
    const qint64 total = records.value();
    const qint64 perPiece = std::max<qint64>(1, PieceBytes / m_recordLength);
    const auto piece = std::make_unique_for_overwrite<char[]>(std::min(perPiece, std::max<qint64>(total, 1)) * m_recordLength);
    for (qint64 first = 0; first < total; first += perPiece) {
        const qint64 length = std::min(perPiece, total - first) * m_recordLength;
        if (!readFully(m_fd, piece.get(), length, first * m_recordLength))
            return systemError(m_fileName, errno);
        if (!visit(QByteArrayView(piece.get(), length)))
            break;
    }
    return {};
}

StoreStatus RecordFile::write(int n, QByteArrayView record)
{
    auto written = put(n, record, nullptr, false);
    if (!written)
        return written.error();
    return {};
}

StoreStatus RecordFile::write(int n, QByteArrayView record, QByteArrayView expectedOld)
{
    auto written = put(n, record, &expectedOld, false);
    if (!written)
        return written.error();
    return {};
}

StoreResult<int> RecordFile::append(QByteArrayView record)
{
    return put(0, record, nullptr, true);
}

namespace {

// The bytes as a record: cut or padded with blanks to the record length.
QByteArray asRecord(QByteArrayView bytes, int length)
{
    QByteArray record = bytes.first(std::min<qsizetype>(bytes.size(), length)).toByteArray();
    record.append(length - record.size(), ' ');
    return record;
}

} // namespace

// Writes record n (or, `atEnd`, the record after the last) under the file's lock, once the file proved to
// be the one the owner counted; gives the record's number.
StoreResult<int> RecordFile::put(int n, QByteArrayView record, const QByteArrayView* expectedOld, bool atEnd)
{
    FolderSyncs::finish();
    if (auto status = ready(); !status)
        return status.error();
    if (m_readOnly)
        return StoreError{m_fileName, QStringLiteral("The file can only be read, not written")};
    if (auto locked = lock(m_fd, LOCK_EX, m_fileName); !locked)
        return locked.error();
    const int fd = m_fd;
    auto unlockLater = qScopeGuard([fd] { unlock(fd); });

    struct stat held;
    if (!stillAtName(m_fd, nativeName(m_fileName), held)) {
        // Renamed away (or replaced by something that is no plain file): this handle writes
        // nothing more; it reopens on the file at the name for reading.
        unlockLater.dismiss();
        closeDescriptor();
        m_mustRecount = true;   // the error itself tells the owner; no second mark for it
        return changedElsewhere(m_fileName);
    }
    if (m_mustRecount || (m_countedSize >= 0 && held.st_size != m_countedSize))
        return changedElsewhere(m_fileName);
    if (auto replayed = journal::replay(m_fd, m_fileName, m_recordLength); !replayed)
        return replayed.error();

    const qint64 size = held.st_size;
    const int records = wholeRecords(size, m_recordLength);
    if (atEnd)
        n = records + 1;
    if (n < 1 || n > records + 1)
        return outOfRange(n, records);
    if (n > MaxRecords)
        return StoreError{m_fileName, QStringLiteral("The file already holds %1 records, the most it can hold; "
                                                     "nothing was written")
                                          .arg(MaxRecords)};
    const QByteArray bytes = asRecord(record, m_recordLength);
    const qint64 offset = qint64(n - 1) * m_recordLength;
    const bool appending = n == records + 1;

    if (expectedOld && appending)
        return outOfRange(n, records);
    QByteArray onDisk;
    if (!appending) {
        onDisk.resize(m_recordLength);
        if (!readFully(m_fd, onDisk.data(), m_recordLength, offset))
            return systemError(m_fileName, errno);
        if (expectedOld && onDisk != asRecord(*expectedOld, m_recordLength))
            return changedElsewhere(m_fileName);
        if (journal::needed(offset, m_recordLength)) {
            if (auto journaled = journal::put(m_fileName, held, offset, bytes); !journaled)
                return journaled.error();
        }
    }
    if (!writeFully(m_fd, bytes.constData(), m_recordLength, offset) || ::fdatasync(m_fd) != 0) {
        const int error = errno;
        // A failed write must not leave a record behind (whole or partial): the command
        // reports that nothing was written. A failed update puts the old record back.
        if (appending) {
            (void)::ftruncate(m_fd, size);
        } else if (writeFully(m_fd, onDisk.constData(), m_recordLength, offset) && ::fdatasync(m_fd) == 0
                   && journal::needed(offset, m_recordLength)) {
            if (journal::remove(m_fileName))
                FolderSyncs::start(m_fileName);
        }
        return systemError(m_fileName, error);
    }
    if (!appending && journal::needed(offset, m_recordLength) && journal::remove(m_fileName))
        FolderSyncs::start(m_fileName);

    const qint64 newSize = std::max(size, offset + m_recordLength);
    if (m_countedSize >= 0)
        m_countedSize = newSize;
    if (newSize != size)
        HandleRegistry::followSize(this, held, size, newSize);
    return n;
}

StoredText::StoredText(const QString& text)
    : m_bytes(toCp1252(trimBlanks(text)))
{
    // A character outside the code page was turned into '?': no field holds the text itself.
    m_storable = fromCp1252(m_bytes) == trimBlanks(text);
}

namespace {

// Whether the bytes are blanks only, eight at a time: the rest of a padded field is mostly that.
bool allBlanks(const char* bytes, qsizetype size)
{
    constexpr quint64 Blanks = 0x2020202020202020ULL;
    for (; size >= 8; bytes += 8, size -= 8) {
        quint64 word;
        std::memcpy(&word, bytes, sizeof word);
        if (word != Blanks)
            return false;
    }
    for (; size > 0; ++bytes, --size) {
        if (*bytes != ' ')
            return false;
    }
    return true;
}

} // namespace

bool StoredText::matchesAfterBlanks(QByteArrayView field) const
{
    if (!m_storable)
        return false;
    // The text has no blanks at its ends: after the field's leading blanks it must follow
    // directly, and nothing but blanks after it.
    const char* at = field.data();
    const char* const end = at + field.size();
    while (at < end && *at == ' ')
        ++at;
    const qsizetype length = m_bytes.size();
    if (end - at < length || std::memcmp(at, m_bytes.constData(), size_t(length)) != 0)
        return false;
    return allBlanks(at + length, end - at - length);
}

void CloseAllFiles()
{
    HandleRegistry::closeAll();
}

void FinishFolderSyncs()
{
    FolderSyncs::finish();
}

void SyncFolderOf(const QString& fileName)
{
    FolderSyncs::start(fileName);
}

// ---------------------------------------------------------------------------------------------
// Whole-file replacement

namespace {

// Writes the new contents of a file to the descriptor of its temporary file, from offset 0.
// A failure names the file it came from (the temporary file, or the one being read).
using ContentsWriter = std::function<StoreStatus(int fd, const QString& fdName)>;

// The writer of contents that are all in memory already.
ContentsWriter contentsOf(QByteArrayView contents)
{
    return [contents](int fd, const QString& fdName) -> StoreStatus {
        if (!writeFully(fd, contents.data(), contents.size(), 0))
            return systemError(fdName, errno);
        return {};
    };
}

// Appends pieces to a new file. A file of a few megabytes stays in the page cache until the one
// sync at the end writes it out in large extents: starting each piece's writeback on its own (a
// sync_file_range per piece) made a rewrite of a 4 MB file a third slower. A larger file (the
// memos, a backup copy of them) has its writeback started for each batch of a few megabytes
// written, so that the sync at the end does not find all of it still to be written.
class PieceWriter {
public:
    PieceWriter(int fd, QString fileName) : m_fd(fd), m_fileName(std::move(fileName)) {}

    StoreStatus put(const char* data, qint64 size)
    {
        if (size <= 0)
            return {};
        if (!writeFully(m_fd, data, size, m_written))
            return systemError(m_fileName, errno);
        m_written += size;
        if (m_written - m_writebackStarted >= WritebackBatch) {
            (void)::sync_file_range(m_fd, m_writebackStarted, m_written - m_writebackStarted, SYNC_FILE_RANGE_WRITE);  // a hint only
            m_writebackStarted = m_written;
        }
        return {};
    }

private:
    static constexpr qint64 WritebackBatch = 8 * 1024 * 1024;

    int m_fd;
    QString m_fileName;
    qint64 m_written = 0;
    qint64 m_writebackStarted = 0;
};

// Opens the plain file at `target`, when there is one, and takes its exclusive lock, so that
// no change of another program's (that keeps to the lock) falls between the checks of a
// replacement and its rename. A file renamed over the target meanwhile is locked in its turn.
StoreStatus lockTarget(const QString& target, Descriptor& held)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        StoreError failure;
        const int fd = openPlain(target, O_RDONLY, failure);
        if (fd < 0)
            return failure.kind == StoreError::Kind::Failed && errno == ENOENT ? StoreStatus{} : StoreStatus{failure};
        held.reset(fd);
        if (auto locked = lock(fd, LOCK_EX, target); !locked)
            return locked;
        struct stat info;
        if (stillAtName(fd, nativeName(target), info))
            return {};
    }
    return changedElsewhere(target);
}

// Writes the contents that `writeContents` writes to the file `tempName` and makes them durable
// (mode 0600); a stale file at that name is discarded first. On failure the file is gone.
StoreStatus writeTempFile(const QString& tempName, const ContentsWriter& writeContents)
{
    const QByteArray tempNative = nativeName(tempName);
    // Whatever is at the temporary name goes (a link goes itself, never its target).
    if (::unlink(tempNative.constData()) != 0 && errno != ENOENT)
        return errno == EISDIR || errno == EPERM ? StoreStatus{notPlain(tempName, true)} : StoreStatus{systemError(tempName, errno)};

    Descriptor temp(::open(tempNative.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, PrivateMode));
    if (!temp.valid())
        return systemError(tempName, errno);
    auto discardTemp = qScopeGuard([&] { ::unlink(tempNative.constData()); });

    if (::fchmod(temp.get(), PrivateMode) != 0)
        return systemError(tempName, errno);
    if (const StoreStatus written = writeContents(temp.get(), tempName); !written)
        return written;
    if (::fsync(temp.get()) != 0 || !temp.close())
        return systemError(tempName, errno);
    discardTemp.dismiss();
    return {};
}

// Renames the durable file `tempName` over `target` in one step, so that a crash leaves the old
// target or the new one, and releases `held`, the locked descriptor on the target. On failure
// the target is unchanged and the temporary file is gone.
StoreStatus putInPlace(const QString& target, const QString& tempName, Descriptor& held)
{
    // The file being replaced is held open over the rename (with its lock), so that the rename
    // does not wait while the system frees a whole file's pages and blocks; that happens when
    // the last descriptor goes, on a thread of its own, while the program goes on.
    if (::rename(nativeName(tempName).constData(), nativeName(target).constData()) != 0) {
        const int error = errno;
        ::unlink(nativeName(tempName).constData());
        return systemError(target, error);
    }
    FolderSyncs::start(target);
    if (journal::remove(target))   // a journal of the replaced file has nothing left to finish
        FolderSyncs::start(target);
    if (held.valid()) {
        const int fd = held.release();
        try {
            std::thread([fd] { ::close(fd); }).detach();
        } catch (const std::system_error&) {
            ::close(fd);   // no thread to be had: the program waits for it here instead
        }
    }
    return {};
}

// Puts the contents that `writeContents` writes in place of `target` through the file
// `tempName` in the same folder (writeTempFile(), then putInPlace()). `held` is the locked
// descriptor on the target (lockTarget(); none when there is no target). `beforeRename` runs
// just before the rename (to close the handles on the target). On failure the target is
// unchanged and the temporary file is gone.
StoreStatus installFile(const QString& target, const QString& tempName, const ContentsWriter& writeContents,
                        Descriptor& held, const std::function<void()>& beforeRename = {})
{
    FolderSyncs::finish();
    if (const StoreStatus written = writeTempFile(tempName, writeContents); !written)
        return written;
    if (beforeRename)
        beforeRename();
    return putInPlace(target, tempName, held);
}

} // namespace

// The checks and the lock of a change that replaces a data file whole.
class FileChange {
public:
    // Locks the data file and checks that it is the one the owner counted, as a write does;
    // `held` keeps the lock until the rename.
    static StoreStatus begin(RecordFile& file, Descriptor& held)
    {
        if (auto status = file.ready(); !status)
            return status;
        // Renaming needs only the folder's permission; a data file that may not be written is
        // not replaced either.
        if (file.m_readOnly)
            return StoreError{file.fileName(), QStringLiteral("The file can only be read, not written")};
        if (auto locked = lockTarget(file.fileName(), held); !locked)
            return locked;
        struct stat atName;
        struct stat under;
        if (!held.valid() || ::fstat(held.get(), &atName) != 0 || ::fstat(file.m_fd, &under) != 0
            || !sameFile(atName, under)) {
            file.closeDescriptor();
            file.m_mustRecount = true;
            return changedElsewhere(file.fileName());
        }
        if (file.m_mustRecount || (file.m_countedSize >= 0 && under.st_size != file.m_countedSize))
            return changedElsewhere(file.fileName());
        if (pastLimit(under.st_size, file.recordLength()))
            return overLimit(file.fileName());
        return journal::replay(file.m_fd, file.fileName(), file.recordLength());
    }

    // The handle open again on the new file; an owner that counted expects its new size.
    static StoreStatus reopen(RecordFile& file, bool counted)
    {
        const StoreStatus reopened = file.open();
        struct stat info;
        if (reopened && counted && ::fstat(file.m_fd, &info) == 0)
            file.m_countedSize = info.st_size;
        return reopened;
    }

    // Whether record `shown.number` of the locked file still holds the bytes the window showed.
    static StoreStatus stillHolds(RecordFile& file, const ShownRecord& shown)
    {
        auto records = file.countHeld();
        if (!records)
            return records.error();
        if (shown.number < 1 || shown.number > records.value() || shown.bytes.size() != file.recordLength())
            return changedElsewhere(file.fileName());
        auto stored = file.read(shown.number);
        if (!stored)
            return stored.error();
        if (stored.value() != shown.bytes)
            return changedElsewhere(file.fileName());
        return {};
    }

    static bool counted(const RecordFile& file) { return file.m_countedSize >= 0; }
    static void goOn(RecordFile& file) { (void)file.ready(); }
};

namespace {

// Checked under the lock before the rewrite is written; ChangedElsewhere stops it.
using RewriteCheck = std::function<StoreStatus()>;

StoreStatus replaceThroughTemp(RecordFile& file, const QString& tempFileName, const ContentsWriter& writeRecords,
                               CloseScope scope, const RewriteCheck& check = {})
{
    const bool counted = FileChange::counted(file);
    Descriptor held(-1);
    StoreStatus checked = FileChange::begin(file, held);
    if (checked && check)
        checked = check();
    if (!checked) {
        held.close();   // the lock goes before the handle reopens (and takes it in its turn)
        if (!file.isOpen())
            FileChange::goOn(file);   // renamed away: the handle goes on with the file at the name
        return checked;
    }

    const auto closeHandles = [&] {
        if (scope == CloseScope::AllFiles) {
            CloseAllFiles();
            return;
        }
        struct stat data;
        if (::fstat(held.get(), &data) == 0)
            HandleRegistry::closeAllOn(data);
        file.close();
    };
    const StoreStatus installed = installFile(file.fileName(), tempFileName, writeRecords, held, closeHandles);
    held.close();
    // Open again whatever happened, so that the window can go on; a failed replacement
    // has left the data file as it was.
    const StoreStatus reopened = FileChange::reopen(file, counted);
    if (!installed)
        return installed;
    return reopened;
}

// A quick hash of one record, eight bytes at a time: it tells records apart that another program
// changed by accident, not ones made to collide.
quint64 recordHash(const char* bytes, qsizetype size)
{
    quint64 hash = 0x9E3779B97F4A7C15ULL ^ quint64(size);
    for (; size >= 8; bytes += 8, size -= 8) {
        quint64 word;
        std::memcpy(&word, bytes, sizeof word);
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    }
    quint64 rest = 0;
    std::memcpy(&rest, bytes, size_t(size));
    hash = (hash ^ rest) * 0xC4CEB9FE1A85EC53ULL;
    return hash ^ (hash >> 29);
}

// A sum of the records' hashes that does not depend on their order.
quint64 orderFreeSum(QByteArrayView records, int length)
{
    quint64 sum = 0;
    for (qsizetype at = 0; at + length <= records.size(); at += length)
        sum += recordHash(records.data() + at, length);
    return sum;
}

} // namespace

namespace {

// The records of the file for which survives() is true, then `added`, through the temporary file.
// The file passes through in pieces: the records kept from one piece are written before the next
// is read, so that a big file needs no buffer of its size. Gives the new count.
StoreResult<int> rewriteKeeping(RecordFile& file, const QString& tempFileName,
                                const std::function<bool(int n, QByteArrayView record)>& survives,
                                QByteArrayView added, CloseScope scope, const RewriteCheck& check = {})
{
    const int length = file.recordLength();
    int kept = 0;
    const ContentsWriter writeKept = [&](int fd, const QString& fdName) -> StoreStatus {
        PieceWriter out(fd, fdName);
        std::vector<char> keptOfPiece;
        StoreStatus written;
        int n = 0;
        const StoreStatus read = file.readInPieces([&](QByteArrayView piece) {
            // The records before the first that goes are written straight from the piece; only
            // a piece that loses a record has its survivors gathered (a delete: one piece).
            qsizetype at = 0;
            for (; at + length <= piece.size() && survives(n + 1, piece.sliced(at, length)); at += length)
                ++n;
            kept += int(at / length);
            if (at + length > piece.size()) {
                written = out.put(piece.data(), at);
                return bool(written);
            }
            keptOfPiece.assign(piece.begin(), piece.begin() + at);
            ++n;   // the record at `at` goes
            for (at += length; at + length <= piece.size(); at += length) {
                const QByteArrayView record = piece.sliced(at, length);
                if (survives(++n, record)) {
                    keptOfPiece.insert(keptOfPiece.end(), record.begin(), record.end());
                    ++kept;
                }
            }
            written = out.put(keptOfPiece.data(), qint64(keptOfPiece.size()));
            return bool(written);
        });
        if (!read)
            return read;
        if (written && !added.isEmpty())
            written = out.put(added.data(), added.size());
        return written;
    };
    if (auto replaced = replaceThroughTemp(file, tempFileName, writeKept, scope, check); !replaced)
        return replaced.error();
    return kept + int(added.size() / length);
}

} // namespace

StoreResult<int> ReplaceByRewrite(RecordFile& file, const QString& tempFileName,
                                  const std::function<bool(int n, QByteArrayView record)>& survives,
                                  CloseScope scope)
{
    return rewriteKeeping(file, tempFileName, survives, {}, scope);
}

StoreResult<int> DeleteShownRecord(RecordFile& file, const QString& tempFileName, const ShownRecord& shown,
                                   CloseScope scope,
                                   const std::function<bool(int n, QByteArrayView record)>& othersSurvive)
{
    // The record the user chose is the one shown, not whatever another program put at its place.
    const RewriteCheck stillShown = [&] { return FileChange::stillHolds(file, shown); };
    const auto survives = [&](int n, QByteArrayView record) {
        return n != shown.number && (!othersSurvive || othersSurvive(n, record));
    };
    return rewriteKeeping(file, tempFileName, survives, {}, scope, stillShown);
}

StoreResult<int> AppendByRewrite(RecordFile& file, const QString& tempFileName, const QByteArray& records,
                                 CloseScope scope)
{
    const int length = file.recordLength();
    if (records.size() % length != 0)
        return StoreError{file.fileName(), QStringLiteral("The new records are not whole records; nothing was changed")};
    auto counted = file.count();
    if (!counted)
        return counted.error();
    if (file.overLimit() || counted.value() + records.size() / length > MaxRecords)
        return overLimit(file.fileName());
    return rewriteKeeping(file, tempFileName, [](int, QByteArrayView) { return true; }, records, scope);
}

StoreStatus ReplaceContents(RecordFile& file, const QString& tempFileName, const QByteArray& records,
                            CloseScope scope)
{
    const int length = file.recordLength();
    if (records.size() % length != 0)
        return StoreError{file.fileName(), QStringLiteral("The new contents are not whole records; nothing was changed")};
    // The new contents are the file's records in another order (a sort): records that another
    // program added, removed or changed since they were read would be lost, so the file must
    // still hold exactly these records.
    const RewriteCheck sameRecords = [&]() -> StoreStatus {
        quint64 onDisk = 0;
        qint64 bytes = 0;
        const StoreStatus read = file.readInPieces([&](QByteArrayView piece) {
            onDisk += orderFreeSum(piece, length);
            bytes += piece.size();
            return true;
        });
        if (!read)
            return read;
        if (bytes != records.size() || onDisk != orderFreeSum(records, length))
            return changedElsewhere(file.fileName());
        return {};
    };
    return replaceThroughTemp(file, tempFileName, contentsOf(records), scope, sameRecords);
}

// ---------------------------------------------------------------------------------------------
// Whole-file operations

bool FileExists(const QString& fileName)
{
    return QFileInfo(fileName).isFile();
}

bool NameTaken(const QString& fileName)
{
    struct stat info;
    return ::lstat(nativeName(fileName).constData(), &info) == 0;
}

StoreStatus CopyFile(const QString& source, const QString& destination, int recordLength)
{
    return CopyFiles({{source, destination, recordLength}});
}

namespace {

// One copy of CopyFiles() under way: its source open and locked, its destination locked.
struct CopyUnderWay {
    Descriptor in{-1};
    struct stat from {};
    Descriptor held{-1};
    QString part;
    bool partWritten = false;
};

// Opens and locks both ends of one copy, once both proved to be plain files that no window of
// this program holds open.
StoreStatus prepareCopy(const FileCopy& copy, CopyUnderWay& underWay)
{
    StoreError failure;
    underWay.in.reset(openPlain(copy.source, O_RDONLY, failure));
    if (!underWay.in.valid())
        return failure;
    struct stat& from = underWay.from;
    if (::fstat(underWay.in.get(), &from) != 0)
        return systemError(copy.source, errno);
    if (HandleRegistry::anyOpenOn(from))
        return inUse(copy.source);
    if (copy.recordLength > 0 && pastLimit(from.st_size, copy.recordLength))
        return overLimit(copy.source);
    struct stat to;
    if (::lstat(nativeName(copy.destination).constData(), &to) == 0) {
        if (!S_ISREG(to.st_mode))
            return notPlain(copy.destination, S_ISDIR(to.st_mode));
        if (HandleRegistry::anyOpenOn(to))
            return inUse(copy.destination);
    }
    // The source is read under a shared lock, so that no change of another copy's falls in the
    // middle of it; the destination is locked as any replaced file is.
    if (auto locked = lock(underWay.in.get(), LOCK_SH, copy.source); !locked)
        return locked;
    if (::fstat(underWay.in.get(), &from) != 0)
        return systemError(copy.source, errno);
    return lockTarget(copy.destination, underWay.held);
}

} // namespace

StoreStatus CopyFiles(const std::vector<FileCopy>& copies, std::size_t* failedCopy)
{
    FolderSyncs::finish();
    std::vector<std::unique_ptr<CopyUnderWay>> underWay;
    const auto failed = [&](std::size_t at, StoreStatus status) {
        for (const auto& copy : underWay) {
            if (copy->partWritten)
                ::unlink(nativeName(copy->part).constData());
        }
        if (failedCopy)
            *failedCopy = at;
        return status;
    };
    for (std::size_t at = 0; at < copies.size(); ++at) {
        underWay.push_back(std::make_unique<CopyUnderWay>());
        underWay.back()->part = copies[at].destination + QStringLiteral(".part");
        if (StoreStatus prepared = prepareCopy(copies[at], *underWay.back()); !prepared)
            return failed(at, prepared);
    }
    // Every new file is whole and on the disk before the first takes its place: a full disk or
    // any other failure on the way replaces nothing.
    for (std::size_t at = 0; at < copies.size(); ++at) {
        CopyUnderWay& copy = *underWay[at];
        // The copy takes the size the source had once locked, in pieces; a source that shrinks
        // meanwhile gives an error.
        const ContentsWriter copySource = [&](int fd, const QString& fdName) -> StoreStatus {
            PieceWriter out(fd, fdName);
            const auto piece = std::make_unique_for_overwrite<char[]>(PieceBytes);
            for (qint64 done = 0; done < copy.from.st_size; done += PieceBytes) {
                const qint64 length = std::min<qint64>(PieceBytes, copy.from.st_size - done);
                if (!readFully(copy.in.get(), piece.get(), length, done))
                    return systemError(copies[at].source, errno);
                if (const StoreStatus written = out.put(piece.get(), length); !written)
                    return written;
            }
            return {};
        };
        if (StoreStatus written = writeTempFile(copy.part, copySource); !written)
            return failed(at, written);
        copy.partWritten = true;
    }
    for (std::size_t at = 0; at < copies.size(); ++at) {
        CopyUnderWay& copy = *underWay[at];
        copy.partWritten = false;   // renamed, or removed by a failed rename
        if (StoreStatus placed = putInPlace(copies[at].destination, copy.part, copy.held); !placed)
            return failed(at, placed);
    }
    return {};
}

StoreStatus RemoveFile(const QString& fileName)
{
    FolderSyncs::finish();
    if (::unlink(nativeName(fileName).constData()) != 0) {
        if (errno != ENOENT)
            return systemError(fileName, errno);
        return {};
    }
    FolderSyncs::start(fileName);
    return {};
}

QStringList TakeStoreNotices()
{
    return std::exchange(journal::notices(), {});
}

} // namespace ves
