#pragma once

#include "sync/SyncRun.h"

#include <QString>

#include <functional>

namespace ves::sync {

class DavClient;
class SyncStateFile;

// One target brought in step with its collection, once. Waits for the server in local event
// loops (through DavClient). Each step leaves both sides consistent with the state file, so an
// interruption (cancel, a lost connection, a killed program) costs nothing but time: the next
// sync pairs what was done by content and finishes the rest.
class SyncEngine {
public:
    using Progress = std::function<void(int done, int total)>;

    SyncEngine(const QString& folder, const SyncTarget& target, SyncStateFile& state, DavClient& client,
               SyncSummary& summary, Progress progress);

    // Gives the message that stopped it, or an empty text when the target is in step (or the
    // sync was cancelled: the client says so).
    QString run();

    // The key of a target's part of the sync state: its kind, owner, login and collection.
    static QString stateKey(const SyncTarget& target);

private:
    struct Work;
    QString m_folder;
    const SyncTarget& m_target;
    SyncStateFile& m_state;
    DavClient& m_client;
    SyncSummary& m_summary;
    Progress m_progress;
};

} // namespace ves::sync
