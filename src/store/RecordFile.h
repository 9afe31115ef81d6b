#pragma once

#include "store/Records.h"
#include "store/StoreResult.h"
#include "store/StoredText.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace ves {

// No file holds more than this many records: the windows step through them with 16-bit counters.
inline constexpr int MaxRecords = 32767;

// One window's open handle on a data file of fixed-length records in the working folder.
// Several handles may hold the same file; all see the same bytes on disk. Every handle is
// known to a process-wide registry so that closeAllFiles() can close them all.
//
// A handle that closeAllFiles() closed reopens itself on its next operation; its owner
// learns of it through ensureOpen() (or takeReopened()) and counts its records again.
//
// Other programs (a second copy of this one, a sync tool) may change the file too. Every change
// holds an advisory lock on the file (flock) from its checks to its end, and is made only when
// the file at the name is still the file under the handle and still the size its owner last
// counted; otherwise nothing is written and the error's kind is ChangedElsewhere. A handle
// whose file was renamed away reopens on the file at the name for reading, and refuses to write
// until its owner has counted again. Only plain files are opened: a link, folder, pipe or device
// at the name gives an error of kind NotPlainFile and is never followed, read or written.
class RecordFile {
public:
    RecordFile(QString fileName, int recordLength);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    template <class R>
    static int lengthOf()
    {
        return RecordTraits<R>::Length;
    }

    const QString& fileName() const { return m_fileName; }
    int recordLength() const { return m_recordLength; }

    // Opens the file, creating it empty (mode 0600) when it does not exist. A file that may
    // be read but not written opens for reading; its writes are then refused with a message.
    StoreStatus open();
    bool isOpen() const;
    void close();

    enum class OpenState { WasOpen, Reopened };
    // Opens the handle again if it is closed (by closeAllFiles(), a rewrite or close()), or
    // if another program renamed its file away (takeChangedElsewhere() then says so).
    // Gives Reopened also when an operation reopened it since the owner last asked; either
    // way the owner's counts may be stale and it counts again.
    StoreResult<OpenState> ensureOpen();
    // True once after the handle reopened itself; clears the mark.
    bool takeReopened();
    // True once after the handle found its file renamed away or replaced by another program
    // (and reopened on the file now at the name); clears the mark. The owner's record numbers
    // may point at other records now: it reads the file again, not just its count.
    bool takeChangedElsewhere();

    // Whole records in the file: its size divided by the record length, rounded down, and at
    // most MaxRecords (see overLimit()). The size counted is the one later writes expect.
    StoreResult<int> count();
    // Whether the file held more than MaxRecords whole records at the last count: the records
    // past the limit are neither read nor rewritten.
    bool overLimit() const { return m_overLimit; }

    // Record n, 1 <= n <= count, as stored (exactly recordLength() bytes).
    StoreResult<QByteArray> read(int n);

    // The whole records of the file in one read, back to back.
    StoreResult<QByteArray> readAllRecords();

    // One field of every whole record, back to back: count() x width bytes, the bytes at
    // `offset` to `offset + width` of each record (0 <= offset, offset + width <= recordLength()).
    // For lists decided by one field: the file passes through one small buffer in pieces of
    // whole records, so a big file costs neither a buffer of its size nor a call per record.
    // A file that ends early (it shrank meanwhile) gives an error, never blanks.
    StoreResult<QByteArray> readField(int offset, int width);

    // Hands the whole records of the file to `visit` in pieces of whole records (back to back,
    // at most 128 KB a piece) through one buffer that is reused: a walk over a big file
    // without a buffer of its size. `visit` gives false to stop early. The records counted
    // at the start are read; a file that ends early (it shrank meanwhile) gives an error.
    StoreStatus readInPieces(const std::function<bool(QByteArrayView records)>& visit);

    // Writes record n, 1 <= n <= count + 1 (count + 1 appends). The bytes are cut or padded
    // with blanks to the record length. The write is on disk before this returns, and a crash
    // at any point leaves record n old or new, never a mix (a record that crosses a page
    // boundary goes through a one-record journal beside the file, replayed on the next open).
    StoreStatus write(int n, QByteArrayView record);
    // The same, only when record n still holds `expectedOld` (the bytes the caller read and
    // showed, cut or padded as a record): a file reordered in place by another program gives
    // ChangedElsewhere instead of a write over someone else's record.
    StoreStatus write(int n, QByteArrayView record, QByteArrayView expectedOld);

    // A write at count + 1; gives the new record's number. Refused past MaxRecords.
    StoreResult<int> append(QByteArrayView record);

    template <class R>
    StoreResult<R> readRecord(int n)
    {
        auto bytes = read(n);
        if (!bytes)
            return bytes.error();
        return decodeRecord<R>(bytes.value());
    }
    template <class R>
    StoreStatus writeRecord(int n, const R& record)
    {
        return write(n, encodeRecord(record));
    }
    template <class R>
    StoreStatus writeRecord(int n, const R& record, QByteArrayView expectedOld)
    {
        return write(n, encodeRecord(record), expectedOld);
    }
    template <class R>
    StoreResult<int> appendRecord(const R& record)
    {
        return append(encodeRecord(record));
    }
    template <class R>
    StoreResult<std::vector<R>> readAll()
    {
        auto bytes = readAllRecords();
        if (!bytes)
            return bytes.error();
        std::vector<R> records;
        records.reserve(bytes.value().size() / m_recordLength);
        decodeRecordsInto(records, bytes.value(), [](QByteArrayView) { return true; });
        return records;
    }

private:
    friend class HandleRegistry;
    friend class FileChange;
    StoreStatus openDescriptor();
    void closeDescriptor();
    // Reopens on the file now at the name when another program renamed it away.
    StoreStatus followRename();
    StoreResult<int> countHeld();
    StoreResult<int> put(int n, QByteArrayView record, const QByteArrayView* expectedOld, bool atEnd);
    // Reopens a closed handle (marking it reopened) so that an operation can go on.
    StoreStatus ready();
    StoreResult<qint64> fileSize();
    StoreError outOfRange(int n, int count) const;

    QString m_fileName;
    int m_recordLength;
    int m_fd = -1;
    bool m_readOnly = false; // opened for reading only: the file or its folder refuses writing
    bool m_reopened = false;
    bool m_overLimit = false;
    qint64 m_countedSize = -1;       // the size at the owner's last count; -1: not counted, no check
    bool m_mustRecount = false;      // the file changed elsewhere: no write until the owner counts
    bool m_changedElsewhere = false; // not yet taken by the owner
};

// Closes every RecordFile of the program, whichever window opened it.
void closeAllFiles();

// Which handles a rewrite closes before it replaces the data file.
enum class CloseScope {
    AllFiles, // closeAllFiles(): the users book, address records and phone log
    OwnFiles, // only the handles on the data file itself and the temporary file: the memo
              // window. Another window's handle on the same data file is closed too, as it
              // would otherwise go on reading the replaced file; it reopens on its next use.
};

// Deletes by rewriting: copies the records for which survives(n, record) is true into the
// temporary file (started empty, a stale one discarded first), makes it durable, and puts
// it in place of the data file in one step, so that a crash leaves the old or the new file.
// The handle is open again afterwards; gives the new count. On failure the data file is
// unchanged and the temporary file is gone.
StoreResult<int> replaceByRewrite(RecordFile& file, const QString& tempFileName,
                                  const std::function<bool(int n, QByteArrayView record)>& survives,
                                  CloseScope scope = CloseScope::AllFiles);

// A record as a window showed it: its number and its bytes as stored when the window read them.
struct ShownRecord {
    int number = 0;
    QByteArray bytes;
};

// Deletes the record a window showed, by rewriting as replaceByRewrite() does, together with the
// other records for which othersSurvive(n, record) is false (none when it is not given; it sees
// every other record, in order, so a window can list the records kept as they pass by). Under the
// lock, before anything is written, record `shown.number` must still hold `shown.bytes`: when
// another program reordered or changed the file in place meanwhile, nothing is written and the
// error's kind is ChangedElsewhere, so that no other record goes than the one the user chose.
StoreResult<int> deleteShownRecord(RecordFile& file, const QString& tempFileName, const ShownRecord& shown,
                                   CloseScope scope,
                                   const std::function<bool(int n, QByteArrayView record)>& othersSurvive = {});

// Adds the given records after the file's own, in one rewrite through the temporary file (all or
// nothing, as replaceByRewrite()): an import of many records. The records the file holds when it
// is rewritten are kept, whoever added them. Refused with nothing written when the file would hold
// more than MaxRecords. Gives the new count.
StoreResult<int> appendByRewrite(RecordFile& file, const QString& tempFileName, const QByteArray& records,
                                 CloseScope scope = CloseScope::AllFiles);

// Replaces the whole contents of the data file with the given records (in that order),
// through the temporary file, as replaceByRewrite() does. Used by sorting.
StoreStatus replaceContents(RecordFile& file, const QString& tempFileName, const QByteArray& records,
                            CloseScope scope = CloseScope::OwnFiles);

// Waits until the renames of earlier rewrites, copies and restores are durable: their folders
// are synced on threads of their own. Every change of a file, the end of the program and a fork
// wait for that by themselves.
void finishFolderSyncs();

// Makes a new name, a rename or a removal in the folder of the file durable, as a rewrite's rename
// is: on a thread of its own, which finishFolderSyncs() waits for. For files the store does not
// write itself (an export, a lock), after their rename.
void syncFolderOf(const QString& fileName);

// What the store has to tell the user about files it set aside since it was last asked (a journal
// beside a data file that this program did not write for that file: not replayed, but renamed),
// each text once.
QStringList takeStoreNotices();

// Whole-file operations on names in the working folder.
bool fileExists(const QString& fileName);
// Whether anything at all is at the name (a plain file, or a link, folder, pipe or device).
bool nameTaken(const QString& fileName);
// Replaces the destination whole (mode 0600); refused while any handle of this process holds the
// source or the destination open, and when either is not a plain file. A crash leaves the old
// destination or the new one. With a record length, a source of more than MaxRecords records is
// refused (OverLimit) before anything is copied.
StoreStatus copyFile(const QString& source, const QString& destination, int recordLength = 0);

// One copy of copyFiles(): as copyFile() takes it.
struct FileCopy {
    QString source;
    QString destination;
    int recordLength = 0;
};
// Makes every copy, all or none: each source is copied, under the locks copyFile() takes, to a
// temporary file beside its destination (`<destination>.part`) and made durable, and only when
// all of them are written do they take the destinations' places, one rename each. Any failure
// before that (a full disk, a file in use or not plain, a source past the record limit) leaves
// every destination as it was and no part file behind; `failedCopy` then says which copy failed.
StoreStatus copyFiles(const std::vector<FileCopy>& copies, std::size_t* failedCopy = nullptr);
StoreStatus removeFile(const QString& fileName);

} // namespace ves
