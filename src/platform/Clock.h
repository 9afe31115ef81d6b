/*
 * Abstract clock: subclasses supply the current moment through now().
 */
#pragma once

#include <QDateTime>

namespace ves {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

} // namespace ves
