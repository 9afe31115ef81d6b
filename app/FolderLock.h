#pragma once

#include <QString>

#include <sys/stat.h>
#include <sys/types.h>

namespace ves {

// The lock file that keeps a second copy of the program out of a working folder: a plain file
// "Vesmarin.lock", mode 0600, on which the running copy holds an exclusive flock. The system lets
// the flock go however the copy ends, so only a live process keeps the folder: a file left
// behind (by a killed copy, a copy on another computer, an older version, or made by hand: empty,
// garbage, a link) is taken over, whatever it says. A link is removed, never followed; an empty
// folder at the name is removed too. A pipe, device or socket is never opened, and another
// user's file is taken over only when it is plainly free and this user may remove it.
class FolderLock {
public:
    enum class Outcome {
        Taken,          // this process holds the folder
        HeldByThisUser, // a live process of this user holds it
        OtherUsersFile, // the file is another user's, and held or out of this user's reach
        NotPlainFile,   // a pipe, device, socket, a folder with something in it, or a link
                        // that may not be removed stands at the name
        NoLockFile,     // no lock file can be made (a read-only folder)
    };

    static inline const QString FileName = QStringLiteral("Vesmarin.lock");

    explicit FolderLock(const QString& folder);
    ~FolderLock(); // lets go: removes the file (while it is still this one's), then unlocks
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome take();

    QString path() const { return m_path; }
    // After a refused take: what stands at the name ("a folder", "a pipe", ...) for NotPlainFile,
    // the owner's user name for OtherUsersFile, and the holder's process and computer as its
    // file records them ("process 1234 on hostname"; empty when the file records none).
    QString kindAtName() const { return m_kindAtName; }
    QString ownerName() const { return m_ownerName; }
    QString holder() const { return m_holder; }

private:
    enum class Step { Done, Again };
    Step takeExisting(Outcome& outcome);
    Step takePlainFile(const struct stat& atName, Outcome& outcome);
    // What a file that cannot be taken gives: `ofThisUsersFile` when it is this user's, else
    // OtherUsersFile, with its owner noted.
    Outcome refusal(const struct stat& atName, Outcome ofThisUsersFile);
    bool holdFile(int fd);
    void noteHolder(int fd);
    void noteOwner(uid_t owner);

    QString m_path;
    int m_fd = -1;
    QString m_kindAtName;
    QString m_ownerName;
    QString m_holder;
};

} // namespace ves
