#include "dialer/DialerRows.h"

#include "shell/Visibility.h"

#include <QStringList>

namespace ves {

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

} // namespace ves
