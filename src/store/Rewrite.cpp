// Deleting, sorting and adding many records by rewriting a data file whole through its
// temporary file, under the file's lock and the checks that another program changed nothing.
#include "store/RecordFile.h"

#include "store/HandleRegistry.h"
#include "store/PlainFile.h"
#include "store/RecordJournal.h"
#include "store/TempFile.h"

#include <cstring>
#include <functional>
#include <vector>

#include <sys/file.h>
#include <sys/stat.h>

namespace ves {

using namespace storage;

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
            return StoreError{file.fileName(),
                              QCoreApplication::translate("Vesmarin", "The file can only be read, not written")};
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
        held.close(); // the lock goes before the handle reopens (and takes it in its turn)
        if (!file.isOpen())
            FileChange::goOn(file); // renamed away: the handle goes on with the file at the name
        return checked;
    }

    const auto closeHandles = [&] {
        if (scope == CloseScope::AllFiles) {
            closeAllFiles();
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
                                const std::function<bool(int n, QByteArrayView record)>& survives, QByteArrayView added,
                                CloseScope scope, const RewriteCheck& check = {})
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
            ++n; // the record at `at` goes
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

StoreResult<int> replaceByRewrite(RecordFile& file, const QString& tempFileName,
                                  const std::function<bool(int n, QByteArrayView record)>& survives, CloseScope scope)
{
    return rewriteKeeping(file, tempFileName, survives, {}, scope);
}

StoreResult<int> deleteShownRecord(RecordFile& file, const QString& tempFileName, const ShownRecord& shown,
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

StoreResult<int> appendByRewrite(RecordFile& file, const QString& tempFileName, const QByteArray& records,
                                 CloseScope scope)
{
    const int length = file.recordLength();
    if (records.size() % length != 0)
        return StoreError{
            file.fileName(),
            QCoreApplication::translate("Vesmarin", "The new records are not whole records; nothing was changed")};
    auto counted = file.count();
    if (!counted)
        return counted.error();
    if (file.overLimit() || counted.value() + records.size() / length > MaxRecords)
        return overLimit(file.fileName());
    return rewriteKeeping(
        file, tempFileName, [](int, QByteArrayView) { return true; }, records, scope);
}

StoreStatus replaceContents(RecordFile& file, const QString& tempFileName, const QByteArray& records, CloseScope scope)
{
    const int length = file.recordLength();
    if (records.size() % length != 0)
        return StoreError{
            file.fileName(),
            QCoreApplication::translate("Vesmarin", "The new contents are not whole records; nothing was changed")};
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

} // namespace ves
