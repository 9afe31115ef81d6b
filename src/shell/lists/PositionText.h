#pragma once

#include "platform/Numbers.h"

#include <QString>

namespace ves {

// The position part of a status line: the lead words, then the position and the count each
// with one blank where a sign would stand, parted by " 0f " (the digit zero and "f"):
// positionText("User No.", 3, 12) gives "User No.  3 0f  12".
inline QString positionText(const QString& lead, int position, int count)
{
    return lead + u' ' + numbers::withSignBlank(position) + QStringLiteral(" 0f ") + numbers::withSignBlank(count);
}

} // namespace ves
