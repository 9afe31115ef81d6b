#pragma once

#include <QString>

namespace ves::test {

// What the dialer says when no program of the desktop handles tel: links, as the user reads it.
inline const QString NoPhoneProgramTitle = QStringLiteral("No Phone Program");
inline const QString NoPhoneProgramText =
    QStringLiteral("No program on this computer handles phone links (tel:), so the number was not dialed.\r\n"
                   "\r\n"
                   "To set one up, install a phone or call application (for a mobile phone paired with this "
                   "computer, a softphone, or a desk phone's program) and choose it in your desktop's settings "
                   "as the default application for phone calls. Or, in a terminal:\r\n"
                   "xdg-mime default <the program>.desktop x-scheme-handler/tel\r\n"
                   "\r\n"
                   "To dial through a modem instead, choose Configure > How to Dial > Modem.");

} // namespace ves::test
