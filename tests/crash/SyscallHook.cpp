#include "SyscallHook.h"

#include "store/RecordFile.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdarg>
#include <mutex>
#include <set>
#include <thread>
#include <utility>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace ves::crash {

HookPlan& plan()
{
    static HookPlan current;
    return current;
}

namespace {

using Inode = std::pair<dev_t, ino_t>;

// Files written since their last sync, while armed.
std::set<Inode>& unsynced()
{
    static std::set<Inode> files;
    return files;
}

// The next definition of a function after this program's own: the C library's (or, in the
// sanitizer build, the sanitizer's, which then calls the C library's).
template <class F>
F* real(const char* name)
{
    return reinterpret_cast<F*>(::dlsym(RTLD_NEXT, name));
}
#define REAL(name) (real<decltype(::name)>(#name))

[[noreturn]] void die()
{
    ::kill(::getpid(), SIGKILL);
    for (;;)
        ::pause();
}

// A rewrite syncs its folder on a thread of its own: the counts and the set of unsynced files
// are shared with it.
std::mutex& hookMutex()
{
    static std::mutex shared;
    return shared;
}

enum class Step { Go, Fail, HalfWrite };

// Counts a changing call and carries out the plan for it.
Step before(bool isWrite = false)
{
    const std::lock_guard guard(hookMutex());
    HookPlan& p = plan();
    if (!p.armed)
        return Step::Go;
    if (++p.calls != p.at)
        return Step::Go;
    switch (p.action) {
    case Action::None:
    case Action::KillAfter:
        return Step::Go;
    case Action::KillBefore:
        die();
    case Action::KillMidWrite:
        if (!isWrite)
            die();
        return Step::HalfWrite;
    case Action::Fail:
        errno = p.error;
        return Step::Fail;
    }
    return Step::Go;
}

// A kill stops a write that crosses pages between two of its pages (the kernel looks for a
// fatal signal between pages); a write within one page is done whole or not at all. A write of
// several pages keeps the pages up to about its middle; a smaller one that crosses a page
// boundary of the file keeps what goes before the boundary.
size_t tornPrefix(size_t size, off_t offset)
{
    constexpr size_t Page = 4096;
    if (size >= 2 * Page)
        return size / 2 / Page * Page;
    const size_t toBoundary = Page - size_t(offset) % Page;
    return toBoundary < size ? toBoundary : 0;
}

void after()
{
    const std::lock_guard guard(hookMutex());
    const HookPlan& p = plan();
    if (p.armed && p.calls == p.at && p.action == Action::KillAfter)
        die();
}

// A rename done while armed whose folder has not been synced since.
bool& renameNotDurable()
{
    static bool pending = false;
    return pending;
}

// The last name created, removed or renamed while armed, until its folder is synced: a power cut
// would take it back.
std::string& nameChangePending()
{
    static std::string pending;
    return pending;
}

void markNameChanged(const char* what, const char* name)
{
    const std::lock_guard guard(hookMutex());
    if (plan().armed)
        nameChangePending() = std::string(what) + " " + name;
}

// A write or a rename must not go before the sync of an earlier rename's folder: on a power cut
// it could reach the disk while that rename did not.
void checkFolderSynced(const char* call)
{
    const std::lock_guard guard(hookMutex());
    HookPlan& p = plan();
    if (p.armed && renameNotDurable() && p.changeBeforeFolderSync.empty())
        p.changeBeforeFolderSync = std::string(call) + " before the folder of the last rename was synced";
}

bool isFolder(int fd)
{
    struct stat info;
    return ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
}

void markWritten(int fd)
{
    const std::lock_guard guard(hookMutex());
    struct stat info;
    if (plan().armed && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        unsynced().insert({info.st_dev, info.st_ino});
}

void markSynced(int fd)
{
    const std::lock_guard guard(hookMutex());
    struct stat info;
    if (::fstat(fd, &info) == 0)
        unsynced().erase({info.st_dev, info.st_ino});
}

} // namespace

// An operation's calls include the folder syncs it started: arming and disarming wait for them,
// as the end of the program does.
Armed::Armed(int at, Action action, int error)
{
    finishFolderSyncs();
    const std::lock_guard guard(hookMutex());
    HookPlan& p = plan();
    p = HookPlan{};
    p.at = at;
    p.action = action;
    p.error = error;
    unsynced().clear();
    renameNotDurable() = false;
    nameChangePending().clear();
    p.armed = true;
}

Armed::~Armed()
{
    finishFolderSyncs();
    const std::lock_guard guard(hookMutex());
    plan().armed = false;
    plan().nameChangeNotDurable = nameChangePending();
}

} // namespace ves::crash

using namespace ves::crash;

extern "C" {

ssize_t write(int fd, const void* data, size_t size)
{
    static const auto next = REAL(write);
    checkFolderSynced("write");
    const Step step = before(true);
    if (step == Step::Fail)
        return -1;
    if (step == Step::HalfWrite) {
        if (const size_t prefix = tornPrefix(size, ::lseek(fd, 0, SEEK_CUR)); prefix > 0)
            next(fd, data, prefix);
        die();
    }
    const ssize_t done = next(fd, data, size);
    if (done > 0)
        markWritten(fd);
    after();
    return done;
}

ssize_t pwrite(int fd, const void* data, size_t size, off_t offset)
{
    static const auto next = REAL(pwrite);
    checkFolderSynced("pwrite");
    const Step step = before(true);
    if (step == Step::Fail)
        return -1;
    if (step == Step::HalfWrite) {
        if (const size_t prefix = tornPrefix(size, offset); prefix > 0)
            next(fd, data, prefix, offset);
        die();
    }
    const ssize_t done = next(fd, data, size, offset);
    if (done > 0)
        markWritten(fd);
    after();
    return done;
}

ssize_t pread(int fd, void* data, size_t size, off_t offset)
{
    static const auto next = REAL(pread);
    HookPlan& p = plan();
    if (p.armed && p.beforeFirstPread) {
        auto once = std::exchange(p.beforeFirstPread, nullptr);
        once();
    }
    return next(fd, data, size, offset);
}

int fsync(int fd)
{
    static const auto next = REAL(fsync);
    const bool folder = isFolder(fd);
    if (folder && plan().armed && plan().slowFolderSyncMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(plan().slowFolderSyncMs));
    if (before() != Step::Go)
        return -1;
    const int done = next(fd);
    if (done == 0)
        markSynced(fd);
    if (done == 0 && folder) {
        const std::lock_guard guard(hookMutex());
        renameNotDurable() = false;
        nameChangePending().clear();
    }
    after();
    return done;
}

int fdatasync(int fd)
{
    static const auto next = REAL(fdatasync);
    if (before() != Step::Go)
        return -1;
    const int done = next(fd);
    if (done == 0)
        markSynced(fd);
    after();
    return done;
}

int ftruncate(int fd, off_t length)
{
    static const auto next = REAL(ftruncate);
    if (before() != Step::Go)
        return -1;
    const int done = next(fd, length);
    after();
    return done;
}

int fchmod(int fd, mode_t mode)
{
    static const auto next = REAL(fchmod);
    if (before() != Step::Go)
        return -1;
    const int done = next(fd, mode);
    after();
    return done;
}

int rename(const char* from, const char* to)
{
    static const auto next = REAL(rename);
    {
        const std::lock_guard guard(hookMutex());
        HookPlan& p = plan();
        struct stat info;
        if (p.armed && p.orderViolation.empty() && ::stat(from, &info) == 0
            && unsynced().count({info.st_dev, info.st_ino}))
            p.orderViolation = std::string(from) + " was renamed to " + to + " before its writes were synced";
    }
    checkFolderSynced("rename");
    if (before() != Step::Go)
        return -1;
    const int done = next(from, to);
    if (done == 0) {
        markNameChanged("rename to", to);
        const std::lock_guard guard(hookMutex());
        renameNotDurable() = plan().armed;
    }
    after();
    return done;
}

int unlink(const char* name)
{
    static const auto next = REAL(unlink);
    if (before() != Step::Go)
        return -1;
    const int done = next(name);
    if (done == 0)
        markNameChanged("unlink of", name);
    after();
    return done;
}

// Opening only counts when it creates a file: the new name is a change of the folder.
static int openCounted(int (*next)(const char*, int, ...), const char* name, int flags, mode_t mode)
{
    struct stat info;
    const bool creates = (flags & O_CREAT) != 0 && plan().armed && ::lstat(name, &info) != 0 && errno == ENOENT;
    const int fd = next(name, flags, mode);
    if (fd >= 0 && creates)
        markNameChanged("creation of", name);
    return fd;
}

int open(const char* name, int flags, ...)
{
    static const auto next = REAL(open);
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = mode_t(va_arg(rest, int));
        va_end(rest);
    }
    return openCounted(next, name, flags, mode);
}

// The same call under its large-file name (one function on a 64-bit system).
int open64(const char* name, int flags, ...) __attribute__((alias("open")));

} // extern "C"
