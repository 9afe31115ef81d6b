// The memo window's alarms: the alarm clock's ticks and scans, the display of an alarm memo and
// its notice to the desktop, and the Alarm command; the alarm clock alone.
#include "memos/AlarmClock.h"
#include "MemoWindowTest.h"
#include "memos/AlarmDialog.h"
#include "memos/MemoPrompts.h"

#include <functional>
#include <optional>
#include <vector>

namespace ves::test {
namespace {

class MemoAlarmsTest : public MemoWindowTest {
protected:
    // At `time` on 12/15/96 a tick rings the alarm of a memo for All, and the memo is shown.
    void expectRingForAllAt(QTime time)
    {
        clock.set(QDateTime(QDate(1996, 12, 15), time));
        expectAnnouncement(QStringLiteral("All"));
        expectDisplayed();
        window->alarmTick();
        prompter.verifyDone();
    }
};

// Another window may change Memos.dat in place (same size) while this one is not active: the
// activation step after that reads the alarms again, whether or not the window was loaded just
// before.
TEST_F(MemoAlarmsTest, TheActivationStepAfterAnotherWindowReadsTheAlarmsAgain)
{
    seed({{QStringLiteral("All"), QStringLiteral("no alarm yet")}});
    const auto giveAlarm = [this](const QString& time) {
        writeFile(QStringLiteral("Memos.dat"), stored({QStringLiteral("All"), QStringLiteral("alarm"), {}, {}, time}));
    };
    QWidget other;
    for (const bool stepBeforeShow : {false, true}) {
        SCOPED_TRACE(stepBeforeShow ? "activated again" : "freshly loaded");
        window = std::make_unique<MemoWindow>(platform);
        window->load();
        window->show();
        if (stepBeforeShow)
            window->activationStep();
        window->activateWindow();
        QCoreApplication::processEvents();
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        giveAlarm(stepBeforeShow ? QStringLiteral("09:05 AM") : QStringLiteral("09:04 AM"));
        window->activationStep();

        expectRingForAllAt(stepBeforeShow ? QTime(9, 5, 10) : QTime(9, 4, 10));
        window.reset();
        closeAllFiles();
        seed({{QStringLiteral("All"), QStringLiteral("no alarm yet")}});
    }
}

// ---------------------------------------------------------------------------------------------
// Alarms

TEST_F(MemoAlarmsTest, AnAlarmForAllComesUpWithoutAPasswordAfterTheFilesWereClosed)
{
    seed({{QStringLiteral("All"), QStringLiteral("no alarm")},
          {QStringLiteral("All"),
           QStringLiteral("wake up"),
           {},
           QStringLiteral("12/14/96 8:00:00 AM"),
           QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 3, 58)));
    window->alarmTick(); // not yet
    EXPECT_EQ(prompter.shown().size(), 0);

    closeAllFiles(); // another window was activated meanwhile
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 2)));
    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    window->alarmTick();
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_EQ(captions(), Viewing);
    EXPECT_EQ(memoText(), QStringLiteral("wake up"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For All"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm:   09:04 AM"));
}

TEST_F(MemoAlarmsTest, ATickWithoutADueAlarmReadsNoFile)
{
    seed({{QStringLiteral("All"), QStringLiteral("later"), {}, {}, QStringLiteral("10:00 AM")}});
    openWindow();
    closeAllFiles();
    QFile::remove(path(QStringLiteral("Memos.dat")));
    window->alarmTick();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Memos.dat")))); // not even reopened
}

// The addressee's password is asked twice at the most: the right one at the second try shows the
// memo; two wrong ones leave it unshown and the window idle.
TEST_F(MemoAlarmsTest, TheAlarmMemoShowsOnlyForItsAddresseesPasswordAtTheFirstOrSecondTry)
{
    struct Case {
        const char* what;
        QString secondAnswer;
        bool shown;
    };
    const Case cases[] = {
        {"right at the second try", QStringLiteral("pw"), true},
        {"two wrong", QString() /* cancelled */, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
        seed({{QStringLiteral("Tom"), QStringLiteral("private"), {}, {}, QStringLiteral("09:04 AM")}});
        openWindow();
        clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
        expectAnnouncement(QStringLiteral("Tom"));
        expectPassword(QStringLiteral("Tom"), QStringLiteral("nope"));
        prompter.expectMessage(QStringLiteral("Invalid Password"));
        prompter.expectMessage(
            QStringLiteral("Incorrect password, Click OK then enter the correct password when prompted"),
            QStringLiteral("Incorrect password"));
        expectPassword(QStringLiteral("Tom"), c.secondAnswer);
        if (c.shown) {
            expectDisplayed();
        } else {
            prompter.expectMessage(QStringLiteral("Invalid Password"));
            prompter.expectMessage(
                QStringLiteral("The Alarm Memo for Tom can not be shown because of an incorrect password!") + CrLf
                    + QStringLiteral("  Switching back to Memo Input Mode."),
                QStringLiteral("Alarm memo not shown!"));
        }
        window->alarmTick();
        prompter.verifyDone();
        if (c.shown) {
            EXPECT_EQ(user(), QStringLiteral("Tom"));
            EXPECT_EQ(memoText(), QStringLiteral("private"));
        } else {
            EXPECT_EQ(captions(), Idle);
            EXPECT_EQ(user(), QStringLiteral("All"));
            EXPECT_EQ(memoText(), Instructions);
        }
        window.reset();
        closeAllFiles();
    }
}

TEST_F(MemoAlarmsTest, TwoDueMemosComeUpInRecordOrderAndAMemoBeingEnteredIsSavedFirst)
{
    seedUsers({{QStringLiteral("Mary")}});
    seed({{QStringLiteral("Mary"), QStringLiteral("for Mary"), {}, {}, QStringLiteral("09:04 AM")},
          {QStringLiteral("All"),
           QStringLiteral("for all"),
           {},
           {},
           QStringLiteral("09:04 AM"),
           QStringLiteral("12/15/96")},
          {QStringLiteral("All"),
           QStringLiteral("tomorrow"),
           {},
           {},
           QStringLiteral("09:04 AM"),
           QStringLiteral("12/16/96")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 0)));
    newMemo();
    typeUser(QStringLiteral("Bob"));
    setMemoText(QStringLiteral("typed before the alarm"));

    QStringList shownTexts;
    expectAnnouncement(QStringLiteral("Mary"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok,
                           [&] { shownTexts << memoText() << user(); });
    expectAnnouncement(QStringLiteral("All"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok,
                           [&] { shownTexts << memoText() << user(); });
    window->alarmTick();
    EXPECT_EQ(shownTexts,
              (QStringList{QStringLiteral("for Mary"), QStringLiteral("Mary"), QStringLiteral("for all"),
                           QStringLiteral("All")}));
    ASSERT_EQ(memoCount(), 4);
    EXPECT_EQ(memoOnDisk(4).to, QStringLiteral("Bob"));
    EXPECT_EQ(memoOnDisk(4).text, QStringLiteral("typed before the alarm"));
}

// A tick while Find asks for its text starts no scan inside the box: the scan runs once the box
// closes, from the moment of the held tick, so an alarm of that minute comes up even when the
// box closes in a later one.
TEST_F(MemoAlarmsTest, ATickWhileABoxWaitsIsHeldBackUntilTheCommandEnds)
{
    struct Case {
        const char* what;
        QTime opened, ticked, closed; // Find's box
    };
    const Case cases[] = {
        {"all in the alarm's minute", QTime(9, 4, 10), QTime(9, 4, 10), QTime(9, 4, 10)},
        {"closed in the next minute", QTime(9, 3, 50), QTime(9, 4, 40), QTime(9, 5, 10)},
    };
    const auto at = [](QTime time) { return QDateTime(QDate(1996, 12, 15), time); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
        openWindow();
        view();
        clock.set(at(c.opened));
        prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                             QString(), QString(), [&] {
                                 clock.set(at(c.ticked));
                                 window->alarmTick();
                                 clock.set(at(c.closed));
                             });
        click(w(), "findButton");
        prompter.verifyDone();

        expectAnnouncement(QStringLiteral("All"));
        expectDisplayed();
        QCoreApplication::processEvents();
        prompter.verifyDone();
        window.reset();
        closeAllFiles();
    }
}

TEST_F(MemoAlarmsTest, ATickDroppedWhileAnAlarmIsShownIsMadeUpWhenTheScanEnds)
{
    seed({{QStringLiteral("All"), QStringLiteral("at five"), {}, {}, QStringLiteral("09:05 AM")},
          {QStringLiteral("All"), QStringLiteral("at four"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    // The 9:04 memo's box stays open until 9:06; the tick at 9:05:06 comes meanwhile.
    QStringList shown;
    const auto noteShown = [&] { shown << memoText(); };
    prompter.expectMessage(QStringLiteral("There is an Alarm Memo for All!"), QStringLiteral("Incoming Alarm Memo!"),
                           Buttons::Ok, Icon::None, Answer::Ok, [&] {
                               clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 5, 6)));
                               window->alarmTick();
                               clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 6, 0)));
                           });
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok, noteShown);
    expectAnnouncement(QStringLiteral("All"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok, noteShown);
    window->alarmTick();
    prompter.verifyDone();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("at four"), QStringLiteral("at five")}));
    EXPECT_EQ(prompter.beeps(), 2);

    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 6, 2)));
    window->alarmTick(); // nothing is shown twice
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.beeps(), 2);
}

TEST_F(MemoAlarmsTest, ATickDuringAScanStartsNoSecondScan)
{
    seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    prompter.expectMessage(QStringLiteral("There is an Alarm Memo for All!"), QStringLiteral("Incoming Alarm Memo!"),
                           Buttons::Ok, Icon::None, Answer::Ok, [&] { window->alarmTick(); });
    expectDisplayed();
    window->alarmTick();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.beeps(), 1);
}

TEST_F(MemoAlarmsTest, AFailingScanNamesTheMemoAndTheNextTickStartsAgainFromRecordOne)
{
    seed({{QStringLiteral("All"), QStringLiteral("fine"), {}, {}, QStringLiteral("09:04 AM")},
          {QStringLiteral("All"), QStringLiteral("lost"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    // The second record goes away behind the window's back.
    ASSERT_EQ(::truncate(path(QStringLiteral("Memos.dat")).toLocal8Bit().constData(), 1080), 0);
    RecordFile probe(QStringLiteral("Memos.dat"), 1080);
    const QString reason = probe.read(2).error().message();

    for (int tick = 0; tick < 2; ++tick) {
        expectAnnouncement(QStringLiteral("All"));
        expectDisplayed();
        prompter.expectMessage(QStringLiteral("There is an invalid alarm in memo number 2 fix as soon as possible!")
                                   + CrLf + reason,
                               QStringLiteral("Invalid Alarm"));
        window->alarmTick();
        prompter.verifyDone();
    }
}

TEST_F(MemoAlarmsTest, AlarmCommandRefusesWhileIdleAndUpdatesWhileViewingAfterEveryClose)
{
    seed({{QStringLiteral("All"),
           QStringLiteral("memo"),
           {},
           {},
           QStringLiteral("09:04 AM"),
           QStringLiteral("12/15/96")}});
    openWindow();
    prompter.expectMessage(QStringLiteral("Not Entering a Memo or Viewing Memos, thus can not attach an alarm!"),
                           QStringLiteral("Alarm not set!"));
    click(w(), "alarmButton");

    const auto closeDialogWith = [this](const char* picture) {
        QTimer::singleShot(0, w(), [this, picture] {
            auto* dialog = w()->findChild<AlarmDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QToolButton*>(QString::fromLatin1(picture))->click();
        });
    };
    view();
    setMemoText(QStringLiteral("changed"));
    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    closeDialogWith("exitButton"); // Exit: the alarm stays, the memo is written
    click(w(), "alarmButton");
    EXPECT_EQ(memoOnDisk(1).text, QStringLiteral("changed"));
    EXPECT_EQ(memoOnDisk(1).alarmTime, QStringLiteral("09:04 AM"));

    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    closeDialogWith("noAlarmButton"); // No Alarm
    click(w(), "alarmButton");
    EXPECT_EQ(memoOnDisk(1).alarmTime + memoOnDisk(1).alarmDate, QString());
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm Not Set"));
}

// The Alarm command while adding: the alarm line shows what the dialog took, the memo is stored
// with it once saved, and the new memo's alarm joins the schedule. A date typed in another
// spelling is stored in the short form, and rings.
TEST_F(MemoAlarmsTest, AlarmCommandWhileAddingShowsTheAlarmAndStoresItWithTheMemo)
{
    struct Case {
        const char* what;
        QString otherDate; // typed in the dialog; none: the dialog's today
    };
    const Case cases[] = {{"today", QString()}, {"a date in another spelling", QStringLiteral("12/15/1996")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openWindow();
        clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
        newMemo();
        setMemoText(QStringLiteral("with alarm"));
        QTimer::singleShot(0, w(), [this, &c] {
            auto* dialog = w()->findChild<AlarmDialog*>();
            ASSERT_NE(dialog, nullptr);
            if (!c.otherDate.isEmpty()) {
                dialog->findChild<QRadioButton*>(QStringLiteral("otherDateOption"))->setChecked(true);
                dialog->findChild<QLineEdit*>(QStringLiteral("alarmDateEdit"))->setText(c.otherDate);
            }
            dialog->findChild<QLineEdit*>(QStringLiteral("alarmTimeEdit"))->setText(QStringLiteral("9:30 am"));
            dialog->findChild<QToolButton*>(QStringLiteral("okButton"))->click(); // OK
        });
        click(w(), "alarmButton");
        EXPECT_EQ(captions(), Adding);
        EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm: 12/15/96  09:30 AM"));
        EXPECT_EQ(memoCount(), 0);
        newMemo();
        EXPECT_EQ(memoOnDisk(1).alarmTime, QStringLiteral("09:30 AM"));
        EXPECT_EQ(memoOnDisk(1).alarmDate, QStringLiteral("12/15/96"));

        expectRingForAllAt(QTime(9, 30, 5));
        window.reset();
        closeAllFiles();
        ASSERT_TRUE(QFile::remove(path(QStringLiteral("Memos.dat"))));
    }
}

// The alarm also goes to the desktop's notification service, before its first box waits for
// the user; a memo behind a password keeps its text off the desktop.
TEST_F(MemoAlarmsTest, ARingingAlarmIsToldToTheDesktopWithTheMemosFirstLineUnlessAPasswordGuardsIt)
{
    struct Case {
        QString addressee;
        QString memoText;
        QString body;
    };
    const QString text = QStringLiteral("  \r\n  Call the plumber \r\nbefore noon");
    const std::vector<Case> cases{
        {QStringLiteral("All"), text, QStringLiteral("Call the plumber")},
        {QStringLiteral("Mary"), text, QStringLiteral("Call the plumber")}, // no password
        {QStringLiteral("Tom"), text, QString()},                           // the second Tom has one
        {QStringLiteral("Mary"), QStringLiteral("   "), QString()},
    };
    seedUsers({{QStringLiteral("Mary")}, {QStringLiteral("Tom")}, {QStringLiteral("Tom"), QStringLiteral("pw")}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addressee.toStdString() + " " + c.memoText.toStdString());
        seed({{c.addressee, c.memoText, {}, {}, QStringLiteral("09:04 AM")}});
        openWindow();
        notifier.notices.clear();
        clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
        std::size_t noticesAtTheBox = 0;
        prompter.expectMessage(QStringLiteral("There is an Alarm Memo for ") + c.addressee + u'!',
                               QStringLiteral("Incoming Alarm Memo!"), Buttons::Ok, Icon::None, Answer::Ok,
                               [&] { noticesAtTheBox = notifier.notices.size(); });
        expectDisplayed(); // the first Tom decides, and he has no password
        window->alarmTick();
        prompter.verifyDone();
        EXPECT_EQ(noticesAtTheBox, 1u);
        ASSERT_EQ(notifier.notices.size(), 1u);
        EXPECT_EQ(notifier.notices.front().summary, QStringLiteral("Alarm memo for ") + c.addressee);
        EXPECT_EQ(notifier.notices.front().body, c.body);
    }
}

TEST_F(MemoAlarmsTest, ANoticeClickedAfterTheWindowClosedDoesNothing)
{
    seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    window->alarmTick();
    ASSERT_EQ(notifier.activations.size(), 1u);
    window.reset();
    notifier.activations.front()();
}

// ---------------------------------------------------------------------------------------------
// The clock alone: what it tells the window to show, and when

// An alarm clock over a table of every-day alarms ("" for none), whose window notes each record
// it is told to show and answers as `answer` says.
class AlarmClockAlone : public ::testing::Test {
protected:
    void setAlarms(std::initializer_list<const char*> times)
    {
        std::vector<MemoRecord> memos;
        for (const char* time : times) {
            MemoRecord memo;
            memo.AlarmTime = QString::fromLatin1(time);
            memos.push_back(memo);
        }
        alarmClock.alarms().rebuild(memos);
    }
    void at(int hour, int minute, int second)
    {
        clock.set(QDateTime(QDate(1996, 12, 15), QTime(hour, minute, second)));
    }

    FakeClock clock;
    ScriptedPrompter prompter;
    MemoPrompts prompts{prompter};
    std::vector<int> shown;
    std::function<AlarmClock::Shown(int, std::optional<StoreError>&)> answer = [](int, std::optional<StoreError>&) {
        return AlarmClock::Shown::Done;
    };
    AlarmClock alarmClock{clock, prompts, [this](int n, std::optional<StoreError>& failure) {
                              shown.push_back(n);
                              return answer(n, failure);
                          }};
};

TEST_F(AlarmClockAlone, ATickShowsTheDueRecordsInRecordOrderAndTheTimerRunsUntilStopped)
{
    setAlarms({"09:04 AM", "", "09:05 AM", "09:04 AM"});
    auto* timer = alarmClock.findChild<QTimer*>(QStringLiteral("alarmTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), AlarmTickMs);
    alarmClock.start();
    EXPECT_TRUE(timer->isActive());

    at(9, 4, 30);
    alarmClock.tick();
    EXPECT_EQ(shown, (std::vector<int>{1, 4}));
    alarmClock.stop();
    EXPECT_FALSE(timer->isActive());
}

// A tick while a box waits shows nothing; once the last box closes, the scan runs from the
// moment of that tick, so an alarm of that minute still comes up though the clock moved on.
// A stop forgets the held tick.
TEST_F(AlarmClockAlone, ATickHeldByABoxScansFromItsMomentOnceTheBoxClosesUnlessStopped)
{
    for (const bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "running");
        setAlarms({"09:04 AM"});
        shown.clear();
        {
            const MemoPrompts::Wait boxOpen(prompts);
            at(9, 4, 50);
            alarmClock.tick();
            at(9, 5, 20);
            EXPECT_TRUE(shown.empty());
            if (stopped)
                alarmClock.stop();
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(shown, stopped ? std::vector<int>{} : std::vector<int>{1});
    }
}

// A tick while an alarm is shown starts no scan of its own: once the scan ends, the records
// it had passed are scanned again from that tick's moment.
TEST_F(AlarmClockAlone, ATickDuringAScanIsMadeUpForTheRecordsItHadPassed)
{
    setAlarms({"09:05 AM", "09:04 AM", "09:06 AM"});
    answer = [this](int n, std::optional<StoreError>&) {
        if (n == 2) { // shown until 9:05:30, with a tick at 9:05:10
            at(9, 5, 10);
            alarmClock.tick();
            at(9, 5, 30);
        }
        return AlarmClock::Shown::Done;
    };
    at(9, 4, 30);
    alarmClock.tick();
    EXPECT_EQ(shown, (std::vector<int>{2, 1})); // record 3's minute has not come
}

// A display that fails names the memo and stops the scan; one that stopped itself has told the
// user already. Either way the next tick scans from record one again.
TEST_F(AlarmClockAlone, AFailedOrStoppedDisplayEndsTheScan)
{
    const StoreError unreadable{QStringLiteral("Memos.dat"), QStringLiteral("unreadable")};
    struct Case {
        const char* what;
        AlarmClock::Shown answer;
        std::optional<StoreError> failure;
        QString message; // told by the clock; empty for none
    };
    const Case cases[] = {
        {"failed", AlarmClock::Shown::Failed, std::nullopt,
         QStringLiteral("There is an invalid alarm in memo number 2 fix as soon as possible!")},
        {"failed reading", AlarmClock::Shown::Failed, unreadable,
         QStringLiteral(
             "There is an invalid alarm in memo number 2 fix as soon as possible!\r\nMemos.dat: unreadable")},
        {"stopped", AlarmClock::Shown::Stopped, std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAlarms({"", "09:04 AM", "09:04 AM"});
        shown.clear();
        answer = [&c](int, std::optional<StoreError>& failure) {
            failure = c.failure;
            return c.answer;
        };
        if (!c.message.isEmpty())
            prompter.expectMessage(c.message, QStringLiteral("Invalid Alarm"));
        at(9, 4, 20);
        alarmClock.tick();
        EXPECT_EQ(shown, std::vector<int>{2});
        prompter.verifyDone();

        answer = [](int, std::optional<StoreError>&) { return AlarmClock::Shown::Done; };
        alarmClock.tick();
        EXPECT_EQ(shown, (std::vector<int>{2, 2, 3}));
    }
}

} // namespace
} // namespace ves::test
