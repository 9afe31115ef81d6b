#pragma once

#include <QString>
#include <QUrl>

namespace ves {

// Hands a number to the desktop's phone program (whatever handles tel: links: a paired phone, a
// softphone, a call application), for dialing without a modem.
class PhoneHandover {
public:
    virtual ~PhoneHandover() = default;
    // Hands the tel: link over; true when a program of the desktop took it, false when none
    // handles tel: links or it could not be started.
    virtual bool handOver(const QUrl& telLink) = 0;
};

} // namespace ves
