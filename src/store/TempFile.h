#pragma once

// A whole file written anew through a temporary file beside it: written, synced, then renamed
// over the old one in one step, so that a crash leaves the old file or the new one.

#include "store/PlainFile.h"
#include "store/StoreResult.h"

#include <QByteArrayView>
#include <QString>

#include <functional>

#include <fcntl.h>

namespace ves::storage {

// Writes the new contents of a file to the descriptor of its temporary file, from offset 0.
// A failure names the file it came from (the temporary file, or the one being read).
using ContentsWriter = std::function<StoreStatus(int fd, const QString& fdName)>;

// The writer of contents that are all in memory already.
ContentsWriter contentsOf(QByteArrayView contents);

// Appends pieces to a new file. A file of a few megabytes stays in the page cache until the one
// sync at the end writes it out in large extents: starting each piece's writeback on its own (a
// sync_file_range per piece) made a rewrite of a 4 MB file a third slower. A larger file (the
// memos, a backup copy of them) has its writeback started for each batch of a few megabytes
// written, so that the sync at the end does not find all of it still to be written.
class PieceWriter {
public:
    PieceWriter(int fd, QString fileName)
        : m_fd(fd)
        , m_fileName(std::move(fileName))
    {}

    StoreStatus put(const char* data, qint64 size)
    {
        if (size <= 0)
            return {};
        if (!writeFully(m_fd, data, size, m_written))
            return systemError(m_fileName, errno);
        m_written += size;
        if (m_written - m_writebackStarted >= WritebackBatch) {
            (void)::sync_file_range(m_fd, m_writebackStarted, m_written - m_writebackStarted,
                                    SYNC_FILE_RANGE_WRITE); // a hint only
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
StoreStatus lockTarget(const QString& target, Descriptor& held);

// Writes the contents that `writeContents` writes to the file `tempName` and makes them durable
// (mode 0600); a stale file at that name is discarded first. On failure the file is gone.
StoreStatus writeTempFile(const QString& tempName, const ContentsWriter& writeContents);

// Renames the durable file `tempName` over `target` in one step, so that a crash leaves the old
// target or the new one, and releases `held`, the locked descriptor on the target. On failure
// the target is unchanged and the temporary file is gone.
StoreStatus putInPlace(const QString& target, const QString& tempName, Descriptor& held);

// Puts the contents that `writeContents` writes in place of `target` through the file
// `tempName` in the same folder (writeTempFile(), then putInPlace()). `held` is the locked
// descriptor on the target (lockTarget(); none when there is no target). `beforeRename` runs
// just before the rename (to close the handles on the target). On failure the target is
// unchanged and the temporary file is gone.
StoreStatus installFile(const QString& target, const QString& tempName, const ContentsWriter& writeContents,
                        Descriptor& held, const std::function<void()>& beforeRename = {});

} // namespace ves::storage
