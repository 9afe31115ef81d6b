/*
 * Runs the automatic sync from a one-minute timer. Each tick counts a minute, and once the count
 * reaches the interval in the settings, it plans and runs a sync of the owners' address records
 * and memos, then resets the count. It also reads the users' trimmed names from the users book.
 */
#include "syncui/PeriodicSync.h"

#include "platform/Platform.h"
#include "store/Blanks.h"
#include "store/RecordFile.h"
#include "syncui/SyncCommand.h"
#include "syncui/SyncSettings.h"

#include <QFileInfo>

namespace ves {

PeriodicSync::PeriodicSync(Platform& platform, std::function<QStringList()> owners, SyncJobs jobs, QObject* parent)
    : QObject(parent)
    , m_platform(platform)
    , m_owners(std::move(owners))
    , m_jobs(std::move(jobs))
{
    // The timer only counts minutes. The interval is read from the settings at each tick, so a
    // change made in the account dialog applies without a restart.
    m_timer.setInterval(60 * 1000);
    connect(&m_timer, &QTimer::timeout, this, &PeriodicSync::minutePassed);
    m_timer.start();
}

void PeriodicSync::minutePassed()
{
    const int interval = syncsettings::intervalMinutes(m_platform.settings);
    // Zero means never. The count is reset so that switching syncing on later waits a full
    // interval.
    if (interval == 0) {
        m_minutesWaited = 0;
        return;
    }
    // For example, with 15 the fifteenth tick after the last reset syncs.
    if (++m_minutesWaited < interval)
        return;

    QStringList owners = m_owners();
    owners.removeAll(syncsettings::Household);
    owners.removeDuplicates();
    // Duplicates are dropped and the household comes once, at the end, after the users.
    owners.append(syncsettings::Household);
    const std::optional<SyncPlan> plan =
        planSync(m_platform, owners, {sync::SyncTarget::Kind::AddressRecords, sync::SyncTarget::Kind::Memos}, false);
    if (!plan || plan->targets.empty()) {
        m_minutesWaited = 0;
        return;
    }
    const std::optional<sync::SyncSummary> summary = runSync(m_jobs, plan->targets, nullptr);
    // The count is not reset here, so it stays at or above the interval.
    if (!summary)
        return; // another sync is running: try again next minute
    m_minutesWaited = 0;
    if (!summary->conflicts.isEmpty() || !summary->cameBack.isEmpty())
        m_platform.prompter.message(syncSummaryText(*summary), SyncTitle, Buttons::Ok, Icon::Information);
}

QStringList usersOfBook()
{
    QStringList names;
    const QString fileName = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);
    if (!QFileInfo(fileName).isFile())
        return names;
    RecordFile book(fileName, RecordTraits<UserRecord>::Length);
    if (!book.open())
        return names;
    auto users = book.readAll<UserRecord>();
    if (!users)
        return names;
    for (const UserRecord& user : users.value()) {
        // Each name is trimmed of blanks, empty ones are skipped, and the book's order is kept.
        if (const QString name = trimBlanks(user.Name); !name.isEmpty())
            names.append(name);
    }
    return names;
}

} // namespace ves
