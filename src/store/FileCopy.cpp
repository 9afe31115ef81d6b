// Whole-file operations on names of the working folder: existence, copies (one or all of a
// backup's four), removal.
#include "store/RecordFile.h"

#include "store/HandleRegistry.h"
#include "store/PlainFile.h"
#include "store/TempFile.h"

#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <vector>

#include <sys/file.h>
#include <sys/stat.h>

namespace ves {

using namespace storage;

bool fileExists(const QString& fileName)
{
    return QFileInfo(fileName).isFile();
}

bool nameTaken(const QString& fileName)
{
    struct stat info;
    return ::lstat(nativeName(fileName).constData(), &info) == 0;
}

StoreStatus copyFile(const QString& source, const QString& destination, int recordLength)
{
    return copyFiles({{source, destination, recordLength}});
}

namespace {

// One copy of copyFiles() under way: its source open and locked, its destination locked.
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

StoreStatus copyFiles(const std::vector<FileCopy>& copies, std::size_t* failedCopy)
{
    finishFolderSyncs();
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
        copy.partWritten = false; // renamed, or removed by a failed rename
        if (StoreStatus placed = putInPlace(copies[at].destination, copy.part, copy.held); !placed)
            return failed(at, placed);
    }
    return {};
}

StoreStatus removeFile(const QString& fileName)
{
    finishFolderSyncs();
    if (::unlink(nativeName(fileName).constData()) != 0) {
        if (errno != ENOENT)
            return systemError(fileName, errno);
        return {};
    }
    syncFolderOf(fileName);
    return {};
}

} // namespace ves
