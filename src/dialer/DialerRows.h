#pragma once

#include "shell/PhoneGrid.h"
#include "store/Records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ves {

// The dialer's phone grid: six columns, one row per phone record that the chosen user may see.

// "Index", "Name", "Phone Number", "Cost($)", "Period", "User Name", as wide as their texts need.
std::vector<GridColumn> dialerColumns();

// "Minute" for a RatePeriod of "0", "Hour" for "1", empty for anything else.
QString periodName(const QString& ratePeriod);
QString periodName(const PhoneRecord& record);

// The records visible to the user named in the user box (Visibility.h), in file order.
std::vector<PhoneRecord> listedRecords(const std::vector<PhoneRecord>& records, const QString& user);

// The grid rows of the records visible to `user`, in file order, straight from the stored
// records (back to back, as Phone.dat holds them; a partial record at the end is left out).
// The Owner decides, compared as stored. A row's cells: the position in the list, then Name,
// Telephone and Rate as stored (padding kept), the period's name and Owner as stored; they are
// decoded only when asked for.
std::shared_ptr<const GridRows> dialerGridRows(QByteArray records, const QString& user);

// The same rows, each as one text of TAB-separated cells.
QStringList dialerRows(QByteArrayView records, const QString& user);

} // namespace ves
