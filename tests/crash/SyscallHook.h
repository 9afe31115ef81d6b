#pragma once

#include <functional>
#include <string>

// The file system calls by which the record store changes files (write, pwrite, fsync,
// fdatasync, ftruncate, fchmod, rename, unlink), and pread and open, pass through this hook in
// the test programs. While armed, the hook counts the changing calls and, at the chosen one, kills the
// process, fails the call, or writes only part of the data first. It also watches the order of
// the calls: a file renamed into place must have been synced after its last write, and no file
// is written or renamed into place before the folder of an earlier rename was synced.
namespace ves::crash {

enum class Action {
    None,
    KillBefore,   // SIGKILL instead of the call
    KillAfter,    // SIGKILL right after the call returned
    KillMidWrite, // a write of several pages puts down the first half of its pages, a smaller
                  // one that crosses a page boundary what goes before the boundary, then
                  // SIGKILL; a write within one page and any other call: as KillBefore
    Fail,         // the call fails with `error` and does nothing
};

struct HookPlan {
    bool armed = false;
    int at = 0; // the changing call (from 1) the action applies to
    Action action = Action::None;
    int error = 0;
    std::function<void()> beforeFirstPread; // runs once, before the first pread while armed
    int slowFolderSyncMs = 0;               // a folder's sync waits this long first (a slow disk)

    // Filled in while armed.
    int calls = 0;                      // changing calls seen
    std::string orderViolation;         // the first rename of a file with unsynced writes
    std::string changeBeforeFolderSync; // the first write or rename while an earlier rename's
                                        // folder was not yet synced
    // Set when the hook is disarmed (after the folder syncs under way finished): the last file
    // created, removed or renamed while armed whose folder has not been synced since. A power cut
    // would take that change back.
    std::string nameChangeNotDurable;
};

HookPlan& plan();

// Arms the hook with the plan for one operation; disarms when it goes out of scope.
class Armed {
public:
    Armed(int at, Action action, int error = 0);
    ~Armed();
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};

} // namespace ves::crash
