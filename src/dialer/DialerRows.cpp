#include "dialer/DialerRows.h"

#include "shell/FieldSpan.h"
#include "shell/Visibility.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"

#include <QStringList>

namespace ves {

namespace {

constexpr int PhoneLength = RecordTraits<PhoneRecord>::Length;
constexpr FieldSpan NameField = fieldSpan(&PhoneRecord::Name);
constexpr FieldSpan TelephoneField = fieldSpan(&PhoneRecord::Telephone);
constexpr FieldSpan RateField = fieldSpan(&PhoneRecord::Rate);
constexpr FieldSpan RatePeriodField = fieldSpan(&PhoneRecord::RatePeriod);
constexpr FieldSpan OwnerField = fieldSpan(&PhoneRecord::Owner);

QByteArrayView fieldOf(QByteArrayView record, FieldSpan field)
{
    return record.sliced(field.offset, field.width);
}

} // namespace

std::vector<GridColumn> dialerColumns()
{
    return {
        {QStringLiteral("Index"), 450},  {QStringLiteral("Name"), 1800},   {QStringLiteral("Phone Number"), 1675},
        {QStringLiteral("Cost($)"), 550}, {QStringLiteral("Period"), 525}, {QStringLiteral("User Name"), 1450},
    };
}

QString periodName(const PhoneRecord& record)
{
    if (record.RatePeriod == QLatin1String("0"))
        return QStringLiteral("Minute");
    if (record.RatePeriod == QLatin1String("1"))
        return QStringLiteral("Hour");
    return {};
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

QString dialerRowText(int position, const PhoneRecord& record)
{
    return QStringList{QString::number(position), record.Name, record.Telephone, record.Rate, periodName(record),
                       record.Owner}
        .join(u'\t');
}

QStringList dialerRows(QByteArrayView records, const QString& user)
{
    const StoredText shared(SharedOwner);
    const StoredText chosen(user);
    QStringList rows;
    for (qsizetype at = 0; at + PhoneLength <= records.size(); at += PhoneLength) {
        const QByteArrayView record = records.sliced(at, PhoneLength);
        const QByteArrayView owner = fieldOf(record, OwnerField);
        if (!shared.matches(owner) && !chosen.matches(owner))
            continue;
        PhoneRecord shown;
        shown.Name = fromCp1252(fieldOf(record, NameField));
        shown.Telephone = fromCp1252(fieldOf(record, TelephoneField));
        shown.Rate = fromCp1252(fieldOf(record, RateField));
        shown.RatePeriod = fromCp1252(fieldOf(record, RatePeriodField));
        shown.Owner = fromCp1252(owner);
        rows << dialerRowText(static_cast<int>(rows.size()) + 1, shown);
    }
    return rows;
}

} // namespace ves
