#include "addresses/RecordVisibility.h"

namespace ves {

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    return isVisibleTo(record.Owner, user);
}

std::vector<int> visibleRecordNumbers(const std::vector<PhoneRecord>& records, const QString& user)
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (isVisibleTo(records[i], user))
            numbers.push_back(static_cast<int>(i) + 1);
    }
    return numbers;
}

} // namespace ves
