#include "store/RecordFile.h"

#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <QFile>
#include <QFileInfo>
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

StoreError notRegular(const QString& fileName)
{
    return {fileName, QStringLiteral("It is not a regular file")};
}

StoreError inUse(const QString& fileName)
{
    return {fileName, QStringLiteral("The file is open in this program"), true};
}

// Whole records in a file of `size` bytes; a partial record at the end does not count.
int wholeRecords(qint64 size, int recordLength)
{
    return static_cast<int>(std::min<qint64>(size / recordLength, INT_MAX));
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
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

// Makes a rename in the folder of `fileName` durable. A folder that cannot be synced
// (some file systems refuse) leaves the rename done all the same, so this is best effort.
void syncFolderOf(const QString& fileName)
{
    Descriptor folder(::open(nativeName(QFileInfo(fileName).absolutePath()).constData(),
                             O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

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

StoreStatus RecordFile::openDescriptor()
{
    const QByteArray name = nativeName(m_fileName);
    bool readOnly = false;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, PrivateMode);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // Still worth showing what the file holds; writing is refused later with a message.
        const int writeError = errno;
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return systemError(m_fileName, writeError);
        readOnly = true;
    }
    if (fd < 0)
        return systemError(m_fileName, errno);

    Descriptor opened(fd);
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return systemError(m_fileName, errno);
    if (!S_ISREG(info.st_mode))
        return notRegular(m_fileName);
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

StoreResult<qint64> RecordFile::fileSize()
{
    if (auto status = ready(); !status)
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

StoreResult<int> RecordFile::count()
{
    auto size = fileSize();
    if (!size)
        return size.error();
    return wholeRecords(size.value(), m_recordLength);
}

StoreResult<QByteArray> RecordFile::read(int n)
{
    auto records = count();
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
    auto records = count();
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
    auto records = count();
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
    auto records = count();
    if (!records)
        return records.error();
    const qint64 total = records.value();
    const qint64 perPiece = std::max<qint64>(1, PieceBytes / m_recordLength);
    const auto piece = std::make_unique<char[]>(std::min(perPiece, std::max<qint64>(total, 1)) * m_recordLength);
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
    auto size = fileSize();
    if (!size)
        return size.error();
    const int records = wholeRecords(size.value(), m_recordLength);
    if (n < 1 || n > records + 1)
        return outOfRange(n, records);
    if (n > MaxRecords)
        return StoreError{m_fileName, QStringLiteral("The file already holds %1 records, the most it can hold; "
                                                     "nothing was written")
                                          .arg(MaxRecords)};
    if (m_readOnly)
        return StoreError{m_fileName, QStringLiteral("The file can only be read, not written")};

    QByteArray bytes = record.first(std::min<qsizetype>(record.size(), m_recordLength)).toByteArray();
    bytes.append(m_recordLength - bytes.size(), ' ');

    const bool appending = n == records + 1;
    if (!writeFully(m_fd, bytes.constData(), m_recordLength, qint64(n - 1) * m_recordLength)
        || ::fdatasync(m_fd) != 0) {
        const int error = errno;
        // A failed append must not leave a record behind (whole or partial): the command
        // reports that nothing was added.
        if (appending)
            (void)::ftruncate(m_fd, size.value());
        return systemError(m_fileName, error);
    }
    return {};
}

StoreResult<int> RecordFile::append(QByteArrayView record)
{
    auto records = count();
    if (!records)
        return records.error();
    const int n = records.value() + 1;
    if (auto written = write(n, record); !written)
        return written.error();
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

// Appends pieces to a new file. Each piece's writeback starts as soon as it is written, so
// that the sync at the end finds most of the file on its way to the disk already.
class PieceWriter {
public:
    PieceWriter(int fd, QString fileName) : m_fd(fd), m_fileName(std::move(fileName)) {}

    StoreStatus put(const char* data, qint64 size)
    {
        if (size <= 0)
            return {};
        if (!writeFully(m_fd, data, size, m_written))
            return systemError(m_fileName, errno);
        (void)::sync_file_range(m_fd, m_written, size, SYNC_FILE_RANGE_WRITE);  // a hint only
        m_written += size;
        return {};
    }

private:
    int m_fd;
    QString m_fileName;
    qint64 m_written = 0;
};

// Puts the contents that `writeContents` writes in place of `target` through the file
// `tempName` in the same folder: a stale temporary file is discarded, the new one written and
// made durable, then renamed over the target in one step, so that a crash leaves the old
// target or the new one. The target keeps its permissions; a new one gets `newMode`.
// `beforeRename` runs just before the rename (to close the handles on the target). On failure
// the target is unchanged and the temporary file is gone.
StoreStatus installFile(const QString& target, const QString& tempName, const ContentsWriter& writeContents,
                        mode_t newMode, const std::function<void()>& beforeRename = {})
{
    const QByteArray tempNative = nativeName(tempName);
    if (::unlink(tempNative.constData()) != 0 && errno != ENOENT)
        return systemError(tempName, errno);

    struct stat existing;
    const mode_t mode = ::stat(nativeName(target).constData(), &existing) == 0 ? existing.st_mode & 07777 : newMode;

    Descriptor temp(::open(tempNative.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, PrivateMode));
    if (!temp.valid())
        return systemError(tempName, errno);
    auto discardTemp = qScopeGuard([&] { ::unlink(tempNative.constData()); });

    if (::fchmod(temp.get(), mode) != 0)
        return systemError(tempName, errno);
    if (const StoreStatus written = writeContents(temp.get(), tempName); !written)
        return written;
    if (::fsync(temp.get()) != 0 || !temp.close())
        return systemError(tempName, errno);

    if (beforeRename)
        beforeRename();
    // The file being replaced is held open over the rename, so that the rename does not wait
    // while the system frees a whole file's pages and blocks; that happens when the last
    // descriptor goes, on a thread of its own, while the program goes on.
    Descriptor replaced(::open(nativeName(target).constData(), O_RDONLY | O_CLOEXEC));
    if (::rename(tempNative.constData(), nativeName(target).constData()) != 0)
        return systemError(target, errno);
    discardTemp.dismiss();
    syncFolderOf(target);
    if (replaced.valid()) {
        const int fd = replaced.release();
        try {
            std::thread([fd] { ::close(fd); }).detach();
        } catch (const std::system_error&) {
            ::close(fd);   // no thread to be had: the program waits for it here instead
        }
    }
    return {};
}

StoreStatus replaceThroughTemp(RecordFile& file, const QString& tempFileName, const ContentsWriter& writeRecords,
                               CloseScope scope)
{
    // Renaming needs only the folder's permission; a data file that may not be written is
    // not replaced either.
    if (::access(nativeName(file.fileName()).constData(), W_OK) != 0 && errno != ENOENT)
        return systemError(file.fileName(), errno);

    const auto closeHandles = [&] {
        if (scope == CloseScope::AllFiles) {
            CloseAllFiles();
            return;
        }
        struct stat data;
        if (::stat(nativeName(file.fileName()).constData(), &data) == 0)
            HandleRegistry::closeAllOn(data);
        file.close();
    };
    const StoreStatus installed = installFile(file.fileName(), tempFileName, writeRecords, PrivateMode, closeHandles);
    // Open again whatever happened, so that the window can go on; a failed replacement
    // has left the data file as it was.
    const StoreStatus reopened = file.open();
    if (!installed)
        return installed;
    return reopened;
}

} // namespace

StoreResult<int> ReplaceByRewrite(RecordFile& file, const QString& tempFileName,
                                  const std::function<bool(int n, QByteArrayView record)>& survives,
                                  CloseScope scope)
{
    // The file passes through in pieces: the records kept from one piece are written before
    // the next is read, so that a big file needs no buffer of its size.
    const int length = file.recordLength();
    int kept = 0;
    const ContentsWriter writeKept = [&](int fd, const QString& fdName) -> StoreStatus {
        PieceWriter out(fd, fdName);
        std::vector<char> keptOfPiece;
        StoreStatus written;
        int n = 0;
        const StoreStatus read = file.readInPieces([&](QByteArrayView piece) {
            keptOfPiece.clear();
            for (qsizetype at = 0; at + length <= piece.size(); at += length) {
                const QByteArrayView record = piece.sliced(at, length);
                if (survives(++n, record)) {
                    keptOfPiece.insert(keptOfPiece.end(), record.begin(), record.end());
                    ++kept;
                }
            }
            written = out.put(keptOfPiece.data(), qint64(keptOfPiece.size()));
            return bool(written);
        });
        return read ? written : read;
    };
    if (auto replaced = replaceThroughTemp(file, tempFileName, writeKept, scope); !replaced)
        return replaced.error();
    return kept;
}

StoreStatus ReplaceContents(RecordFile& file, const QString& tempFileName, const QByteArray& records,
                            CloseScope scope)
{
    if (records.size() % file.recordLength() != 0)
        return StoreError{file.fileName(), QStringLiteral("The new contents are not whole records; nothing was changed")};
    return replaceThroughTemp(file, tempFileName, contentsOf(records), scope);
}

// ---------------------------------------------------------------------------------------------
// Whole-file operations

bool FileExists(const QString& fileName)
{
    return QFileInfo(fileName).isFile();
}

StoreStatus CopyFile(const QString& source, const QString& destination)
{
    Descriptor in(::open(nativeName(source).constData(), O_RDONLY | O_CLOEXEC));
    struct stat from;
    if (!in.valid() || ::fstat(in.get(), &from) != 0)
        return systemError(source, errno);
    if (!S_ISREG(from.st_mode))
        return notRegular(source);
    if (HandleRegistry::anyOpenOn(from))
        return inUse(source);
    struct stat to;
    if (::stat(nativeName(destination).constData(), &to) == 0 && HandleRegistry::anyOpenOn(to))
        return inUse(destination);

    // The copy takes the size the source had when it was opened, in pieces; a source that
    // shrinks meanwhile gives an error and leaves the destination as it was.
    const ContentsWriter copySource = [&](int fd, const QString& fdName) -> StoreStatus {
        PieceWriter out(fd, fdName);
        const auto piece = std::make_unique<char[]>(PieceBytes);
        for (qint64 at = 0; at < from.st_size; at += PieceBytes) {
            const qint64 length = std::min<qint64>(PieceBytes, from.st_size - at);
            if (!readFully(in.get(), piece.get(), length, at))
                return systemError(source, errno);
            if (const StoreStatus written = out.put(piece.get(), length); !written)
                return written;
        }
        return {};
    };
    return installFile(destination, destination + QStringLiteral(".part"), copySource, from.st_mode & 07777);
}

StoreStatus RemoveFile(const QString& fileName)
{
    if (::unlink(nativeName(fileName).constData()) != 0 && errno != ENOENT)
        return systemError(fileName, errno);
    return {};
}

} // namespace ves
