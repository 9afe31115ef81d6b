#include "store/TempFile.h"

#include "store/RecordFile.h"
#include "store/RecordJournal.h"

#include <QScopeGuard>

#include <cerrno>
#include <system_error>
#include <thread>

#include <fcntl.h>

namespace ves::storage {

ContentsWriter contentsOf(QByteArrayView contents)
{
    return [contents](int fd, const QString& fdName) -> StoreStatus {
        if (!writeFully(fd, contents.data(), contents.size(), 0))
            return systemError(fdName, errno);
        return {};
    };
}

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

StoreStatus writeTempFile(const QString& tempName, const ContentsWriter& writeContents)
{
    const QByteArray tempNative = nativeName(tempName);
    // Whatever is at the temporary name goes (a link goes itself, never its target).
    if (::unlink(tempNative.constData()) != 0 && errno != ENOENT)
        return errno == EISDIR || errno == EPERM ? StoreStatus{notPlain(tempName, true)}
                                                 : StoreStatus{systemError(tempName, errno)};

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
    syncFolderOf(target);
    if (journal::remove(target)) // a journal of the replaced file has nothing left to finish
        syncFolderOf(target);
    if (held.valid()) {
        const int fd = held.release();
        try {
            std::thread([fd] { ::close(fd); }).detach();
        } catch (const std::system_error&) {
            ::close(fd); // no thread to be had: the program waits for it here instead
        }
    }
    return {};
}

StoreStatus installFile(const QString& target, const QString& tempName, const ContentsWriter& writeContents,
                        Descriptor& held, const std::function<void()>& beforeRename)
{
    finishFolderSyncs();
    if (const StoreStatus written = writeTempFile(tempName, writeContents); !written)
        return written;
    if (beforeRename)
        beforeRename();
    return putInPlace(target, tempName, held);
}

} // namespace ves::storage
