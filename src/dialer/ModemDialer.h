#pragma once

#include "dialer/NumberToDial.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

namespace ves {

class Clock;
class Prompter;
class SerialPort;
class Settings;

// DialMode: tone ("T" in the settings) or pulse (any other value).
enum class DialMode { Tone, Pulse };

// The modem commands; nothing else is ever written to the port.
QByteArray dialCommand(DialMode mode, const QString& number); // "ATDT"/"ATDP", number, ";", CR
QByteArray hangUpCommand();                                   // "ATH0", CR

// The port number dialog of the Configure menu, on the port object and the settings store.
enum class PortDialogOutcome { Unchanged, Updated, Invalid };
PortDialogOutcome changePortSetting(SerialPort& port, Settings& settings, Prompter& prompter);

// Dials voice calls through an "AT" modem on the serial port, then leaves the call to the
// handset. One dial at a time:
//
//   Idle --dial(), number accepted, port opened--> Waiting for "OK"
//   Waiting --"OK" read--> Pick-up (answered(), the pick-up message, pickedUp()) --> hang up, Idle
//   Waiting --hangUp() or the 20-second guard--> hang up, Idle
//   any state --endAtOnce()--> hang up, Idle for good: nothing more is said or logged
//
// While waiting, pending window events run (clicks, menus, timer ticks) and between them the
// dialer rests on the port for a few milliseconds.
class ModemDialer : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        Dialed,          // the modem answered "OK" and the call was handed to the handset
        NoNumber,        // the number box was empty or held only blanks
        InvalidNumber,   // a character other than a digit, blank, "-", "(" or ")"
        PortUnavailable, // the port could not be opened, or vanished during the wait
        Abandoned,       // hang-up or the guard before "OK"
    };

    ModemDialer(SerialPort& port, Prompter& prompter, Settings& settings, Clock& clock);
    ~ModemDialer() override;
    ModemDialer(const ModemDialer&) = delete;
    ModemDialer& operator=(const ModemDialer&) = delete;

    // DialMode, read from the settings store at every load of the window.
    void loadDialMode();
    DialMode dialMode() const { return m_mode; }
    // The Tone and Pulse commands: confirm, store and take the mode. True when it changed.
    bool chooseDialMode(DialMode mode);

    // The Dial command on the number box's text: takes the port number from the settings,
    // starts the guard, checks the number and dials it. Returns when the dial has ended.
    // While another dial is in progress, a dial that passes the checks is refused with the
    // port message: the port is held by the first one.
    Outcome dial(const QString& numberBoxText);
    // DialB: the checks and the dial, without the port number and the guard.
    Outcome dialB(const QString& numberBoxText);

    // The hang-up routine: abandons a waiting dial, hangs the modem up if the port is open.
    void hangUp();
    // The 20-second guard; the window's one-second tick runs it first.
    void guardTick(const QDateTime& now);
    // The program ends: a dial in progress stops waiting at once, the modem is hung up and the
    // port closed, and the dial ends without a message, an answer or a pick-up. Nothing is
    // sent to the modem afterwards.
    void endAtOnce();

    bool dialActive() const { return m_dialActive; }
    bool isWaiting() const { return m_waiting; }

signals:
    // The Dial button: disabled while a dial runs, enabled when it ends or on a hang-up.
    void dialButtonEnabled(bool enabled);
    // The number box shows this text: "Dialing: " and the number during a dial, then the
    // text it had before.
    void numberBoxShows(const QString& text);
    // The modem answered "OK": the window starts the call timer (before the pick-up message).
    void answered(const QString& number);
    // The user clicked OK on the pick-up message: the window logs the call.
    void pickedUp(const QString& number);

private:
    // The outcome of a number that failed its checks.
    static Outcome outcomeOf(NumberToDial::Check failed);
    // Dials a checked number: the number box shows "Dialing: " and the number meanwhile.
    Outcome dialChecked(const QString& numberBoxText, const QString& number);
    Outcome dialModem(const QString& number);
    // Writes the hang-up command and closes the port, when it is open.
    void hangUpPort();
    void takePortNumberFromSettings();

    SerialPort& m_port;
    Prompter& m_prompter;
    Settings& m_settings;
    Clock& m_clock;
    DialMode m_mode = DialMode::Tone;
    bool m_dialActive = false; // the guard is armed: by Dial, until it fires or the port hangs up
    QDateTime m_dialStart;     // when Dial armed the guard
    bool m_cancelDial = false; // a hang-up asked the waiting dial to give up
    bool m_waiting = false;
    bool m_inProgress = false; // from the port's opening to the end of the dial
    bool m_ended = false;      // the program is ending
    // Lets a dial that let events run find out that the window (and this dialer) is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ves
