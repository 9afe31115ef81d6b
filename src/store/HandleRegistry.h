#pragma once

#include "store/PlainFile.h"
#include "store/RecordFile.h"

#include <algorithm>
#include <vector>

#include <sys/stat.h>

namespace ves {

// The process-wide list of RecordFile handles, so that closeAllFiles() reaches every window's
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
        return handle.m_fd >= 0 && ::fstat(handle.m_fd, &held) == 0 && storage::sameFile(held, file);
    }
};

} // namespace ves
