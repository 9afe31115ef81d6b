#pragma once

#include <QString>
#include <QUrl>

namespace ves {

// Hands a number to the desktop's phone program (whatever handles tel: links: a paired phone, a
// softphone, a call application), for dialing without a modem.
class PhoneHandover {
public:
    virtual ~PhoneHandover() = default;
    // Hands the tel: link over; true only when the desktop's opener said that a program took it,
    // false when none handles tel: links or the program could not be started. The answer may take
    // a while (a bounded one): the window's events are handled meanwhile.
    virtual bool handOver(const QUrl& telLink) = 0;
};

} // namespace ves
