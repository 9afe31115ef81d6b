#pragma once

#include "platform/Clock.h"

namespace ves {

// The computer's clock, in local time.
class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

} // namespace ves
