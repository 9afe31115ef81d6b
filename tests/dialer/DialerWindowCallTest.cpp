// The dialer window's calls: dialing through the modem (a pseudo-terminal), the call log, the
// call timer and its cost, tone or pulse, and the port.
#include "DialerWindowTest.h"

#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cerrno>
#include <functional>

namespace ves::test {
namespace {

// The message shown after the modem answers; it tells the user to take the call.
const QString PickUp = QStringLiteral("Please pick up the phone and Click OK");
const QString PortUnavailable =
    QStringLiteral("COMM Port is not available. Change the Communications Port to another port.");
// Sent after each dial that reached the modem, whether it was answered or abandoned.
const QByteArray HangUp("ATH0\r");

class DialerCallTest : public DialerWindowTest {
protected:
    QLineEdit& numberBox() { return *child<QLineEdit>(window.get(), QStringLiteral("numberEdit")); }
    QToolButton& dialPicture() { return *child<QToolButton>(window.get(), QStringLiteral("dialButton")); }
    QAction& menuItem(const char* name) { return *child<QAction>(window.get(), QString::fromLatin1(name)); }
    QString labelText(const char* name) { return textOf(window.get(), QString::fromLatin1(name)); }

    // The modem answers a moment after the dial command went out.
    void modemAnswersLater(const QByteArray& answer)
    {
        // 30 ms is enough for the dial command to go out first; the answer arrives while the dial
        // is waiting.
        QTimer::singleShot(30, [this, answer] { modem.answer(answer); });
    }

    static QByteArray logRecord(const char* from, const char* to, const char* number, const char* when)
    {
        // A log record is four blank-padded fields of 25, 25, 25 and 30 characters.
        return (padded(from, 25) + padded(to, 25) + padded(number, 25) + padded(when, 30)).toLatin1();
    }
};

TEST_F(DialerCallTest, ADialAnsweredOkLogsTheCallAfterThePickUpAndHangsUp)
{
    writeUsers({user("Mary")});
    writePhones({phone("Adams", "(555) 123-4567", "Mary")});
    openWindow();
    chooseUser("Mary");
    // The number box shows the listed number with its padding, exactly as stored.
    const QString numberAsListed = padded("(555) 123-4567", 25);
    ASSERT_EQ(numberBox().text(), numberAsListed);

    modemAnswersLater("\r\nOK\r\n");
    // This check runs while the pick-up message is open: the dial is still in progress, so the box
    // shows the dialing text, the picture is disabled, one beep has sounded and the log is not yet
    // written.
    prompter.expectMessage(PickUp, ApplicationTitle, Buttons::Ok, Icon::None, Answer::Ok, [&] {
        EXPECT_EQ(numberBox().text(), QStringLiteral("Dialing: (555) 123-4567"));
        EXPECT_FALSE(dialPicture().isEnabled());
        EXPECT_EQ(prompter.beeps(), 1);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Log.dat")))); // written on the user's OK
    });
    click(window.get(), QStringLiteral("dialButton"));

    const QByteArray dial("ATDT(555) 123-4567;\r");
    // The dial command and the hang-up arrive in that order.
    EXPECT_EQ(modem.received(dial.size() + HangUp.size()), dial + HangUp);
    const QByteArray first = logRecord("Mary", "Adams", "(555) 123-4567", "12/15/96 9:04:33 AM");
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")), first);
    // After the call the box goes back to the listed number, padding and all.
    EXPECT_EQ(numberBox().text(), numberAsListed);
    EXPECT_TRUE(dialPicture().isEnabled());

    // The answer started the call timer.
    clock.advanceSeconds(90);
    // 90 seconds at 0.10 per minute costs 0.15.
    tick();
    EXPECT_EQ(labelText("durationLabel"), QStringLiteral("  0:01:30"));
    EXPECT_EQ(labelText("expenseLabel"), QStringLiteral(" $ 0.15"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timer:0:01:30, Cost:$0.15, Phone Dialer"));

    // A second call, for "All", from the menu, goes behind the first.
    userBox().setCurrentIndex(0);
    // The blanks around the name and the number are trimmed in both the dial command and the log
    // record.
    child<QLineEdit>(window.get(), QStringLiteral("nameEdit"))->setText(QStringLiteral("  Office "));
    numberBox().setText(QStringLiteral(" 555 0100 "));
    modemAnswersLater("OK");
    prompter.expectMessage(PickUp);
    triggerMenu(window.get(), QStringLiteral("dialAction"));
    EXPECT_EQ(modem.received(20), QByteArray("ATDT555 0100;\r") + HangUp);
    EXPECT_EQ(fileBytes(QStringLiteral("Log.dat")),
              first + logRecord("All", "Office", "555 0100", "12/15/96 9:06:03 AM"));
}

TEST_F(DialerCallTest, AbandonedDialsSendTheHangUpAndLogNothing)
{
    const struct {
        const char* how;
        std::function<void()> abandon;
    } ways[] = {
        {"HangUp picture", [this] { click(window.get(), QStringLiteral("hangUpButton")); }},
        {"HangUp menu item", [this] { triggerMenu(window.get(), QStringLiteral("hangUpAction")); }},
        {"guard after 21 seconds",
         [this] {
             // The clock moves past the dial's time limit, and the tick lets the dial notice it
             // and give up.
             clock.advanceSeconds(21);
             tick();
         }},
    };
    openWindow();
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        numberBox().setText(QStringLiteral("555-1234"));
        // A lower-case ok and NO DIALTONE are not the answer the dial waits for, so it keeps
        // waiting until abandoned.
        modemAnswersLater("ok\r\nNO DIALTONE\r\n"); // not the answer the dial waits for
        // The click returns only once the dial has ended, so the abandon has to be scheduled
        // before it, to fire while the dial waits.
        QTimer::singleShot(150, way.abandon);
        click(window.get(), QStringLiteral("dialButton"));

        EXPECT_EQ(modem.received(20), QByteArray("ATDT555-1234;\r") + HangUp);
        // An abandoned dial leaves the port closed.
        EXPECT_FALSE(modemPort.isOpen());
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("Log.dat"))));
        EXPECT_EQ(prompter.beeps(), 0);
        EXPECT_EQ(numberBox().text(), QStringLiteral("555-1234"));
        EXPECT_TRUE(dialPicture().isEnabled());
        // No timer was started, so 30 more seconds still show zero.
        clock.advanceSeconds(30);
        tick();
        EXPECT_EQ(labelText("durationLabel"), QStringLiteral("  0:00:00")); // no timer started
    }
}

TEST_F(DialerCallTest, EndingTheProgramDuringADialHangsUpAtOnceAndLogsNothing)
{
    // The program's own windows and its own way of ending.
    ActivationTracker tracker;
    WindowRegistry registry(tracker);
    // The dialer window is built through the registry, so ending the program goes through the same
    // path as in the real program.
    registry.setFactory(WindowId::Dialer, [this] { return new DialerWindow(dialerPlatform, [](WindowId) {}); });
    QWidget* dialer = registry.show(WindowId::Dialer);
    ASSERT_NE(dialer, nullptr);
    child<QLineEdit>(dialer, QStringLiteral("numberEdit"))->setText(QStringLiteral("555-1234"));

    // The modem stays silent until after the program ended, then answers: a dial still
    // waiting would take that answer, ask for the pick-up and log the call.
    QElapsedTimer sinceEnd;
    // The program ends 150 ms into the wait, well before the modem answers.
    QTimer::singleShot(150, [&] {
        sinceEnd.start();
        endProgramNow(registry);
    });
    // This answer comes 600 ms in, after the end, to prove that no dial is still listening.
    QTimer::singleShot(600, [this] { modem.answer("OK\r\n"); });
    click(dialer, QStringLiteral("dialButton"));
    EXPECT_LT(sinceEnd.elapsed(), 500) << "the dial went on waiting after the program ended";

    EXPECT_EQ(modem.received(20), QByteArray("ATDT555-1234;\r") + HangUp);
    EXPECT_FALSE(modemPort.isOpen());
    EXPECT_FALSE(dialer->isVisible());
    // 700 ms is longer than the 600 ms answer delay, so the late answer has arrived before the
    // checks below.
    QTest::qWait(700); // the late answer finds nobody listening
    EXPECT_EQ(prompter.beeps(), 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Log.dat"))));
}

TEST_F(DialerCallTest, AMissingPortIsToldAndNothingIsSent)
{
    // Port 3 has no device behind it in this fixture, so opening it fails before anything is sent.
    settings.setValue(settingkeys::Application, settingkeys::StartUp, settingkeys::CommPort, QStringLiteral("3"));
    openWindow();
    numberBox().setText(QStringLiteral("555-1234"));
    prompter.expectMessage(PortUnavailable);
    click(window.get(), QStringLiteral("dialButton"));

    EXPECT_EQ(modem.received(0), QByteArray());
    // The failed dial leaves the chosen port as it was.
    EXPECT_EQ(modemPort.portNumber(), 3);
    EXPECT_EQ(numberBox().text(), QStringLiteral("555-1234"));
    EXPECT_TRUE(dialPicture().isEnabled());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Log.dat"))));
}

TEST_F(DialerCallTest, ALogThatCannotBeWrittenIsToldOnceTheModemIsOnHook)
{
    // A folder named Log.dat makes the append fail with EISDIR.
    ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Log.dat")));
    openWindow();
    numberBox().setText(QStringLiteral("555-1234"));
    modemAnswersLater("OK\r\n");
    // The log error is shown only after the hang-up: the callback checks that the modem already
    // has both commands.
    prompter.expectMessage(PickUp).expectMessage(
        QStringLiteral("The call was not written to the phone log.\r\nLog.dat: ") + qt_error_string(EISDIR),
        ApplicationTitle, Buttons::Ok, Icon::None, Answer::Ok,
        [&] { EXPECT_EQ(modem.received(20), QByteArray("ATDT555-1234;\r") + HangUp); });
    click(window.get(), QStringLiteral("dialButton"));
    EXPECT_TRUE(dialPicture().isEnabled());
}

TEST_F(DialerCallTest, PulseDialingIsConfirmedKeptInTheSettingsAndUsedAfterARestart)
{
    openWindow();
    EXPECT_TRUE(menuItem("toneAction").isChecked());
    EXPECT_FALSE(menuItem("pulseAction").isChecked());

    // Choosing tone while tone is already set only says so and changes nothing.
    prompter.expectMessage(QStringLiteral("This program is already set for Tone Dialing!"));
    triggerMenu(window.get(), QStringLiteral("toneAction"));
    prompter.expectMessage(QStringLiteral("Do you wish to set your Modem for Pulse Dialing?"), ApplicationTitle,
                           Buttons::OkCancel, Icon::None, Answer::Cancel);
    triggerMenu(window.get(), QStringLiteral("pulseAction"));
    EXPECT_TRUE(menuItem("toneAction").isChecked());
    EXPECT_FALSE(menuItem("pulseAction").isChecked());
    EXPECT_EQ(stored(settingkeys::ToneOrPulse), QStringLiteral("<none>"));

    prompter.expectMessage(QStringLiteral("Do you wish to set your Modem for Pulse Dialing?"), ApplicationTitle,
                           Buttons::OkCancel);
    triggerMenu(window.get(), QStringLiteral("pulseAction"));
    EXPECT_FALSE(menuItem("toneAction").isChecked());
    EXPECT_TRUE(menuItem("pulseAction").isChecked());
    // Confirming pulse stores P, and the menu checks move to pulse.
    EXPECT_EQ(stored(settingkeys::ToneOrPulse), QStringLiteral("P"));

    // A new window reads the setting again, as a restarted program would.
    openWindow(); // the program started again
    EXPECT_TRUE(menuItem("pulseAction").isChecked());
    EXPECT_FALSE(menuItem("toneAction").isChecked());
    numberBox().setText(QStringLiteral("(555) 123-4567"));
    modemAnswersLater("OK\r\n");
    prompter.expectMessage(PickUp);
    click(window.get(), QStringLiteral("dialButton"));
    // The stored P turns the dial command into ATDP.
    EXPECT_EQ(modem.received(20), QByteArray("ATDP(555) 123-4567;\r") + HangUp);
}

TEST_F(DialerCallTest, ThePortDialogStartsFromPortOneAndStoresTheNewPort)
{
    openWindow();
    prompter
        .expectInput(QStringLiteral("The present communication port is 1   Enter the new/correct port number to "
                                    "which your modem is attached (an integer, usually from 1 to 4)."),
                     QStringLiteral("Set Comm Port"), QStringLiteral("1"), QStringLiteral("3"))
        .expectMessage(QStringLiteral("Comm Port Setting Updated"), QStringLiteral("Port Updated"));
    triggerMenu(window.get(), QStringLiteral("changePortAction"));
    EXPECT_EQ(modemPort.portNumber(), 3);
    EXPECT_EQ(stored(settingkeys::CommPort), QStringLiteral("3"));
}

TEST_F(DialerCallTest, TheTimerCountsPricesAndResetsByHand)
{
    openWindow();
    prompter.expectMessage(QStringLiteral("Timer Started"), QStringLiteral("Timer started"));
    click(window.get(), QStringLiteral("startTimerButton"));
    clock.advanceSeconds(90);
    tick();
    EXPECT_EQ(labelText("durationLabel"), QStringLiteral("  0:01:30"));
    // 90 seconds at 0.10 per minute costs 0.15.
    EXPECT_EQ(labelText("expenseLabel"), QStringLiteral(" $ 0.15"));

    // A new rate per hour reprices the whole call at the next tick.
    prompter
        .expectInput(QStringLiteral("Enter Rate in $ / Minute"), QStringLiteral("Enter Rate"), QStringLiteral("0.10"),
                     QStringLiteral("six"))
        .expectMessage(QStringLiteral("Invalid rate given, try again!"))
        .expectInput(QStringLiteral("Enter Rate in $ / Minute"), QStringLiteral("Enter Rate"), QStringLiteral("0.10"),
                     QStringLiteral("6.00 "));
    click(window.get(), QStringLiteral("rateLabel"));
    // The accepted rate keeps its trailing blank.
    EXPECT_EQ(labelText("rateLabel"), QStringLiteral("6.00 "));
    child<QRadioButton>(window.get(), QStringLiteral("perHourOption"))->click();
    prompter.expectInput(QStringLiteral("Enter Rate in $ / Hour"), QStringLiteral("Enter Rate"), QStringLiteral("0.10"),
                         QString());
    click(window.get(), QStringLiteral("rateLabel"));
    EXPECT_EQ(labelText("rateLabel"), QStringLiteral("6.00 "));
    clock.advanceSeconds(1710);
    tick();
    EXPECT_EQ(labelText("durationLabel"), QStringLiteral("  0:30:00"));
    // After another 1710 seconds the call has run 1800 seconds, half an hour, which at 6.00 per
    // hour costs 3.00.
    EXPECT_EQ(labelText("expenseLabel"), QStringLiteral(" $ 3.00"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timer:0:30:00, Cost:$3.00, Phone Dialer"));

    const QString resetQuestion = QStringLiteral("Would like like to reset the Call Duration & Expense back to 0?");
    prompter.expectMessage(resetQuestion, QStringLiteral("Reset values"), Buttons::YesNo, Icon::None, Answer::No);
    click(window.get(), QStringLiteral("stopTimerButton"));
    clock.advanceSeconds(60);
    // The timer was stopped with No, so the displays keep their last values.
    tick(); // stopped: the displays keep the last values
    EXPECT_EQ(labelText("durationLabel"), QStringLiteral("  0:30:00"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Timer:0:30:00, Cost:$3.00, Phone Dialer"));

    prompter.expectMessage(QStringLiteral("Timer Started"), QStringLiteral("Timer started"))
        .expectMessage(resetQuestion, QStringLiteral("Reset values"), Buttons::YesNo, Icon::None, Answer::Yes);
    triggerMenu(window.get(), QStringLiteral("startTimerAction"));
    triggerMenu(window.get(), QStringLiteral("stopTimerAction"));
    EXPECT_EQ(labelText("durationLabel"), QStringLiteral("  0:00:00"));
    EXPECT_EQ(labelText("expenseLabel"), QStringLiteral("  0.00"));
    // Answering Yes resets both displays to zero and clears the timer from the window title.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Phone Dialer"));
}

} // namespace
} // namespace ves::test
