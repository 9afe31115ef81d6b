#include "dialer/DialerRows.h"

#include "shell/FieldSpan.h"
#include "shell/StoredRows.h"
#include "shell/Visibility.h"
#include "store/RecordFile.h"

namespace ves {

namespace {

constexpr int PhoneLength = RecordTraits<PhoneRecord>::Length;
constexpr FieldSpan NameField = fieldSpan(&PhoneRecord::Name);
constexpr FieldSpan TelephoneField = fieldSpan(&PhoneRecord::Telephone);
constexpr FieldSpan RateField = fieldSpan(&PhoneRecord::Rate);
constexpr FieldSpan RatePeriodField = fieldSpan(&PhoneRecord::RatePeriod);
constexpr FieldSpan OwnerField = fieldSpan(&PhoneRecord::Owner);

} // namespace

std::vector<GridColumn> dialerColumns()
{
    return {
        {QStringLiteral("Index")},   {QStringLiteral("Name")},   {QStringLiteral("Phone Number")},
        {QStringLiteral("Cost($)")}, {QStringLiteral("Period")}, {QStringLiteral("User Name")},
    };
}

QString periodName(const QString& ratePeriod)
{
    if (ratePeriod == QLatin1String("0"))
        return QStringLiteral("Minute");
    if (ratePeriod == QLatin1String("1"))
        return QStringLiteral("Hour");
    return {};
}

QString periodName(const PhoneRecord& record)
{
    return periodName(record.RatePeriod);
}

std::vector<PhoneRecord> listedRecords(const std::vector<PhoneRecord>& records, const QString& user)
{
    std::vector<PhoneRecord> listed;
    for (const PhoneRecord& record : records) {
        if (isVisibleTo(record.Owner, user))
            listed.push_back(record);
    }
    return listed;
}

std::shared_ptr<const GridRows> dialerGridRows(QByteArray records, const QString& user)
{
    std::vector<StoredRows::Cell> cells{
        StoredRows::position(),
        StoredRows::field(NameField),
        StoredRows::field(TelephoneField),
        StoredRows::field(RateField),
        StoredRows::field(RatePeriodField, periodName),
        StoredRows::field(OwnerField),
    };
    // The stored Owner decides: no field is decoded to decide.
    const auto visible = [owner = StoredVisibility(user)](QByteArrayView record) {
        return owner(fieldOf(record, OwnerField));
    };
    return std::make_shared<StoredRows>(std::move(records), PhoneLength, std::move(cells), visible);
}

QStringList dialerRows(QByteArrayView records, const QString& user)
{
    // The rows are made and dropped while `records` lives: its bytes need no copy.
    const auto rows = dialerGridRows(QByteArray::fromRawData(records.data(), records.size()), user);
    const int columns = static_cast<int>(dialerColumns().size());
    QStringList texts;
    texts.reserve(rows->rowCount());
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
