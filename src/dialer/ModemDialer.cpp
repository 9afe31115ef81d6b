/*
 * Drives a modem on a serial port for one voice dial at a time, and holds the port-number and
 * tone/pulse dialogs. dial() arms the guard and checks the number, dialChecked() shows "Dialing: "
 * in the box, and dialModem() opens the port, writes the dial command shaped by the dialing rules,
 * then alternates window events with short waits on the port until "OK" arrives, a hang-up or the
 * program's end is seen, or the port vanishes. hangUp(), guardTick() and endAtOnce() run from
 * those events and only set the shared flags that the loop reads on its next pass. A shared alive
 * flag, copied before any step that runs events, lets a dial stop touching members once the dialer
 * has been destroyed.
 */
#include "dialer/ModemDialer.h"
#include "platform/TranslatedText.h"

#include "dialer/DialingRules.h"
#include "dialer/ModemReply.h"
#include "dialer/NumberToDial.h"

#include "platform/Clock.h"
#include "platform/DateText.h"
#include "platform/Numbers.h"
#include "platform/Prompter.h"
#include "platform/SerialPort.h"
#include "platform/Settings.h"
#include "shell/widgets/Entries.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

namespace ves {

namespace {

const TranslatedText PortUnavailableMessage = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin", "COMM Port is not available. Change the Communications Port to another port."));
const TranslatedText PickUpMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Please pick up the phone and Click OK"));
const TranslatedText DialingPrefix = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Dialing: "));

const TranslatedText SetPortTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Set Comm Port"));
const TranslatedText PortUpdatedMessage = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Comm Port Setting Updated"));
const TranslatedText PortUpdatedTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Port Updated"));
const TranslatedText BadPortMessage = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid number Port not changed"));
const TranslatedText BadPortTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Bad Port Number"));

const QString ToneSetting = QStringLiteral("T");
const QString PulseSetting = QStringLiteral("P");

// A dial not answered within this many second boundaries of its click is abandoned.
constexpr qint64 GuardSeconds = 20;
// How long the wait for the modem rests on the port between two passes over the window's events.
constexpr int WaitSliceMsecs = 10;

const QByteArray ModemAnswer = QByteArrayLiteral("OK");

QString portPrompt(int current)
{
    return QCoreApplication::translate("Vesmarin", "The present communication port is ") + QString::number(current)
        + QCoreApplication::translate("Vesmarin", "   Enter the new/correct port number to which your modem is ")
        + QCoreApplication::translate("Vesmarin", "attached (an integer, usually from 1 to 4).");
}

QString modeName(DialMode mode)
{
    return mode == DialMode::Tone ? QCoreApplication::translate("Vesmarin", "Tone")
                                  : QCoreApplication::translate("Vesmarin", "Pulse");
}

} // namespace

QByteArray dialCommand(DialMode mode, const QString& number)
{
    // "T" selects tone dialing and "P" pulse dialing.
    QByteArray command = mode == DialMode::Tone ? QByteArrayLiteral("ATDT") : QByteArrayLiteral("ATDP");
    command += number.toLatin1(); // digits, blanks, "-", "(" and ")" only: one byte each
    // The trailing ";" asks the modem to go back to command mode after dialing, so it replies "OK"
    // instead of waiting for a data carrier; CR ends the command.
    command += ";\r";
    return command;
}

QByteArray hangUpCommand()
{
    return QByteArrayLiteral("ATH0\r");
}

PortDialogOutcome changePortSetting(SerialPort& port, Settings& settings, Prompter& prompter)
{
    const int current = port.portNumber();
    const QString answer = prompter.input(portPrompt(current), SetPortTitle, QString::number(current));
    // An empty answer leaves both the port and the settings untouched.
    if (answer.isEmpty())
        return PortDialogOutcome::Unchanged;

    const std::optional<double> value = numbers::readNumber(answer);
    // The number is floored, so "3.7" gives port 3. An unreadable answer gives 0, and "0.5" floors
    // to 0; both fail the lower bound. The upper bound keeps the cast to int in range.
    const double whole = value ? std::floor(*value) : 0.0;
    const bool fits = value && whole >= 1.0 && whole <= std::numeric_limits<int>::max();
    // A number no port can have, or any number while a dial holds the port, is refused as well.
    if (!fits || !port.setPortNumber(static_cast<int>(whole))) {
        prompter.message(BadPortMessage, BadPortTitle);
        return PortDialogOutcome::Invalid;
    }
    prompter.message(PortUpdatedMessage, PortUpdatedTitle);
    // The number stored is the one read back from the port, which is the number it accepted.
    settings.setValue(settingkeys::Application, settingkeys::StartUp, settingkeys::CommPort,
                      QString::number(port.portNumber()));
    return PortDialogOutcome::Updated;
}

ModemDialer::Outcome ModemDialer::outcomeOf(NumberToDial::Check failed)
{
    // Every failed check other than InvalidNumber counts as NoNumber.
    return failed == NumberToDial::Check::InvalidNumber ? Outcome::InvalidNumber : Outcome::NoNumber;
}

ModemDialer::ModemDialer(SerialPort& port, Prompter& prompter, Settings& settings, Clock& clock)
    : m_port(port)
    , m_prompter(prompter)
    , m_settings(settings)
    , m_clock(clock)
{}

ModemDialer::~ModemDialer()
{
    *m_alive = false;
    // A window closed in the middle of a dial leaves no modem off-hook.
    if (m_inProgress)
        hangUpPort();
}

void ModemDialer::loadDialMode()
{
    const QString stored = m_settings.value(settingkeys::Application, settingkeys::StartUp, settingkeys::ToneOrPulse,
                                            settingkeys::ToneOrPulseDefault);
    // Only an exact "T" means tone; any other stored value means pulse.
    m_mode = stored == ToneSetting ? DialMode::Tone : DialMode::Pulse;
}

bool ModemDialer::chooseDialMode(DialMode mode)
{
    const QString name = modeName(mode);
    // Choosing the mode already in use only tells the user; nothing is stored.
    if (m_mode == mode) {
        m_prompter.message(
            QCoreApplication::translate("Vesmarin", "This program is already set for %1 Dialing!").arg(name));
        return false;
    }
    const Answer answer = m_prompter.message(
        QCoreApplication::translate("Vesmarin", "Do you wish to set your Modem for %1 Dialing?").arg(name), {},
        Buttons::OkCancel);
    // Any answer but OK leaves both the stored and the current mode unchanged.
    if (answer != Answer::Ok)
        return false;
    m_settings.setValue(settingkeys::Application, settingkeys::StartUp, settingkeys::ToneOrPulse,
                        mode == DialMode::Tone ? ToneSetting : PulseSetting);
    m_mode = mode;
    return true;
}

ModemDialer::Outcome ModemDialer::dial(const QString& numberBoxText)
{
    // This copy keeps the flag readable after the destructor has set it to false, so *alive is
    // still valid after events run.
    const std::shared_ptr<bool> alive = m_alive;
    emit dialButtonEnabled(false);
    // The port number is read again for each dial, so a changed setting takes effect on the next
    // Dial.
    takePortNumberFromSettings();
    m_dialActive = true;
    // The guard's start time; guardTick measures the 20-second limit from here.
    m_dialStart = m_clock.now();

    const NumberToDial checked = checkNumberToDial(numberBoxText, m_prompter);
    const Outcome outcome = checked.check == NumberToDial::Check::Accepted ? dialChecked(numberBoxText, checked.number)
                                                                           : outcomeOf(checked.check);

    // The button is re-enabled only when the dialer, and so the window, still exists.
    if (*alive)
        emit dialButtonEnabled(true);
    return outcome;
}

ModemDialer::Outcome ModemDialer::dialB(const QString& numberBoxText)
{
    const NumberToDial checked = checkNumberToDial(numberBoxText, m_prompter, EmptyBox::NoPhoneNumber);
    if (checked.check != NumberToDial::Check::Accepted)
        return outcomeOf(checked.check);
    return dialChecked(numberBoxText, checked.number);
}

ModemDialer::Outcome ModemDialer::dialChecked(const QString& numberBoxText, const QString& number)
{
    const std::shared_ptr<bool> alive = m_alive;
    // The box shows "Dialing: " and the checked number during the dial, then gets its earlier text
    // back, but only while the dialer is alive.
    emit numberBoxShows(DialingPrefix + number);
    const Outcome outcome = dialModem(number);
    if (*alive)
        emit numberBoxShows(numberBoxText);
    return outcome;
}

ModemDialer::Outcome ModemDialer::dialModem(const QString& number)
{
    // After endAtOnce no dial ever opens the port again.
    if (m_ended)
        return Outcome::Abandoned;
    // The port is ours until the dial in progress has ended; a second dial would find it in use.
    if (m_inProgress || !m_port.open()) {
        m_prompter.message(PortUnavailableMessage);
        return Outcome::PortUnavailable;
    }
    m_inProgress = true;
    // Stale bytes are dropped, so an earlier "OK" cannot end this wait.
    m_port.clearInput();
    // The rules shape only the bytes the modem dials; what is shown and logged stays as written.
    m_port.write(dialCommand(m_mode, DialingRules::fromSettings(m_settings).modemNumber(number)));

    const std::shared_ptr<bool> alive = m_alive;
    ModemReply reply(ModemAnswer);
    m_cancelDial = false;
    m_waiting = true;
    for (;;) {
        // Clicks, menu commands and the tick run here; they may call hangUp, guardTick or
        // endAtOnce, or destroy the window.
        QCoreApplication::processEvents();
        if (!*alive)
            return Outcome::Abandoned;
        if (m_ended) { // the port is closed already
            m_waiting = false;
            m_inProgress = false;
            return Outcome::Abandoned;
        }
        if (m_port.bytesWaiting() > 0 && reply.take(m_port.readAll()))
            break;
        // This test comes before the isOpen test because hangUp has already closed the port.
        // Without that order a user's hang-up would be reported as PortUnavailable instead of
        // Abandoned.
        if (m_cancelDial) {
            m_waiting = false;
            m_cancelDial = false;
            hangUpPort();
            m_inProgress = false;
            return Outcome::Abandoned;
        }
        if (!m_port.isOpen()) { // the device went away during the wait
            m_waiting = false;
            m_port.close();
            m_inProgress = false;
            m_prompter.message(PortUnavailableMessage);
            return Outcome::PortUnavailable;
        }
        // The loop rests for at most this slice on the port, so events are served at least every
        // few milliseconds.
        m_port.waitForInput(WaitSliceMsecs);
    }
    m_waiting = false;
    m_cancelDial = false;

    // Each signal and the modal message below may run events, so the alive flag is read again
    // after each of them.
    m_prompter.beep();
    emit answered(number);
    if (!*alive)
        return Outcome::Dialed;
    m_prompter.message(PickUpMessage);
    if (!*alive)
        return Outcome::Dialed;
    if (m_ended) { // no call is logged by a program that is ending
        m_inProgress = false;
        return Outcome::Abandoned;
    }
    emit pickedUp(number);
    if (!*alive)
        return Outcome::Dialed;
    // The modem is released once the call is logged; the conversation goes on through the handset.
    hangUpPort();
    m_inProgress = false;
    return Outcome::Dialed;
}

void ModemDialer::hangUp()
{
    // Only the flag is set for a waiting dial; the loop sees it on its next pass and returns
    // Abandoned.
    if (m_waiting)
        m_cancelDial = true;
    hangUpPort();
    emit dialButtonEnabled(true);
}

void ModemDialer::guardTick(const QDateTime& now)
{
    // Nothing happens unless Dial armed the guard. Once more than 20 second boundaries have passed
    // since the click, the full hang-up runs: it cancels a waiting dial and re-enables the button.
    if (!m_dialActive || datetext::secondBoundaries(m_dialStart, now) <= GuardSeconds)
        return;
    // The guard is disarmed first, so it fires only once per dial.
    m_dialActive = false;
    hangUp();
}

void ModemDialer::endAtOnce()
{
    // m_ended is never cleared, so this dialer stays idle for good; the dial is cancelled only if
    // one is waiting.
    m_ended = true;
    m_cancelDial = m_waiting;
    m_dialActive = false;
    hangUpPort();
}

void ModemDialer::hangUpPort()
{
    // With the port closed this does nothing, so repeated hang-ups send the command only once.
    if (!m_port.isOpen())
        return;
    m_port.write(hangUpCommand());
    m_port.close();
    // Any hang-up also disarms the guard.
    m_dialActive = false;
}

void ModemDialer::takePortNumberFromSettings()
{
    const QString stored = m_settings.value(settingkeys::Application, settingkeys::StartUp, settingkeys::CommPort,
                                            settingkeys::CommPortDefault);
    bool ok = false;
    const int number = stored.trimmed().toInt(&ok);
    // A stored text that is not a whole number leaves the port number unchanged as well.
    if (ok)
        m_port.setPortNumber(number); // a refused number leaves the previous one
}

} // namespace ves
