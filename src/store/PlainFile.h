#pragma once

// Plain files of the working folder as the record store opens, locks, reads and writes them: no
// link is followed, no pipe or device waited on, and every failure names the file.

#include "store/StoreResult.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <utility>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace ves::storage {

// New data files hold passwords and private memos: only their owner may read them.
constexpr mode_t PrivateMode = 0600;

// How much of a file a walk in pieces reads or writes in one call: small enough to stay in the
// processor's cache and to be no fresh memory worth mentioning, large enough that a full memo
// file is a few hundred calls.
constexpr qint64 PieceBytes = 128 * 1024;

// The file name as the system takes it.
QByteArray nativeName(const QString& fileName);

// The failure `error` (an errno value) of the file, in the system's words.
StoreError systemError(const QString& fileName, int error);

// A folder is told in the system's own words ("Is a directory"), which say it plainly enough;
// a link, pipe or device in the store's.
StoreError notPlain(const QString& fileName, bool folder = false);

// The errors of the kinds ChangedElsewhere and OverLimit.
StoreError changedElsewhere(const QString& fileName);
StoreError overLimit(const QString& fileName);

// An open that failed because of what is at the name rather than because of the system.
bool notPlainErrno(int error);

// A copy refused because a window of this program holds the file open.
StoreError inUse(const QString& fileName);

// Whole records in a file of `size` bytes, a partial record at the end not counting, and no
// more than the program can use.
int wholeRecords(qint64 size, int recordLength);

// Whether a file of `size` bytes holds more records than the program can use.
bool pastLimit(qint64 size, int recordLength);

// Whether the two are one file: the same device and inode.
bool sameFile(const struct stat& a, const struct stat& b);

// Whether the file under `fd` is still the plain file at the name: not renamed away, and not
// replaced by a link or anything else. Fills in what `fd` holds.
bool stillAtName(int fd, const QByteArray& name, struct stat& held);

// Opens a plain file of the folder without following a link and without waiting on a pipe or
// a device; anything else at the name gives NotPlainFile (a device is not even opened). The
// descriptor blocks again once it is known to be a plain file. Sets errno on other failures.
int openPlain(const QString& fileName, int flags, StoreError& failure, mode_t mode = PrivateMode);

// Takes an advisory lock (LOCK_SH or LOCK_EX) on the open file, waiting while another program
// holds it, but not for ever: a lock that stays taken gives an error instead of a window that
// hangs. The lock goes with the descriptor's last close, or with unlock().
StoreStatus lock(int fd, int how, const QString& fileName);

// Lets the lock of lock() go before the descriptor is closed.
void unlock(int fd);

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {}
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
bool readFully(int fd, char* data, qint64 size, qint64 offset);

bool writeFully(int fd, const char* data, qint64 size, qint64 offset);

} // namespace ves::storage
