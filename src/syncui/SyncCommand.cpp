/*
 * Turns a Synchronize command into a sync and its report. planSync reads each owner's account from
 * the settings and gets each password once per server and login, making one target per owner and
 * kind. runSync hands the targets to a job made by the given factory and waits in a local event
 * loop for the job's finished signal; it shows a progress box with Cancel only when the sync
 * outlasts MomentMs. syncSummaryText turns the summary into message text, and SyncCommand::run
 * chains the three for the user in the box and All. The file-wide syncRunning flag lets only one
 * runSync go ahead at a time.
 */
#include "syncui/SyncCommand.h"

#include "platform/Platform.h"
#include "shell/settings/DialingSettings.h"
#include "store/Blanks.h"
#include "syncui/AccountPassword.h"
#include "syncui/SyncSettings.h"

#include <QDir>
#include <QEventLoop>
#include <QHash>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QWidget>

#include <limits>

namespace ves {

namespace {

// A sync runs to its end before the next may start, whichever window or timer asks.
bool syncRunning = false;

// The progress box shows only for a sync that takes longer than this.
constexpr int MomentMs = 700;

// Adds a heading with the group's count, then at most `listed` items indented by four spaces, then
// one line for the rest; a negative `listed` shows no items. Example: 25 conflicts with listed 20
// give the heading, 20 item lines and "and 5 more".
void appendGroup(QStringList& lines, const QString& heading, const QStringList& items, int listed)
{
    // An empty group adds nothing, not even its heading.
    if (items.isEmpty())
        return;
    lines.append(heading.arg(items.size()));
    const int shown = std::min<int>(items.size(), std::max(listed, 0));
    for (int i = 0; i < shown; ++i)
        lines.append(QStringLiteral("    ") + items[i]);
    if (shown < items.size())
        lines.append(QCoreApplication::translate("Vesmarin", "    and %1 more").arg(items.size() - shown));
}

} // namespace

// Goes owner by owner and, within each, kind by kind. An account that is not set, or a kind whose
// collection URL is empty, gives no target. A password is fetched once per secretKeyOf key and
// reused for every later target with that key. If asking was allowed and no password came back,
// the whole plan is dropped; without asking, a missing password only skips that target.
std::optional<SyncPlan> planSync(Platform& platform, const QStringList& owners,
                                 const std::vector<sync::SyncTarget::Kind>& kinds, bool mayAsk)
{
    SyncPlan plan;
    QHash<QString, QString> passwords; // one question for an account two owners share
    for (const QString& owner : owners) {
        const syncsettings::Account account = syncsettings::accountOf(platform.settings, owner);
        bool any = false;
        for (const sync::SyncTarget::Kind kind : kinds) {
            const QUrl collection =
                kind == sync::SyncTarget::Kind::AddressRecords ? account.addressBook : account.taskList;
            if (!account.isSet() || collection.isEmpty())
                continue;
            const QString key = syncsettings::secretKeyOf(account.server, account.login);
            if (!passwords.contains(key)) {
                const std::optional<QString> password =
                    accountPassword(platform, account.server, account.login, mayAsk);
                if (!password) {
                    if (mayAsk)
                        return std::nullopt;
                    continue;
                }
                passwords.insert(key, *password);
            }
            // Each target also carries the international prefix from the settings as it stands at
            // planning time.
            plan.targets.push_back({kind,
                                    owner,
                                    {account.server, account.login, passwords.value(key)},
                                    collection,
                                    internationalPrefix(platform.settings)});
            any = true;
        }
        // An owner is listed in unset when none of the kinds gave a target, whether for lack of an
        // account, a collection or a password.
        if (!any)
            plan.unset.append(owner);
    }
    return plan;
}

// The first line tells how the sync ended, and an error wins over a cancel. Then come the three
// counts and the three groups that need the user's eye, each group only when it is not empty.
// Lines are joined with CR LF, the break the other messages here use.
QString syncSummaryText(const sync::SyncSummary& summary, int listed)
{
    QStringList lines;
    if (!summary.error.isEmpty()) {
        lines.append(QCoreApplication::translate("Vesmarin", "The sync stopped: %1").arg(summary.error));
    } else if (summary.cancelled) {
        lines.append(QCoreApplication::translate(
            "Vesmarin", "The sync was cancelled. What was done is kept; the next sync finishes the work."));
    } else {
        lines.append(QCoreApplication::translate("Vesmarin", "The sync is done."));
    }
    lines.append(QCoreApplication::translate("Vesmarin", "Sent: %1").arg(summary.sent));
    lines.append(QCoreApplication::translate("Vesmarin", "Received: %1").arg(summary.received));
    lines.append(QCoreApplication::translate("Vesmarin", "Deleted: %1").arg(summary.deleted));
    appendGroup(lines, QCoreApplication::translate("Vesmarin", "Changed on both sides, both versions kept: %1"),
                summary.conflicts, listed);
    appendGroup(lines,
                QCoreApplication::translate("Vesmarin", "Deleted on one side but changed on the other, so kept: %1"),
                summary.cameBack, listed);
    appendGroup(lines, QCoreApplication::translate("Vesmarin", "Left on the server: %1"), summary.leftOnServer, listed);
    return lines.join(QStringLiteral("\r\n"));
}

// Gives nothing at once while another sync runs. Otherwise it makes the job for the current
// working folder, wires it up, starts it and blocks until its finished signal, then clears the
// flag. The job lives only for this call.
std::optional<sync::SyncSummary> runSync(const SyncJobs& jobs, std::vector<sync::SyncTarget> targets, QWidget* window)
{
    if (syncRunning)
        return std::nullopt;
    // The flag is set before the job is made, so a timer or window reaching runSync from inside
    // the event loops below is turned away.
    syncRunning = true;
    std::unique_ptr<SyncJob> job = jobs(QDir::currentPath(), std::move(targets));

    // The box is made now and shown by this function, not by the box's own timing.
    QPointer<QProgressDialog> progress;
    if (window != nullptr) {
        // A range of 0 to 0 gives a busy bar with no known length until the first progress report
        // sets the maximum.
        progress = new QProgressDialog(QCoreApplication::translate("Vesmarin", "Synchronizing with the server..."),
                                       QCoreApplication::translate("Vesmarin", "Cancel"), 0, 0, window);
        progress->setObjectName(QStringLiteral("syncProgressDialog"));
        progress->setWindowTitle(SyncTitle);
        progress->setWindowModality(Qt::ApplicationModal);
        // Without these two settings the box would hide and reset itself when the value reaches
        // the maximum, before the finished signal arrives.
        progress->setAutoClose(false);
        progress->setAutoReset(false);
        // The largest minimum duration keeps QProgressDialog from ever showing itself; only the
        // moment timer below shows it.
        progress->setMinimumDuration(std::numeric_limits<int>::max());
        // The box is the receiver context, so this connection ends when the box is deleted. A
        // negative total counts as zero, and done is kept within the range. Example: done 7 with
        // total 5 sets maximum 5 and value 5, while the label still reads "7 of 5".
        QObject::connect(job.get(), &SyncJob::progress, progress, [bar = progress.data()](int done, int total) {
            bar->setMaximum(std::max(total, 0));
            bar->setValue(std::clamp(done, 0, std::max(total, 0)));
            bar->setLabelText(QCoreApplication::translate("Vesmarin", "Synchronizing with the server: %1 of %2")
                                  .arg(done)
                                  .arg(total));
        });
        // Cancel only asks the job to stop; the job's finished signal still ends the wait.
        QObject::connect(progress, &QProgressDialog::canceled, job.get(), [bar = progress.data(), job = job.get()] {
            bar->setLabelText(
                QCoreApplication::translate("Vesmarin", "Cancelling: the record in hand is finished first..."));
            job->cancel();
        });
    }

    sync::SyncSummary result;
    bool ended = false;
    QEventLoop wait;
    // `ended` records a finish that happens inside start() itself, before any loop runs, so both
    // loops are skipped for a job that ends at once.
    QObject::connect(job.get(), &SyncJob::finished, &wait, [&](const sync::SyncSummary& summary) {
        result = summary;
        ended = true;
        wait.quit();
    });
    job->start();
    if (!ended && progress) {
        // For a moment the windows take no clicks or keys (they wait in the queue); a sync still
        // running then shows its box, which holds every other window until it ends, and whose
        // Cancel works in the middle of a request (a server's first listing may take minutes).
        // The box shows from the timer, which also fires while a request waits.
        QTimer moment;
        moment.setSingleShot(true);
        QObject::connect(&moment, &QTimer::timeout, &wait, [&] {
            if (!ended && progress) {
                progress->show();
                job->letInputThrough();
            }
            // The timer always ends the first wait, whether or not it showed the box, and the
            // second loop then takes over with input allowed.
            wait.quit();
        });
        moment.start(MomentMs);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // The second wait takes clicks and keys, so the box's Cancel works. It runs when the job did
    // not finish within the moment, or when there is no window.
    if (!ended)
        wait.exec();
    if (progress) {
        QObject::disconnect(progress, nullptr, job.get(), nullptr); // closing a progress box cancels
        // The QPointer is null if the box was already destroyed with its parent window, so only a
        // living box is deleted here.
        delete progress;
    }
    syncRunning = false;
    return result;
}

SyncCommand::SyncCommand(Platform& platform, QWidget& window, sync::SyncTarget::Kind kind, SyncJobs jobs)
    : m_platform(platform)
    , m_window(window)
    , m_kind(kind)
    , m_jobs(std::move(jobs))
{}

// Plans targets of this command's kind for the user and All, asking for passwords where needed,
// and syncs them all in one run. Gives false when planning gave nothing, when no account fits, or
// when another sync is running; the last two cases are told here.
bool SyncCommand::run(const QString& user)
{
    const QString name = trimBlanks(user);
    QStringList owners;
    // When the box already holds All, All is listed only once.
    if (name != syncsettings::Household)
        owners.append(name);
    owners.append(syncsettings::Household);

    const std::optional<SyncPlan> plan = planSync(m_platform, owners, {m_kind}, true);
    if (!plan)
        return false;
    if (plan->targets.empty()) {
        const bool addresses = m_kind == sync::SyncTarget::Kind::AddressRecords;
        // The message names the user only when the box does not hold All.
        const QString missing = name == syncsettings::Household
            ? (addresses ? QCoreApplication::translate("Vesmarin",
                                                       "No address book on a server is set up for the records of All.")
                         : QCoreApplication::translate("Vesmarin",
                                                       "No task list on a server is set up for the records of All."))
            : (addresses
                   ? QCoreApplication::translate("Vesmarin", "No address book on a server is set up for %1 or for All.")
                   : QCoreApplication::translate("Vesmarin", "No task list on a server is set up for %1 or for All."))
                  .arg(name);
        m_platform.prompter.message(
            missing
                + QCoreApplication::translate("Vesmarin",
                                              "\r\nSet one up in the users book: Records > Server Account for a user, "
                                              "File > Household Sync for All."),
            SyncTitle);
        return false;
    }
    // The plan is const, so its targets are copied into runSync, which takes them by value.
    const std::optional<sync::SyncSummary> summary = runSync(m_jobs, plan->targets, &m_window);
    if (!summary) {
        m_platform.prompter.message(
            QCoreApplication::translate("Vesmarin", "A sync is running already; try again when it is done."),
            SyncTitle);
        return false;
    }
    // The summary lists at most 20 records of each group, the default of syncSummaryText.
    m_platform.prompter.message(syncSummaryText(*summary), SyncTitle, Buttons::Ok, Icon::Information);
    return true;
}

} // namespace ves
