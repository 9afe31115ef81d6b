#pragma once

#include "shell/FieldSpan.h"
#include "shell/Visibility.h"
#include "store/Records.h"

#include <QByteArrayView>
#include <QString>

#include <vector>

namespace ves {

// Where the owner lies in a stored address record.
inline constexpr FieldSpan PhoneOwnerField = fieldSpan(&PhoneRecord::Owner);

// A record is visible to `user` (the user box's text) when its owner, trimmed, is "All" or is
// the user's name trimmed, exactly: capitals and small letters differ. For "All" only the
// shared records are visible.
bool isVisibleTo(const PhoneRecord& record, const QString& user);

// The numbers (from 1) of the records visible to `user`, in file order, decided on the owners
// as stored: the Owner field of every record, back to back (PhoneOwnerField.width bytes each;
// a partial one at the end is left out). No record is decoded.
std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user);

} // namespace ves
