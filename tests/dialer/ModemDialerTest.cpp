/*
 * Drives ModemDialer against a pseudo-terminal modem, with a scripted prompter, a fake clock and
 * in-memory settings that SetUp points at the pseudo-terminal. A dial disables the dial button,
 * sends ATDT or ATDP with the trimmed number, and waits for "OK". The tests' timers fire during
 * that wait, so replies, hang-ups and guard ticks are injected while dial is still running. An
 * answer beeps, emits answered and asks the user to pick up. After OK it sends ATH0, emits
 * pickedUp, closes the port and restores the button and box. Further tests cover refused numbers,
 * the guard that abandons a dial after 20 seconds, ModemReply's search across pieces, tone or
 * pulse choice and the port dialog.
 */
#include "dialer/ModemDialer.h"
#include "dialer/ModemReply.h"

#include "Doubles.h"
#include "Printing.h"
#include "PseudoModem.h"
#include "ScriptedPrompter.h"
#include "platform/QtSerialPort.h"

#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <thread>

#include <malloc.h>

namespace ves {
namespace {

const QString InvalidNumber = QStringLiteral("Not a valid phone number, try again!");
const QString PortUnavailable =
    QStringLiteral("COMM Port is not available. Change the Communications Port to another port.");
const QString PickUp = QStringLiteral("Please pick up the phone and Click OK");
// Every dial that reached the modem, answered or abandoned, ends with this hang-up command.
const QByteArray HangUp("ATH0\r");

class ModemDialerTest : public ::testing::Test {
protected:
    // Port number under which SetUp registers the pseudo-terminal in settings; the dialer must
    // keep using it.
    static constexpr int ModemPort = 7;

    void SetUp() override
    {
        // Without a pseudo-terminal no test here can run, so SetUp stops the test.
        ASSERT_TRUE(modem.ready()) << "cannot make a pseudo-terminal";
        test::plugInModem(settings, modem, ModemPort);
    }

    void TearDown() override { prompter.verifyDone(); }

    void mapPort(int number, const QString& device)
    {
        // Settings map each port number to a device path; tests remap it to make the port missing
        // or to restore the pseudo-terminal.
        settings.setValue(settingkeys::Application, settingkeys::Ports, QString::number(number), device);
    }

    QString stored(const QString& key) const
    {
        return settings.value(settingkeys::Application, settingkeys::StartUp, key, QStringLiteral("<none>"));
    }

    // Runs `step` after `msecs`, while the dial waits for the modem.
    static void after(int msecs, std::function<void()> step) { QTimer::singleShot(msecs, std::move(step)); }

    static QStringList texts(const QSignalSpy& spy)
    {
        QStringList all;
        for (const QList<QVariant>& arguments : spy)
            all << arguments.at(0).toString();
        return all;
    }

    test::MemorySettings settings;
    test::ScriptedPrompter prompter;
    test::FakeClock clock;
    test::PseudoModem modem;
    // Members are built in declaration order, so settings, prompter, clock and modem exist before
    // the port and dialer that take them.
    QtSerialPort port{settings};
    std::unique_ptr<ModemDialer> dialer = std::make_unique<ModemDialer>(port, prompter, settings, clock);
};

TEST_F(ModemDialerTest, DialsWithExactlyTheModeCommandThenHangsUpAfterThePickUp)
{
    const struct {
        const char* setting;
        const char* prefix;
    } modes[] = {{"T", "ATDT"}, {"P", "ATDP"}, {"t", "ATDP"}}; // only "T" is tone
    for (const auto& mode : modes) {
        SCOPED_TRACE(mode.setting);
        settings.setValue(settingkeys::Application, settingkeys::StartUp, settingkeys::ToneOrPulse,
                          QString::fromLatin1(mode.setting));
        // The mode is reread from settings each round; a dialer does not see a changed setting
        // without this call.
        dialer->loadDialMode();
        QSignalSpy shown(dialer.get(), &ModemDialer::numberBoxShows);
        QSignalSpy enabled(dialer.get(), &ModemDialer::dialButtonEnabled);
        QSignalSpy answered(dialer.get(), &ModemDialer::answered);
        QSignalSpy pickedUp(dialer.get(), &ModemDialer::pickedUp);
        const int beepsBefore = prompter.beeps();

        // The answer comes in pieces, among other lines; "OK" is found in the collected reply.
        after(30, [&] { modem.answer("\r\nO"); });
        after(60, [&] { modem.answer("K\r\n"); });
        // The callback runs while the pick-up question is shown: by then one beep has sounded,
        // answered was emitted and the port is still open, but pickedUp waits for OK.
        prompter.expectMessage(PickUp, ApplicationTitle, Buttons::Ok, Icon::None, Answer::Ok, [&] {
            EXPECT_EQ(prompter.beeps(), beepsBefore + 1);
            EXPECT_EQ(answered.count(), 1); // the timer starts before the question
            EXPECT_EQ(pickedUp.count(), 0); // the log waits for the user's OK
            EXPECT_TRUE(port.isOpen());
        });
        // Surrounding spaces are trimmed for the command and for pickedUp, while the box is given
        // back its original text, spaces included.
        EXPECT_EQ(dialer->dial(QStringLiteral("  (555) 123-4567 ")), ModemDialer::Outcome::Dialed);

        const QByteArray dial = QByteArray(mode.prefix) + "(555) 123-4567;\r";
        EXPECT_EQ(modem.received(dial.size() + HangUp.size()), dial + HangUp);
        EXPECT_EQ(texts(pickedUp), QStringList{"(555) 123-4567"});
        // During the dial the box shows "Dialing: " plus the trimmed number, then the text as it
        // was passed in.
        EXPECT_EQ(texts(shown), (QStringList{"Dialing: (555) 123-4567", "  (555) 123-4567 "}));
        ASSERT_EQ(enabled.count(), 2);
        EXPECT_FALSE(enabled.at(0).at(0).toBool());
        EXPECT_TRUE(enabled.at(1).at(0).toBool());
        EXPECT_FALSE(port.isOpen());
        EXPECT_FALSE(dialer->dialActive());
        EXPECT_EQ(port.portNumber(), ModemPort);
    }
}

// An empty box and a blank one get different messages and titles. Letters, commas, star, hash, tab
// and the box's own "Dialing: " text are all invalid, while digits, spaces, parentheses and
// hyphens pass.
TEST_F(ModemDialerTest, RefusesMissingAndInvalidNumbersWithoutTouchingThePort)
{
    const struct {
        const char* box;
        QString message;
        QString title;
        ModemDialer::Outcome outcome;
    } cases[] = {
        {"", QStringLiteral("No number selected or entered in the 'Number to Dial' box"), QStringLiteral("No Number!"),
         ModemDialer::Outcome::NoNumber},
        {"    ", QStringLiteral("No phone number, try again!"), ApplicationTitle, ModemDialer::Outcome::NoNumber},
        {"555-1234a", InvalidNumber, ApplicationTitle, ModemDialer::Outcome::InvalidNumber},
        {"555,1234", InvalidNumber, ApplicationTitle, ModemDialer::Outcome::InvalidNumber},
        {"*67 5551234", InvalidNumber, ApplicationTitle, ModemDialer::Outcome::InvalidNumber},
        {"5551234#", InvalidNumber, ApplicationTitle, ModemDialer::Outcome::InvalidNumber},
        {"555\t1234", InvalidNumber, ApplicationTitle, ModemDialer::Outcome::InvalidNumber},
        {"Dialing: 555", InvalidNumber, ApplicationTitle, ModemDialer::Outcome::InvalidNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        QSignalSpy shown(dialer.get(), &ModemDialer::numberBoxShows);
        QSignalSpy enabled(dialer.get(), &ModemDialer::dialButtonEnabled);
        prompter.expectMessage(c.message, c.title);
        EXPECT_EQ(dialer->dial(QString::fromLatin1(c.box)), c.outcome);
        EXPECT_EQ(shown.count(), 0);   // the box keeps its text
        EXPECT_EQ(enabled.count(), 2); // disabled, then enabled again
        EXPECT_FALSE(port.isOpen());
    }
    prompter.expectMessage(QStringLiteral("No phone number, try again!"));
    // dialB refuses a blank number with the same message.
    EXPECT_EQ(dialer->dialB(QStringLiteral(" ")), ModemDialer::Outcome::NoNumber);
    EXPECT_EQ(modem.received(0), QByteArray());
}

// A refused dial leaves dialActive set. The guard clears it only once more than 20 seconds have
// passed: at 20 nothing happens, at 21 it clears and re-enables the button once.
TEST_F(ModemDialerTest, GuardAfterAStoppedDialOnlyEnablesTheDialButton)
{
    prompter.expectMessage(InvalidNumber);
    dialer->dial(QStringLiteral("555-CALL"));
    EXPECT_TRUE(dialer->dialActive()); // until the guard clears it
    QSignalSpy enabled(dialer.get(), &ModemDialer::dialButtonEnabled);

    clock.advanceSeconds(20);
    dialer->guardTick(clock.now());
    EXPECT_TRUE(dialer->dialActive());
    EXPECT_EQ(enabled.count(), 0);

    clock.advanceSeconds(1);
    dialer->guardTick(clock.now());
    EXPECT_FALSE(dialer->dialActive());
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(modem.received(0), QByteArray());
}

// The wait looks only for upper-case "OK", so "ok" and other replies such as "NO DIALTONE" keep it
// waiting until hangUp abandons it. ATH0 is still sent and the box restored.
TEST_F(ModemDialerTest, LowerCaseOkDoesNotEndTheWaitAndHangUpAbandonsTheDial)
{
    QSignalSpy answered(dialer.get(), &ModemDialer::answered);
    QSignalSpy shown(dialer.get(), &ModemDialer::numberBoxShows);
    after(20, [&] { modem.answer("ok\r\nNO DIALTONE\r\n"); });
    after(200, [&] {
        EXPECT_TRUE(dialer->isWaiting());
        dialer->hangUp();
    });
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::Abandoned);

    EXPECT_EQ(modem.received(15), QByteArray("ATDT555-1234;\r") + HangUp);
    EXPECT_EQ(answered.count(), 0); // no timer, no pick-up question, no log
    EXPECT_EQ(prompter.beeps(), 0);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(dialer->dialActive());
    EXPECT_FALSE(dialer->isWaiting());
    EXPECT_EQ(texts(shown).last(), QStringLiteral("555-1234"));
}

TEST(ModemReplyTest, FindsTheAnswerAcrossPiecesAndKeepsNoMoreThanCanStillBeginIt)
{
    const struct {
        const char* name;
        std::vector<QByteArray> pieces;
        bool answered;
    } cases[] = {
        {"whole", {"\r\nOK\r\n"}, true},
        {"split", {"\r\nO", "K\r\n"}, true},
        {"split after a long reply", {QByteArray(100000, 'x') + "O", "K"}, true},
        {"one byte a piece", {"O", "O", "K"}, true},
        {"lower case", {"ok", "Ok", "oK"}, false},
        {"apart", {"O", "\r", "K"}, false},
        {"reversed", {"K", "O"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModemReply reply("OK");
        bool answered = false;
        for (const QByteArray& piece : c.pieces) {
            answered = reply.take(piece);
            if (answered)
                break;
            EXPECT_LE(reply.keptBytes(), 1);
        }
        EXPECT_EQ(answered, c.answered);
    }
}

// A reader that kept the whole reply would hold about 8 MiB when the answer is found. The check
// allows less than half of that on the heap as glibc reports it.
TEST_F(ModemDialerTest, AModemThatFloodsThePortCostsNoMemoryForItsReply)
{
    // Megabytes of noise, the first half of the answer at their very end, then the rest.
    constexpr qsizetype Noise = 8 * 1024 * 1024;
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // uordblks counts bytes in use in ordinary heap blocks, and hblkhd those in separately
        // mapped blocks, so large buffers are included.
        return qint64(heap.uordblks + heap.hblkhd); // small blocks and mapped ones
    };
    const qint64 heapBefore = heapInUse();
    qint64 heapAtAnswer = 0;
    bool answered = false;
    QObject::connect(dialer.get(), &ModemDialer::answered, [&] {
        answered = true;
        heapAtAnswer = heapInUse();
    });
    // A separate thread writes the flood so the dial's wait can read it at the same time. The
    // noise buffer is freed before "K" is sent, so the sender's own copy does not count at answer
    // time.
    std::thread flood([this] {
        {
            const QByteArray noise = QByteArray(Noise, 'x') + 'O';
            EXPECT_TRUE(modem.sendAll(noise, 20000));
        } // freed before the answer ends
        EXPECT_TRUE(modem.sendAll("K\r\n", 2000));
    });
    prompter.expectMessage(PickUp);
    const ModemDialer::Outcome outcome = dialer->dial(QStringLiteral("555-1234"));
    flood.join();

    EXPECT_EQ(outcome, ModemDialer::Outcome::Dialed);
    ASSERT_TRUE(answered);
    // The noise is read and dropped as it comes: when the answer is taken, no copy of it is held.
    // (An allocator of its own, as AddressSanitizer's, gives glibc no figures to read: 0.)
    if (heapBefore > 0) {
        EXPECT_LT(heapAtAnswer - heapBefore, Noise / 2);
    }
}

// Each 5 ms timer tick advances the fake clock one second and calls the guard. The dial must still
// be open at 20 seconds and abandoned at 21, so dial returns right after tick 21, without a beep.
TEST_F(ModemDialerTest, GuardAbandonsADialNotAnsweredAfterTwentySecondBoundaries)
{
    int ticks = 0;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        clock.advanceSeconds(1);
        dialer->guardTick(clock.now());
        if (ticks == 20) {
            EXPECT_TRUE(port.isOpen() && dialer->dialActive()) << "abandoned at 20 seconds";
        }
        if (ticks == 21) {
            EXPECT_FALSE(port.isOpen() || dialer->dialActive()) << "still waiting after 21 seconds";
        }
    });
    tick.start();
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::Abandoned);
    tick.stop();

    EXPECT_EQ(ticks, 21);
    EXPECT_EQ(modem.received(15), QByteArray("ATDT555-1234;\r") + HangUp);
    EXPECT_EQ(prompter.beeps(), 0);
}

// A guard tick 21 seconds in, while the pick-up question is open, hangs up and closes the port.
// After OK the call is still logged, and no second ATH0 is sent.
TEST_F(ModemDialerTest, GuardDuringThePickUpQuestionHangsUpAndTheCallIsStillLogged)
{
    QSignalSpy pickedUp(dialer.get(), &ModemDialer::pickedUp);
    after(20, [&] { modem.answer("OK\r\n"); });
    prompter.expectMessage(PickUp, ApplicationTitle, Buttons::Ok, Icon::None, Answer::Ok, [&] {
        clock.advanceSeconds(21);
        dialer->guardTick(clock.now());
        EXPECT_FALSE(port.isOpen());
    });
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::Dialed);
    EXPECT_EQ(pickedUp.count(), 1);
    EXPECT_EQ(modem.received(15), QByteArray("ATDT555-1234;\r") + HangUp); // one hang-up only
}

// hangUp while idle only re-enables the button and writes nothing; the next dial must run as
// usual.
TEST_F(ModemDialerTest, HangUpWhileIdleLeavesNothingBehindForTheNextDial)
{
    QSignalSpy enabled(dialer.get(), &ModemDialer::dialButtonEnabled);
    dialer->hangUp();
    EXPECT_EQ(enabled.count(), 1);
    EXPECT_EQ(modem.received(0), QByteArray()); // the port was closed: nothing to hang up

    after(50, [&] { modem.answer("OK\r\n"); });
    prompter.expectMessage(PickUp);
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::Dialed);
    EXPECT_EQ(modem.received(15), QByteArray("ATDT555-1234;\r") + HangUp);
}

TEST_F(ModemDialerTest, ASecondDialWhileOneWaitsIsRefusedAndTheFirstGoesOn)
{
    // Prompts are expected in this order: the two nested refusals during the wait, then the first
    // dial's pick-up question.
    prompter.expectMessage(InvalidNumber).expectMessage(PortUnavailable).expectMessage(PickUp);
    after(20, [&] {
        // The number box shows "Dialing: ..." during a dial: the usual second click.
        EXPECT_EQ(dialer->dial(QStringLiteral("Dialing: 555-1234")), ModemDialer::Outcome::InvalidNumber);
        // A number typed over it: the port is held by the first dial.
        EXPECT_EQ(dialer->dial(QStringLiteral("555-9999")), ModemDialer::Outcome::PortUnavailable);
        EXPECT_TRUE(dialer->isWaiting());
        modem.answer("OK\r\n");
    });
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::Dialed);
    EXPECT_EQ(modem.received(15), QByteArray("ATDT555-1234;\r") + HangUp);
}

// An unmapped device path gives PortUnavailable and leaves dialActive for the guard. A modem
// unplugged during the wait also gives PortUnavailable, with the port closed and the wait ended.
TEST_F(ModemDialerTest, MissingOrVanishedPortGivesTheMessageAndTheDialerGoesOn)
{
    mapPort(ModemPort, QStringLiteral("/nonexistent/vesmarin-modem"));
    prompter.expectMessage(PortUnavailable);
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::PortUnavailable);
    EXPECT_TRUE(dialer->dialActive()); // the guard clears it later

    mapPort(ModemPort, modem.slavePath());
    after(30, [&] { modem.unplug(); });
    prompter.expectMessage(PortUnavailable);
    EXPECT_EQ(dialer->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::PortUnavailable);
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(dialer->isWaiting());
}

// A stored CommPort of 0 is refused, so the port keeps 7. "1" is a valid number, and an "OK"
// without a line ending already counts as the answer.
TEST_F(ModemDialerTest, ARefusedPortNumberInTheSettingsKeepsThePreviousOne)
{
    settings.setValue(settingkeys::Application, settingkeys::StartUp, settingkeys::CommPort, QStringLiteral("0"));
    port.setPortNumber(ModemPort);
    after(30, [&] { modem.answer("OK"); });
    prompter.expectMessage(PickUp);
    EXPECT_EQ(dialer->dial(QStringLiteral("1")), ModemDialer::Outcome::Dialed);
    EXPECT_EQ(port.portNumber(), ModemPort);
}

TEST_F(ModemDialerTest, DialerGoneDuringTheWaitLeavesTheModemOnHook)
{
    after(30, [&] { dialer.reset(); });
    // The pointer is taken first because the timer empties the unique_ptr while dial is still
    // running. The modem must still get ATH0, with the port closed.
    ModemDialer* waiting = dialer.get();
    EXPECT_EQ(waiting->dial(QStringLiteral("555-1234")), ModemDialer::Outcome::Abandoned);
    EXPECT_EQ(modem.received(15), QByteArray("ATDT555-1234;\r") + HangUp);
    EXPECT_FALSE(port.isOpen());
}

// Choosing the mode already set only shows a message and returns false. Cancel stores nothing, and
// OK stores "P" or "T", which a new dialer on the same settings loads.
TEST_F(ModemDialerTest, ToneAndPulseAreConfirmedAndStored)
{
    dialer->loadDialMode(); // nothing stored: tone
    EXPECT_EQ(dialer->dialMode(), DialMode::Tone);

    prompter.expectMessage(QStringLiteral("This program is already set for Tone Dialing!"));
    EXPECT_FALSE(dialer->chooseDialMode(DialMode::Tone));
    prompter.expectMessage(QStringLiteral("Do you wish to set your Modem for Pulse Dialing?"), ApplicationTitle,
                           Buttons::OkCancel, Icon::None, Answer::Cancel);
    EXPECT_FALSE(dialer->chooseDialMode(DialMode::Pulse));
    EXPECT_EQ(stored(settingkeys::ToneOrPulse), QStringLiteral("<none>"));

    prompter.expectMessage(QStringLiteral("Do you wish to set your Modem for Pulse Dialing?"), ApplicationTitle,
                           Buttons::OkCancel);
    EXPECT_TRUE(dialer->chooseDialMode(DialMode::Pulse));
    EXPECT_EQ(stored(settingkeys::ToneOrPulse), QStringLiteral("P"));
    prompter.expectMessage(QStringLiteral("This program is already set for Pulse Dialing!"));
    EXPECT_FALSE(dialer->chooseDialMode(DialMode::Pulse));

    // The next start finds pulse.
    ModemDialer restarted(port, prompter, settings, clock);
    restarted.loadDialMode();
    EXPECT_EQ(restarted.dialMode(), DialMode::Pulse);

    prompter.expectMessage(QStringLiteral("Do you wish to set your Modem for Tone Dialing?"), ApplicationTitle,
                           Buttons::OkCancel);
    EXPECT_TRUE(dialer->chooseDialMode(DialMode::Tone));
    EXPECT_EQ(stored(settingkeys::ToneOrPulse), QStringLiteral("T"));
}

TEST_F(ModemDialerTest, PortDialogSetsAndStoresAWholePortNumber)
{
    const QString prompt =
        QStringLiteral("The present communication port is 1   Enter the new/correct port number to which your modem is "
                       "attached (an integer, usually from 1 to 4).");
    const struct {
        const char* answer;
        PortDialogOutcome outcome;
        int port;
        const char* stored;
    } cases[] = {
        {"3", PortDialogOutcome::Updated, 3, "3"},         {"2.7", PortDialogOutcome::Updated, 2, "2"},
        {"", PortDialogOutcome::Unchanged, 1, "<none>"},   {"abc", PortDialogOutcome::Invalid, 1, "<none>"},
        {"0", PortDialogOutcome::Invalid, 1, "<none>"},    {"-2", PortDialogOutcome::Invalid, 1, "<none>"},
        {"1e99", PortDialogOutcome::Invalid, 1, "<none>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // Fresh settings and an unopened port for each case keep one answer's result out of the
        // next case.
        test::MemorySettings fresh;
        QtSerialPort unopened(fresh);
        prompter.expectInput(prompt, QStringLiteral("Set Comm Port"), QStringLiteral("1"),
                             QString::fromLatin1(c.answer));
        if (c.outcome == PortDialogOutcome::Updated)
            prompter.expectMessage(QStringLiteral("Comm Port Setting Updated"), QStringLiteral("Port Updated"));
        if (c.outcome == PortDialogOutcome::Invalid)
            prompter.expectMessage(QStringLiteral("Invalid number Port not changed"),
                                   QStringLiteral("Bad Port Number"));
        EXPECT_EQ(changePortSetting(unopened, fresh, prompter), c.outcome);
        EXPECT_EQ(unopened.portNumber(), c.port);
        EXPECT_EQ(fresh.value(settingkeys::Application, settingkeys::StartUp, settingkeys::CommPort,
                              QStringLiteral("<none>")),
                  QString::fromLatin1(c.stored));
    }
}

} // namespace
} // namespace ves
