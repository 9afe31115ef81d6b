#include "store/FolderSync.h"

#include "store/PlainFile.h"
#include "store/RecordFile.h"

#include <QFileInfo>

#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>

namespace ves {

namespace storage {

namespace {

QByteArray folderOf(const QString& fileName)
{
    return nativeName(QFileInfo(fileName).absolutePath());
}

// Makes a rename or a new name in the folder durable. A folder that cannot be synced (some file
// systems refuse) leaves the rename done all the same, so this is best effort.
void syncFolder(const QByteArray& folderName)
{
    Descriptor folder(::open(folderName.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.valid())
        ::fsync(folder.get());
}

// The folder syncs that make the renames of rewrites durable run on threads of their own, so that
// the user does not wait for the folder's write to the disk; the new file itself is on the disk
// before its rename. Until such a sync is done, only a power cut can undo the rename (the old file
// comes back whole). Every change of a file waits for them first, so that no later change reaches
// the disk ahead of the rename it builds on; so do the end of the program and a fork (a child
// must not inherit threads it does not have). The store is used from one thread.
class FolderSyncs {
public:
    static void start(const QString& fileName)
    {
        static const bool forksWait = ::pthread_atfork(&finishFolderSyncs, nullptr, nullptr) == 0;
        QByteArray folder = folderOf(fileName);
        if (forksWait) {
            try {
                running().threads.emplace_back([folder] { syncFolder(folder); });
                return;
            } catch (const std::system_error&) {
                // no thread to be had: the user waits for the sync here instead
            }
        }
        syncFolder(folder);
    }

    static void finish()
    {
        std::vector<std::thread>& threads = running().threads;
        for (std::thread& sync : threads)
            sync.join();
        threads.clear();
    }

private:
    struct Running {
        std::vector<std::thread> threads;
        ~Running() { finish(); }
    };
    static Running& running()
    {
        static Running all;
        return all;
    }
};

} // namespace

void syncFolderOfNow(const QString& fileName)
{
    syncFolder(folderOf(fileName));
}

} // namespace storage

void finishFolderSyncs()
{
    storage::FolderSyncs::finish();
}

void syncFolderOf(const QString& fileName)
{
    storage::FolderSyncs::start(fileName);
}

} // namespace ves
