#pragma once

#include "store/Blanks.h"

#include <QString>

namespace ves {

// The name that stands for every user: records and memos owned by it are shared.
inline const QString SharedOwner = QStringLiteral("All");

// Whether a phone record or memo owned by (addressed to) `owner` is visible to the user named
// in a user box: the trimmed owner equals "All" or the trimmed user, exactly (capitals and
// small letters differ). With "All" chosen, only the shared ones are visible.
inline bool isVisibleTo(const QString& owner, const QString& user)
{
    const QString trimmedOwner = trimBlanks(owner);
    return trimmedOwner == SharedOwner || trimmedOwner == trimBlanks(user);
}

} // namespace ves
