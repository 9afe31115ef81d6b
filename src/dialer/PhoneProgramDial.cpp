/*
 * Dials a number by handing a tel link to whatever program the system has for phone links. dial
 * checks the box's text, builds the link from the dialing rules in the settings, disables the dial
 * button while the handover runs and sends the dialed number out once it is taken. m_handingOver
 * turns away a second dial during a handover, and the shared alive flag lets dial tell, after
 * handOver returns, whether the object was destroyed meanwhile, so that it then touches no member.
 */
#include "dialer/PhoneProgramDial.h"
#include "platform/TranslatedText.h"

#include "dialer/DialingRules.h"
#include "dialer/NumberToDial.h"
#include "platform/PhoneHandover.h"
#include "platform/Prompter.h"

namespace ves {

namespace {

const TranslatedText NoPhoneProgramTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Phone Program"));
const TranslatedText NoPhoneProgramMessage = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
                      "No program on this computer handles phone links (tel:), so the number was not dialed.\r\n"
                      "\r\n"
                      "To set one up, install a phone or call application (for a mobile phone paired with this "
                      "computer, a softphone, or a desk phone's program) and choose it in your desktop's settings "
                      "as the default application for phone calls. Or, in a terminal:\r\n"
                      "xdg-mime default <the program>.desktop x-scheme-handler/tel\r\n"
                      "\r\n"
                      "To dial through a modem instead, choose Configure > How to Dial > Modem."));

} // namespace

PhoneProgramDial::PhoneProgramDial(PhoneHandover& handover, Prompter& prompter, const Settings& settings)
    : m_handover(handover)
    , m_prompter(prompter)
    , m_settings(settings)
{}

PhoneProgramDial::~PhoneProgramDial()
{
    *m_alive = false;
}

PhoneProgramDial::Outcome PhoneProgramDial::dial(const QString& numberBoxText)
{
    // A dial made while a handover is under way is refused before the number is checked, so no
    // message is shown for it.
    if (m_handingOver)
        return Outcome::Busy;
    const NumberToDial checked = checkNumberToDial(numberBoxText, m_prompter);
    if (checked.check == NumberToDial::Check::NoNumber)
        return Outcome::NoNumber;
    if (checked.check == NumberToDial::Check::InvalidNumber)
        return Outcome::InvalidNumber;
    // The link is built from the trimmed number, not from the box's text as typed.
    const QUrl link = DialingRules::fromSettings(m_settings).telLink(checked.number);

    // A local copy of the pointer keeps the flag alive even if this object is destroyed during
    // handOver.
    const std::shared_ptr<bool> alive = m_alive;
    m_handingOver = true;
    emit dialButtonEnabled(false);
    const bool taken = m_handover.handOver(link);
    // When the object is gone, its outcome is still returned, but no member is reset and no signal
    // is emitted.
    if (!*alive)
        return taken ? Outcome::HandedOver : Outcome::NoPhoneProgram;
    m_handingOver = false;
    emit dialButtonEnabled(true);

    // A link no program took is reported with the message on setting up a phone program or dialing
    // by modem instead.
    if (!taken) {
        m_prompter.message(NoPhoneProgramMessage, NoPhoneProgramTitle);
        return Outcome::NoPhoneProgram;
    }
    // The trimmed number is what goes out with the signal.
    emit handedOver(checked.number);
    return Outcome::HandedOver;
}

} // namespace ves
