#pragma once

#include "platform/TranslatedText.h"
#include "sync/SyncRun.h"
#include "syncui/SyncJob.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QWidget;

namespace ves {

struct Platform;

// What the sync of some owners' records or memos is to do: one target for each owner whose
// account names a collection of that kind, with the account's password (from the secret store,
// or asked when `mayAsk`). Nothing when a password was needed and not given. `unset`: the
// owners left out, as they have no account or no collection of that kind.
struct SyncPlan {
    std::vector<sync::SyncTarget> targets;
    QStringList unset;
};
std::optional<SyncPlan> planSync(Platform& platform, const QStringList& owners,
                                 const std::vector<sync::SyncTarget::Kind>& kinds, bool mayAsk);

// The summary box's text: how it ended, what was sent, received and deleted, and the records
// that need the user's eye, named one a line (at most `listed` of each group).
QString syncSummaryText(const sync::SyncSummary& summary, int listed = 20);

// Runs one sync at a time in the program: gives its summary, or nothing when another sync is
// still running. With a `window`, a progress box with a count and Cancel shows once the sync
// takes longer than a moment.
std::optional<sync::SyncSummary> runSync(const SyncJobs& jobs, std::vector<sync::SyncTarget> targets, QWidget* window);

// File > Synchronize of the address window and the memo window: syncs the records (or memos)
// of the user in the box and those of All, each with its own account, shows the progress and
// then the summary.
class SyncCommand {
public:
    SyncCommand(Platform& platform, QWidget& window, sync::SyncTarget::Kind kind, SyncJobs jobs = engineSyncJobs());

    // `user`: the user in the box, let in by its password gate, or "All". Gives true when the
    // sync ran (the window then reads its file again).
    bool run(const QString& user);

private:
    Platform& m_platform;
    QWidget& m_window;
    sync::SyncTarget::Kind m_kind;
    SyncJobs m_jobs;
};

inline const TranslatedText SyncTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Synchronize"));

} // namespace ves
