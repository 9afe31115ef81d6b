#pragma once

#include <QObject>
#include <QString>

namespace ves {

class PhoneHandover;
class Prompter;
class Settings;

// Dials without a modem: hands the number, as an RFC 3966 tel: link built by the dialing rules,
// to the desktop's phone program (a paired mobile phone, a softphone, a call application).
// The call is then the phone program's; the dialer only times and logs it.
class PhoneProgramDial : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        HandedOver,      // a program of the desktop took the link
        NoNumber,        // the number box was empty or held only blanks
        InvalidNumber,   // a character other than a digit, blank, "-", "(" or ")"
        NoPhoneProgram,  // no program handles tel: links (or it could not be started)
    };

    PhoneProgramDial(PhoneHandover& handover, Prompter& prompter, const Settings& settings);

    // The Dial command with "Phone Program" chosen. The dialing rules are read from the settings
    // at every dial. When no program takes the link, a message says so and how to set one up;
    // nothing else happens.
    Outcome dial(const QString& numberBoxText);

signals:
    // The phone program took the call to `number` (the number box's text trimmed, as it is to
    // be logged): the window starts the call timer and logs the call, as after a modem's "OK".
    void handedOver(const QString& number);

private:
    PhoneHandover& m_handover;
    Prompter& m_prompter;
    const Settings& m_settings;
};

} // namespace ves
