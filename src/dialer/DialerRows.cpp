/*
 * Describes the dialer grid's columns and fills StoredRows straight from raw Phone.dat bytes. Each
 * FieldSpan gives a PhoneRecord field's byte range and width. dialerCells and dialerColumns both
 * list six entries in the same order, since a column index picks a heading from one list and a
 * cell from the other. dialerRows reads back every cell as text for TAB-joined rows.
 */
#include "dialer/DialerRows.h"

#include "shell/lists/FieldSpan.h"
#include "store/RecordFile.h"

#include <QCoreApplication>

namespace ves {

namespace {

constexpr int PhoneLength = RecordTraits<PhoneRecord>::Length;
constexpr FieldSpan NameField = fieldSpan(&PhoneRecord::Name);
constexpr FieldSpan TelephoneField = fieldSpan(&PhoneRecord::Telephone);
constexpr FieldSpan RateField = fieldSpan(&PhoneRecord::Rate);
constexpr FieldSpan RatePeriodField = fieldSpan(&PhoneRecord::RatePeriod);
constexpr FieldSpan OwnerField = fieldSpan(&PhoneRecord::Owner);

// The first cell is the row's position in the list; RatePeriod is shown through periodName instead
// of as stored.
std::vector<StoredRows::Column> dialerCells()
{
    return {
        StoredRows::Column::position(),
        StoredRows::Column::field(NameField),
        StoredRows::Column::field(TelephoneField),
        StoredRows::Column::field(RateField),
        StoredRows::Column::field(RatePeriodField, periodName),
        StoredRows::Column::field(OwnerField),
    };
}

} // namespace

std::vector<GridColumn> dialerColumns()
{
    using Holds = GridColumn::Holds;
    // The Period column shows a name, not the one-character stored field, so its width is that of
    // the longest name.
    constexpr int LongestPeriod = 6; // "Minute"
    return {
        {QCoreApplication::translate("Vesmarin", "Index"), 0, 0, Holds::RowNumbers},
        {QCoreApplication::translate("Vesmarin", "Name"), 0, NameField.width},
        {QCoreApplication::translate("Vesmarin", "Phone Number"), 0, TelephoneField.width, Holds::Numbers},
        {QCoreApplication::translate("Vesmarin", "Cost($)"), 0, RateField.width, Holds::Numbers},
        {QCoreApplication::translate("Vesmarin", "Period"), 0, LongestPeriod},
        {QCoreApplication::translate("Vesmarin", "User Name"), 0, OwnerField.width},
    };
}

QString periodName(const QString& ratePeriod)
{
    // Only the exact texts "0" and "1" match; any other text, the empty one included, gives an
    // empty name.
    if (ratePeriod == QLatin1String("0"))
        return QCoreApplication::translate("Vesmarin", "Minute");
    if (ratePeriod == QLatin1String("1"))
        return QCoreApplication::translate("Vesmarin", "Hour");
    return {};
}

QString periodName(const PhoneRecord& record)
{
    return periodName(record.RatePeriod);
}

std::shared_ptr<StoredRows> emptyDialerRows(std::shared_ptr<StoredRows> previous)
{
    // The buffer of previous is taken over only when nothing else holds it.
    return StoredRows::reusing(std::move(previous), PhoneLength, dialerCells());
}

std::shared_ptr<const GridRows> dialerGridRows(QByteArrayView records, const QString& user)
{
    // No previous rows are passed, so a fresh buffer is used.
    auto rows = emptyDialerRows();
    rows->list(records, PhoneVisibleTo(user));
    return rows;
}

QStringList dialerRows(QByteArrayView records, const QString& user)
{
    const auto rows = dialerGridRows(records, user);
    // The count comes from dialerColumns, so each text has six cells.
    const int columns = static_cast<int>(dialerColumns().size());
    QStringList texts;
    texts.reserve(rows->rowCount());
    // Rows come in the order they were listed, which is file order.
    for (int row = 0; row < rows->rowCount(); ++row) {
        QStringList cells;
        cells.reserve(columns);
        for (int column = 0; column < columns; ++column)
            cells << rows->cell(row, column);
        texts << cells.join(u'\t');
    }
    return texts;
}

} // namespace ves
