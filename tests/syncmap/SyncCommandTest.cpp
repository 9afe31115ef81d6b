// The sync command around the engine, with a scripted sync in its place: the progress box with
// its count and Cancel, the summary's text, one sync at a time, and the sync every N minutes.

#include "WindowTest.h"

#include "shell/settings/DialingSettings.h"
#include "syncui/PeriodicSync.h"
#include "syncui/SyncCommand.h"
#include "syncui/SyncSettings.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace ves::test {

namespace {

using sync::SyncSummary;
using sync::SyncTarget;

// A sync that reports the steps it is given, one every `stepMs`, then ends with `summary`;
// cancel() ends it at once as cancelled.
class ScriptedSyncJob : public SyncJob {
public:
    // Shared by the test and every job the factory makes, so the test can see what each sync was
    // given and whether it was cancelled.
    struct Log {
        std::vector<std::vector<SyncTarget>> started;
        int cancels = 0;
        // Lets a test act from inside a running sync, for example to start a second sync or to
        // click Cancel.
        std::function<void()> whileRunning; // runs once inside the first step
    };
    // With stepMs 0 the steps follow as fast as the event loop turns; 1000 steps at 500 ms would
    // take over eight minutes unless cancelled.
    ScriptedSyncJob(Log& log, std::vector<SyncTarget> targets, SyncSummary summary, int steps, int stepMs)
        : m_log(log)
        , m_targets(std::move(targets))
        , m_summary(std::move(summary))
        , m_steps(steps)
    {
        m_timer.setInterval(stepMs);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // `exchange` empties the hook before calling it, so it runs at most once even though
            // the timer keeps firing.
            if (auto step = std::exchange(m_log.whileRunning, {}))
                step();
            emit progress(++m_done, m_steps);
            // The summary is sent once, after the last step, and the timer stops so that no
            // progress follows it.
            if (m_done == m_steps) {
                m_timer.stop();
                emit finished(m_summary);
            }
        });
    }
    // Records the targets before any step, so a sync that never finishes is still counted as
    // started.
    void start() override
    {
        m_log.started.push_back(m_targets);
        emit progress(0, m_steps);
        m_timer.start();
    }
    // Sends the summary as it stands with cancelled set, keeping counts such as sent = 1, which
    // the cancel message then shows.
    void cancel() override
    {
        ++m_log.cancels;
        m_timer.stop();
        SyncSummary cancelled = m_summary;
        cancelled.cancelled = true;
        emit finished(cancelled);
    }

private:
    // A reference, so the Log must outlive every job; the fixture's member does.
    Log& m_log;
    std::vector<SyncTarget> m_targets;
    SyncSummary m_summary;
    int m_steps;
    int m_done = 0;
    QTimer m_timer;
};

class SyncCommandTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        platform.secretStore = &secrets;
        window.show();
    }
    // Gives a factory whose jobs all write into the fixture's log; the owner name passed to the
    // factory is ignored.
    SyncJobs jobs(SyncSummary summary, int steps = 2, int stepMs = 0)
    {
        return [this, summary, steps, stepMs](const QString&, std::vector<SyncTarget> targets) {
            return std::make_unique<ScriptedSyncJob>(log, std::move(targets), summary, steps, stepMs);
        };
    }
    // Stores an account whose contacts and tasks collections are /login/c/ and /login/t/ on one
    // server. Unless passwordKept is false, it also puts "pw-" plus the login into the secret
    // store under the key for that server and login.
    void setAccount(const QString& owner, const QString& login, bool passwordKept = true)
    {
        const QUrl server(QStringLiteral("https://dav.example.org/"));
        syncsettings::setAccount(settings, owner,
                                 {server, login, server.resolved(QStringLiteral("/%1/c/").arg(login)),
                                  server.resolved(QStringLiteral("/%1/t/").arg(login))});
        if (passwordKept)
            secrets.secrets.insert(syncsettings::secretKeyOf(server, login), QStringLiteral("pw-") + login);
    }

    MemorySecretStore secrets;
    QWidget window;
    ScriptedSyncJob::Log log;
};

// The second argument to syncSummaryText caps the names listed in each section: three left on the
// server show as "a", "b" and "and 1 more".
TEST(SyncSummaryText, SaysHowTheSyncEndedAndNamesWhatNeedsTheUsersEye)
{
    SyncSummary done;
    done.sent = 3;
    done.received = 1;
    done.deleted = 2;
    SyncSummary withLists = done;
    withLists.conflicts = QStringList{QStringLiteral("Ann Lee: kept as a new record")};
    withLists.cameBack = QStringList{QStringLiteral("Bo: changed on the server")};
    withLists.leftOnServer = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    SyncSummary failed;
    failed.error = QStringLiteral("The server x cannot be reached.");
    SyncSummary cancelled;
    cancelled.cancelled = true;
    cancelled.sent = 1;

    const std::vector<std::pair<SyncSummary, QString>> cases{
        {done, QStringLiteral("The sync is done.\r\nSent: 3\r\nReceived: 1\r\nDeleted: 2")},
        {withLists,
         QStringLiteral("The sync is done.\r\nSent: 3\r\nReceived: 1\r\nDeleted: 2\r\n"
                        "Changed on both sides, both versions kept: 1\r\n    Ann Lee: kept as a new record\r\n"
                        "Deleted on one side but changed on the other, so kept: 1\r\n    Bo: changed on the server\r\n"
                        "Left on the server: 3\r\n    a\r\n    b\r\n    and 1 more")},
        {failed,
         QStringLiteral("The sync stopped: The server x cannot be reached.\r\nSent: 0\r\nReceived: 0\r\nDeleted: 0")},
        {cancelled,
         QStringLiteral("The sync was cancelled. What was done is kept; the next sync finishes the work.\r\n"
                        "Sent: 1\r\nReceived: 0\r\nDeleted: 0")},
    };
    for (const auto& [summary, text] : cases)
        EXPECT_EQ(syncSummaryText(summary, 2).toStdString(), text.toStdString());
}

// The job would take 1000 × 500 ms, so only Cancel can end it in time. The hook runs in the first
// step, about half a second in, and checks the box 900 ms later, when at least one step has been
// counted.
TEST_F(SyncCommandTest, ALongSyncShowsItsCountAndCancelStopsIt)
{
    SyncSummary summary;
    summary.sent = 1;
    setAccount(QStringLiteral("Bob"), QStringLiteral("bob"));
    bool seen = false;
    log.whileRunning = [&] {
        // Past the moment, the progress box is up with the count.
        QTimer::singleShot(900, qApp, [&] {
            auto* progress = window.findChild<QProgressDialog*>(QStringLiteral("syncProgressDialog"));
            ASSERT_NE(progress, nullptr);
            EXPECT_TRUE(progress->isVisible());
            EXPECT_EQ(progress->windowTitle(), SyncTitle);
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^Synchronizing with the server: [1-9]\\d* of 1000$"))
                            .match(progress->labelText())
                            .hasMatch())
                << progress->labelText().toStdString();
            EXPECT_EQ(progress->maximum(), 1000);
            seen = true;
            progress->findChild<QPushButton*>()->click(); // Cancel
        });
    };
    // The expectation goes in before run, because the message comes up while run is still going.
    prompter.expectMessage(
        QStringLiteral("The sync was cancelled. What was done is kept; the next sync finishes the work.\r\n"
                       "Sent: 1\r\nReceived: 0\r\nDeleted: 0"),
        SyncTitle, Buttons::Ok, Icon::Information);
    EXPECT_TRUE(SyncCommand(platform, window, SyncTarget::Kind::AddressRecords, jobs(summary, 1000, 500))
                    .run(QStringLiteral("Bob")));
    EXPECT_TRUE(seen);
    EXPECT_EQ(log.cancels, 1);
}

TEST_F(SyncCommandTest, SyncsTheUserInTheBoxAndAllEachWithItsAccountAndOneSyncAtATime)
{
    setAccount(QStringLiteral("Bob"), QStringLiteral("bob"));
    setAccount(syncsettings::Household, QStringLiteral("family"));
    setAccount(QStringLiteral("Ann"), QStringLiteral("ann"));
    setInternationalPrefix(settings, QStringLiteral("00"));
    // A second sync asked for while one runs (the timer's, or another window's) waits.
    prompter.expectMessage(QStringLiteral("A sync is running already; try again when it is done."), SyncTitle);
    // Both attempts come while the first sync runs: the bare runSync refuses without a message,
    // and the command refuses with the message above.
    log.whileRunning = [&] {
        EXPECT_FALSE(runSync(jobs({}), {}, nullptr));
        EXPECT_FALSE(SyncCommand(platform, window, SyncTarget::Kind::Memos, jobs({})).run(QStringLiteral("Bob")));
    };
    prompter.expectMessage(QStringLiteral("The sync is done.\r\nSent: 0\r\nReceived: 0\r\nDeleted: 0"), SyncTitle,
                           Buttons::Ok, Icon::Information);
    // Trailing spaces in the name are dropped. The run covers Bob and the household account "All",
    // but not Ann, although Ann has an account of her own.
    SyncCommand(platform, window, SyncTarget::Kind::Memos, jobs({})).run(QStringLiteral("Bob   "));

    // Neither refused attempt reached a job.
    ASSERT_EQ(log.started.size(), 1u);
    const std::vector<SyncTarget>& targets = log.started.front();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[0].owner, QStringLiteral("Bob"));
    EXPECT_EQ(targets[0].kind, SyncTarget::Kind::Memos);
    EXPECT_EQ(targets[0].account.login, QStringLiteral("bob"));
    EXPECT_EQ(targets[0].account.password, QStringLiteral("pw-bob"));
    EXPECT_EQ(targets[0].collection, QUrl(QStringLiteral("https://dav.example.org/bob/t/")));
    EXPECT_EQ(targets[0].internationalPrefix, QStringLiteral("00")); // the user's dialing setting
    EXPECT_EQ(targets[1].owner, QStringLiteral("All"));
    EXPECT_EQ(targets[1].account.password, QStringLiteral("pw-family"));
    EXPECT_EQ(targets[1].collection, QUrl(QStringLiteral("https://dav.example.org/family/t/")));

    // Once it is done, the next may start.
    EXPECT_TRUE(runSync(jobs({}), {}, nullptr));
}

TEST_F(SyncCommandTest, TheTimerSyncsEveryUserWhosePasswordIsKeptAndAsksNoOne)
{
    setAccount(QStringLiteral("Bob"), QStringLiteral("bob"));
    setAccount(QStringLiteral("Ann"), QStringLiteral("ann"), false); // asked at each sync: not by the timer
    setAccount(syncsettings::Household, QStringLiteral("family"));
    SyncSummary quiet;
    quiet.received = 4;
    SyncSummary conflicting;
    conflicting.conflicts = QStringList{QStringLiteral("Ann Lee: kept as a new record")};
    SyncSummary next = quiet;
    // The owner list names Bob and Ann. The timer's run also covers the household account "All",
    // and leaves out Ann, whose password is not kept.
    PeriodicSync periodic(
        platform,
        [] {
            return QStringList{QStringLiteral("Bob"), QStringLiteral("Ann")};
        },
        [&](const QString&, std::vector<SyncTarget> targets) {
            return std::make_unique<ScriptedSyncJob>(log, std::move(targets), next, 1, 0);
        });

    // With no interval set, passing minutes start nothing.
    periodic.minutePassed(); // off by default
    periodic.minutePassed();
    EXPECT_TRUE(log.started.empty());

    syncsettings::setIntervalMinutes(settings, 2);
    // With a two-minute interval, the first minute only counts and the second starts the sync.
    periodic.minutePassed();
    EXPECT_TRUE(log.started.empty());
    periodic.minutePassed();
    ASSERT_EQ(log.started.size(), 1u);
    QStringList synced;
    // Each owner gets contacts and then memos, for Bob and then All; the first sync received 4
    // records, yet it showed no message.
    for (const SyncTarget& target : log.started.front())
        synced.append(target.owner + (target.kind == SyncTarget::Kind::Memos ? QStringLiteral(" memos") : QString()));
    EXPECT_EQ(synced,
              (QStringList{QStringLiteral("Bob"), QStringLiteral("Bob memos"), QStringLiteral("All"),
                           QStringLiteral("All memos")}));

    // Records kept on both sides are told; a quiet sync says nothing.
    next = conflicting;
    // Over these two minutes exactly one more sync starts, one per full interval. Its summary
    // lists a conflict, so unlike the quiet first sync it brings up a message, although no user
    // asked for it.
    periodic.minutePassed();
    prompter.expectMessage(
        QStringLiteral("The sync is done.\r\nSent: 0\r\nReceived: 0\r\nDeleted: 0\r\n"
                       "Changed on both sides, both versions kept: 1\r\n    Ann Lee: kept as a new record"),
        SyncTitle, Buttons::Ok, Icon::Information);
    periodic.minutePassed();
    EXPECT_EQ(log.started.size(), 2u);
}

} // namespace
} // namespace ves::test
