#pragma once

#include "shell/lists/FieldSpan.h"
#include "shell/lists/StoredRows.h"
#include "shell/lists/Visibility.h"
#include "shell/widgets/PhoneGrid.h"
#include "store/Records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace ves {

// The dialer's phone grid: six columns, one row per phone record that the chosen user may see.

// "Index", "Name", "Phone Number", "Cost($)", "Period", "User Name", as wide as the largest index
// and the stored fields need.
std::vector<GridColumn> dialerColumns();

// "Minute" for a RatePeriod of "0", "Hour" for "1", empty for anything else.
QString periodName(const QString& ratePeriod);
QString periodName(const PhoneRecord& record);

// Whether a stored phone record is visible to the user named in the user box: its Owner
// decides, compared as stored (Visibility.h).
class PhoneVisibleTo {
public:
    explicit PhoneVisibleTo(const QString& user)
        : m_owner(user, OwnerField.width)
    {}
    bool operator()(QByteArrayView record) const { return m_owner(fieldOf(record, OwnerField)); }

private:
    static constexpr FieldSpan OwnerField = fieldSpan(&PhoneRecord::Owner);
    StoredVisibility m_owner;
};

// The dialer's grid rows, none listed yet: they list stored phone records (StoredRows::list
// with a PhoneVisibleTo). A row's cells: the position in the list, then Name, Telephone and
// Rate as stored (padding kept), the period's name and Owner as stored; they are decoded only
// when asked for. The rows take over the buffer of `previous` when nothing else holds them.
std::shared_ptr<StoredRows> emptyDialerRows(std::shared_ptr<StoredRows> previous = {});

// The grid rows of the records visible to `user`, in file order, straight from the stored
// records (back to back, as Phone.dat holds them; a partial record at the end is left out).
std::shared_ptr<const GridRows> dialerGridRows(QByteArrayView records, const QString& user);

// The same rows, each as one text of TAB-separated cells.
QStringList dialerRows(QByteArrayView records, const QString& user);

} // namespace ves
