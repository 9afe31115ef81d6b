#pragma once

#include "shell/Visibility.h"
#include "store/Records.h"

#include <QString>

#include <vector>

namespace ves {

// A record is visible to `user` (the user box's text) when its owner, trimmed, is "All" or is
// the user's name trimmed, exactly: capitals and small letters differ. For "All" only the
// shared records are visible.
bool isVisibleTo(const PhoneRecord& record, const QString& user);

// The numbers (from 1) of the records visible to `user`, in file order.
std::vector<int> visibleRecordNumbers(const std::vector<PhoneRecord>& records, const QString& user);

} // namespace ves
