/*
 * Keeps one handle on a file of fixed-length records open through a raw descriptor, reopening it
 * when it was closed or when another file took its name. Reads pass through countHeld(),
 * fileSize() and followRename(), so each read first checks that the file at the name is the one
 * held. Writes pass through put(), which holds an exclusive flock from its checks to its end and
 * refuses to write when the file was swapped or resized since count(). Records that cross a page
 * boundary are journaled before they are overwritten. The flags m_reopened, m_changedElsewhere and
 * m_mustRecount carry this news to the owner until ensureOpen(), the take methods or count() clear
 * them.
 */
#include "store/RecordFile.h"

#include "store/HandleRegistry.h"
#include "store/PlainFile.h"
#include "store/RecordJournal.h"

#include <QScopeGuard>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace ves {

using namespace storage;

RecordFile::RecordFile(QString fileName, int recordLength)
    : m_fileName(std::move(fileName))
    , m_recordLength(recordLength)
{
    Q_ASSERT(recordLength > 0);
    // Registering lets closeAllFiles() reach this handle; the destructor closes the descriptor
    // before leaving the registry.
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
    // An open the owner asked for is no news to it, so the reopened mark is dropped.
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
        // On an open handle this may close and reopen on a replaced file; ready() then sets
        // m_reopened, which the return below reports.
        if (auto followed = followRename(); !followed)
            return followed.error();
    }
    if (!isOpen()) {
        if (auto opened = openDescriptor(); !opened)
            return opened.error();
        // The owner learns of this reopening from the Reopened result itself, so the mark is not
        // left for a second report.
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
    // Checked before the open so that a file this call creates is told apart, and only a new name
    // costs a folder sync.
    const bool existed = nameTaken(m_fileName);
    int fd = openPlain(m_fileName, O_RDWR | O_CREAT, failure);
    if (fd >= 0 && !existed)
        syncFolderOf(m_fileName); // a new data file's name outlasts a power cut
    // Only a plain permission or read-only-filesystem failure falls back to reading; an error of
    // another kind, such as NotPlainFile, is returned as it is.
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
    // Ownership of the descriptor passes from `opened` to the handle only once every check has
    // passed.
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
    // With -1, put() skips its size check until the owner counts again.
    m_countedSize = -1;
}

StoreStatus RecordFile::ready()
{
    if (isOpen())
        return {};
    if (auto opened = openDescriptor(); !opened)
        return opened;
    // Unlike open(), a reopening the owner did not ask for is marked, so ensureOpen() or
    // takeReopened() reports it.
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
    // The owner's counts describe the old file, so writes are refused until count() clears this.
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
    return {
        m_fileName,
        QCoreApplication::translate("Vesmarin", "There is no record %1; the file holds %2 records").arg(n).arg(count)};
}

StoreResult<int> RecordFile::countHeld()
{
    auto size = fileSize();
    if (!size)
        return size.error();
    // Unlike count(), this leaves m_countedSize alone, so reading never changes what a later write
    // expects.
    return wholeRecords(size.value(), m_recordLength);
}

StoreResult<int> RecordFile::count()
{
    auto size = fileSize();
    if (!size)
        return size.error();
    // Remembering the size makes put() refuse a write when the file changed size since this count.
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
    // Records are numbered from 1: with 100-byte records, n = 3 reads bytes 200 to 299.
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
    // Sized by this count; readInPieces() counts again, and the two counts may differ.
    QByteArray field(qsizetype(records.value()) * width, Qt::Uninitialized);
    char* out = field.data();
    const char* const end = field.constData() + field.size();
    // Should the file change its size between the two counts, the field holds no more than
    // the records both counts have.
    const StoreStatus read = readInPieces([&](QByteArrayView piece) {
        // With 50-byte records, offset 10 and width 4, bytes 10 to 13 of each record in the piece
        // are copied out in turn, stopping once the field is full.
        for (qsizetype at = 0; at < piece.size() && out < end; at += m_recordLength, out += width)
            std::copy_n(piece.data() + at + offset, width, out);
        // Returning false stops the walk once the field is full, so a file that grew since the
        // first count gets no further pieces read.
        return out < end;
    });
    if (!read)
        return read.error();
    // Cut to what was filled when the second count found fewer records than the first.
    field.truncate(out - field.constData());
    return field;
}

StoreStatus RecordFile::readInPieces(const std::function<bool(QByteArrayView records)>& visit)
{
    auto records = countHeld();
    if (!records)
        return records.error();
    const qint64 total = records.value();
    // A record longer than PieceBytes still gets a piece of one record.
    const qint64 perPiece = std::max<qint64>(1, PieceBytes / m_recordLength);
    const auto piece =
        std::make_unique_for_overwrite<char[]>(std::min(perPiece, std::max<qint64>(total, 1)) * m_recordLength);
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
    // With length 5, "ab" becomes "ab" followed by three blanks, and "abcdefg" becomes "abcde".
    QByteArray record = bytes.first(std::min<qsizetype>(bytes.size(), length)).toByteArray();
    record.append(length - record.size(), ' ');
    return record;
}

} // namespace

// Writes record n (or, `atEnd`, the record after the last) under the file's lock, once the file proved to
// be the one the owner counted; gives the record's number.
StoreResult<int> RecordFile::put(int n, QByteArrayView record, const QByteArrayView* expectedOld, bool atEnd)
{
    // Earlier folder syncs are waited for before any new change is made.
    finishFolderSyncs();
    if (auto status = ready(); !status)
        return status.error();
    if (m_readOnly)
        return StoreError{m_fileName,
                          QCoreApplication::translate("Vesmarin", "The file can only be read, not written")};
    if (auto locked = lock(m_fd, LOCK_EX, m_fileName); !locked)
        return locked.error();
    const int fd = m_fd;
    // Every return below releases the lock, except the one that closes the descriptor.
    auto unlockLater = qScopeGuard([fd] { unlock(fd); });

    struct stat held;
    if (!stillAtName(m_fd, nativeName(m_fileName), held)) {
        // Renamed away (or replaced by something that is no plain file): this handle writes
        // nothing more; it reopens on the file at the name for reading.
        unlockLater.dismiss();
        closeDescriptor();
        m_mustRecount = true; // the error itself tells the owner; no second mark for it
        return changedElsewhere(m_fileName);
    }
    // Either mark means the owner's record numbers may be stale, so nothing is written.
    if (m_mustRecount || (m_countedSize >= 0 && held.st_size != m_countedSize))
        return changedElsewhere(m_fileName);
    // Replay writes only inside the file, so the size taken in `held` still holds afterwards.
    if (auto replayed = journal::replay(m_fd, m_fileName, m_recordLength); !replayed)
        return replayed.error();

    const qint64 size = held.st_size;
    // With a size of 250 and 100-byte records, records is 2, so n may be 1 to 3, and 3 appends at
    // offset 200.
    const int records = wholeRecords(size, m_recordLength);
    if (atEnd)
        n = records + 1;
    if (n < 1 || n > records + 1)
        return outOfRange(n, records);
    if (n > MaxRecords)
        return StoreError{m_fileName,
                          QCoreApplication::translate("Vesmarin",
                                                      "The file already holds %1 records, the most it can hold; "
                                                      "nothing was written")
                              .arg(MaxRecords)};
    const QByteArray bytes = asRecord(record, m_recordLength);
    const qint64 offset = qint64(n - 1) * m_recordLength;
    const bool appending = n == records + 1;

    // A conditional write has an old record to compare with, so it cannot append.
    if (expectedOld && appending)
        return outOfRange(n, records);
    QByteArray onDisk;
    if (!appending) {
        onDisk.resize(m_recordLength);
        if (!readFully(m_fd, onDisk.data(), m_recordLength, offset))
            return systemError(m_fileName, errno);
        // The expected bytes are padded as a record, so a caller's short copy still matches a
        // blank-padded record.
        if (expectedOld && onDisk != asRecord(*expectedOld, m_recordLength))
            return changedElsewhere(m_fileName);
        // With 100-byte records, record 41 spans offsets 4000 to 4099, which crosses 4096, so its
        // new bytes are journaled first.
        if (journal::needed(offset, m_recordLength)) {
            if (auto journaled = journal::put(m_fileName, held, offset, bytes); !journaled)
                return journaled.error();
        }
    }
    // fdatasync is part of the success test: a write that is not yet on disk counts as failed.
    if (!writeFully(m_fd, bytes.constData(), m_recordLength, offset) || ::fdatasync(m_fd) != 0) {
        const int error = errno;
        // A failed write must not leave a record behind (whole or partial): the command
        // reports that nothing was written. A failed update puts the old record back.
        if (appending) {
            (void)::ftruncate(m_fd, size);
        } else if (writeFully(m_fd, onDisk.constData(), m_recordLength, offset) && ::fdatasync(m_fd) == 0
                   && journal::needed(offset, m_recordLength)) {
            // The journal is dropped only once the old record is back on disk; otherwise it stays
            // for the next open to replay.
            if (journal::remove(m_fileName))
                syncFolderOf(m_fileName);
        }
        return systemError(m_fileName, error);
    }
    // After a successful update the journal is no longer needed; its removal is made durable with
    // a folder sync.
    if (!appending && journal::needed(offset, m_recordLength) && journal::remove(m_fileName))
        syncFolderOf(m_fileName);

    const qint64 newSize = std::max(size, offset + m_recordLength);
    // Advancing the counted size keeps this handle's own appends from looking like a change made
    // elsewhere.
    if (m_countedSize >= 0)
        m_countedSize = newSize;
    // Only growth, that is an append, passes the old and new size to the registry.
    if (newSize != size)
        HandleRegistry::followSize(this, held, size, newSize);
    return n;
}

} // namespace ves
