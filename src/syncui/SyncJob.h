#pragma once

#include "sync/SyncRun.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace ves {

// One sync as the windows see it: started, perhaps cancelled, telling how far it got and
// ending with a summary exactly once. The program's jobs are the engine's sync runs
// (engineSyncJobs()); tests may hand in their own.
class SyncJob : public QObject {
    Q_OBJECT
public:
    virtual void start() = 0;
    virtual void cancel() = 0;
    // A modal box with Cancel holds the windows now: the job's waits may take clicks and keys.
    virtual void letInputThrough() {}

signals:
    void progress(int done, int total);
    void finished(const ves::sync::SyncSummary& summary);
};

// Makes the job that syncs `targets` in the working folder `folder`.
using SyncJobs = std::function<std::unique_ptr<SyncJob>(const QString& folder, std::vector<sync::SyncTarget> targets)>;

SyncJobs engineSyncJobs();

} // namespace ves
