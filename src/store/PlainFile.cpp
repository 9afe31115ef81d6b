/*
 * Carries out the header's plain-file rules with POSIX calls. Failures become StoreErrors that
 * name the file. An open accepts only a regular file. A busy lock is retried for about five
 * seconds, and reads and writes loop until every byte has moved. prepareCopy shows the usual
 * order: openPlain(), then lock(), then readFully() or writeFully().
 */
#include "store/PlainFile.h"

#include "store/RecordFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>

namespace ves::storage {

QByteArray nativeName(const QString& fileName)
{
    return QFile::encodeName(fileName);
}

StoreError systemError(const QString& fileName, int error)
{
    return {fileName, qt_error_string(error)};
}

StoreError notPlain(const QString& fileName, bool folder)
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

bool notPlainErrno(int error)
{
    return error == ELOOP || error == EISDIR || error == ENXIO || error == ENODEV || error == ENOTDIR;
}

StoreError inUse(const QString& fileName)
{
    return {fileName, QCoreApplication::translate("Vesmarin", "The file is open in this program"), true};
}

int wholeRecords(qint64 size, int recordLength)
{
    // A partial record at the end is dropped by the division. For example, 250 bytes of 100-byte
    // records give 2. The count never goes above MaxRecords.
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

bool stillAtName(int fd, const QByteArray& name, struct stat& held)
{
    struct stat atName;
    // lstat is used rather than stat, so a link now standing at the name never matches the file
    // that is held.
    return ::fstat(fd, &held) == 0 && ::lstat(name.constData(), &atName) == 0 && S_ISREG(atName.st_mode)
        && sameFile(held, atName);
}

int openPlain(const QString& fileName, int flags, StoreError& failure, mode_t mode)
{
    const QByteArray name = nativeName(fileName);
    struct stat atName;
    // This lstat turns a non-plain name away before any open.
    if (::lstat(name.constData(), &atName) == 0 && !S_ISREG(atName.st_mode)) {
        failure = notPlain(fileName, S_ISDIR(atName.st_mode));
        return -1;
    }
    const int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode);
    if (fd < 0) {
        // errno is saved because building the StoreError may overwrite it. It is restored so the
        // caller still sees the open's own error.
        const int error = errno;
        failure = notPlainErrno(error) ? notPlain(fileName, error == EISDIR) : systemError(fileName, error);
        errno = error;
        return -1;
    }
    struct stat held;
    // The descriptor is checked again, since something else may have taken the name between the
    // lstat and the open.
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        failure = S_ISREG(held.st_mode) ? systemError(fileName, errno) : notPlain(fileName, S_ISDIR(held.st_mode));
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

StoreStatus lock(int fd, int how, const QString& fileName)
{
    constexpr int Attempts = 5000; // about five seconds
    // Attempts 0 to 99 sleep 100 µs each and the rest 1 ms each. That is 100 × 0.1 ms + 4900 × 1
    // ms, about 4.9 s, before the error.
    for (int attempt = 0;; ++attempt) {
        if (::flock(fd, how | LOCK_NB) == 0)
            return {};
        // An interrupted call retries at once, without sleeping.
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return systemError(fileName, errno);
        if (attempt == Attempts)
            return StoreError{
                fileName,
                QCoreApplication::translate("Vesmarin", "Another program keeps the file locked; nothing was changed")};
        ::usleep(attempt < 100 ? 100 : 1000);
    }
}

void unlock(int fd)
{
    ::flock(fd, LOCK_UN);
}

bool readFully(int fd, char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t got = ::pread(fd, data, static_cast<size_t>(size), offset);
        if (got < 0 && errno == EINTR)
            continue;
        // A result of 0 means the file ended before `size` bytes. EIO is set so the caller reports
        // a failure, not a short success.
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
        // A partial write continues from where it stopped. Only a negative result fails.
        if (put < 0)
            return false;
        data += put;
        size -= put;
        offset += put;
    }
    return true;
}

} // namespace ves::storage
