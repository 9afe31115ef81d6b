#pragma once

#include "syncui/SyncJob.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace ves {

struct Platform;

// The sync every N minutes while the program runs ([Sync] Minutes; 0, the default, is never).
// Syncs the address records and memos of every user and of All whose password the secret store
// holds (it asks no one), without a progress box. A summary shows only when records need the
// user's eye (changed on both sides, or kept against a delete). A sync already running (File >
// Synchronize) makes it wait for the next minute.
class PeriodicSync : public QObject {
    Q_OBJECT
public:
    // `owners`: the users' names of the users book, read at each sync.
    PeriodicSync(Platform& platform, std::function<QStringList()> owners, SyncJobs jobs = engineSyncJobs(),
                 QObject* parent = nullptr);

    // One minute has passed: syncs when the interval is up. Public for tests.
    void minutePassed();

private:
    Platform& m_platform;
    std::function<QStringList()> m_owners;
    SyncJobs m_jobs;
    QTimer m_timer;
    int m_minutesWaited = 0;
};

// The names of the users of Book.dat in the working folder, trimmed; none when it cannot be read.
QStringList usersOfBook();

} // namespace ves
