#pragma once

#include "shell/PhoneGrid.h"
#include "store/Records.h"

#include <QString>

#include <vector>

namespace ves {

// The dialer's phone grid: six columns, one row per phone record that the chosen user may see.

// "Index", "Name", "Phone Number", "Cost($)", "Period", "User Name" at their widths.
std::vector<GridColumn> dialerColumns();

// "Minute" for a RatePeriod of "0", "Hour" for "1", empty for anything else.
QString periodName(const PhoneRecord& record);

// The records visible to the user named in the user box (Visibility.h), in file order.
std::vector<PhoneRecord> listedRecords(const std::vector<PhoneRecord>& records, const QString& user);

// One grid row as TAB-separated cells: the position in the list, then Name, Telephone and
// Rate as stored (padding kept), the period's name and Owner as stored.
QString dialerRowText(int position, const PhoneRecord& record);

} // namespace ves
