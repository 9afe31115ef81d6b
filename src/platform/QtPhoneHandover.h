#pragma once

#include "platform/PhoneHandover.h"

namespace ves {

// The desktop's handler for tel: links, reached through QDesktopServices.
class QtPhoneHandover : public PhoneHandover {
public:
    bool handOver(const QUrl& telLink) override;
};

} // namespace ves
