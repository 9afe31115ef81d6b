#pragma once

#include <QObject>
#include <QString>

#include <memory>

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
        HandedOver,     // a program of the desktop took the link
        NoNumber,       // the number box was empty or held only blanks
        InvalidNumber,  // a character other than a digit, blank, "-", "(" or ")", or no digit at all
        NoPhoneProgram, // no program handles tel: links (or it could not be started)
        Busy,           // a handover was still under way: this dial did nothing
    };

    PhoneProgramDial(PhoneHandover& handover, Prompter& prompter, const Settings& settings);
    ~PhoneProgramDial() override;

    // The Dial command with "Phone Program" chosen. The dialing rules are read from the settings
    // at every dial. When no program takes the link, a message says so and how to set one up;
    // nothing else happens. While the desktop answers, the Dial button is disabled and a second
    // dial (a second click, the menu item) does nothing.
    Outcome dial(const QString& numberBoxText);

signals:
    // The Dial button is disabled from the start of a handover to its end.
    void dialButtonEnabled(bool enabled);
    // The phone program took the call to `number` (the number box's text trimmed, as it is to
    // be logged): the window starts the call timer and logs the call, as after a modem's "OK".
    void handedOver(const QString& number);

private:
    PhoneHandover& m_handover;
    Prompter& m_prompter;
    const Settings& m_settings;
    bool m_handingOver = false;
    // Lets a dial whose handover let events run find out that the window (and this dial) is gone.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace ves
