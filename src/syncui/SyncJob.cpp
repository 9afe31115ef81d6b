/*
 * Adapts the engine's sync::SyncRun to the SyncJob interface. It forwards the run's progress and
 * finished signals and passes start, cancel and letInputThrough straight on. engineSyncJobs gives
 * the factory that makes one such job per call.
 */
#include "syncui/SyncJob.h"

namespace ves {

namespace {

class EngineSyncJob : public SyncJob {
public:
    EngineSyncJob(const QString& folder, std::vector<sync::SyncTarget> targets)
        : m_run(folder, std::move(targets))
    {
        connect(&m_run, &sync::SyncRun::progress, this, &SyncJob::progress);
        connect(&m_run, &sync::SyncRun::finished, this, &SyncJob::finished);
    }
    void start() override { m_run.start(); }
    void cancel() override { m_run.cancel(); }
    void letInputThrough() override { m_run.letInputThrough(); }

private:
    sync::SyncRun m_run;
};

} // namespace

SyncJobs engineSyncJobs()
{
    return [](const QString& folder, std::vector<sync::SyncTarget> targets) -> std::unique_ptr<SyncJob> {
        return std::make_unique<EngineSyncJob>(folder, std::move(targets));
    };
}

} // namespace ves
