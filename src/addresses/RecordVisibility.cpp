#include "addresses/RecordVisibility.h"

namespace ves {

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    return isVisibleTo(record.Owner, user);
}

std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user)
{
    const StoredVisibility visible(user);
    const qsizetype width = PhoneOwnerField.width;
    std::vector<int> numbers;
    int n = 1;
    for (qsizetype at = 0; at + width <= owners.size(); at += width, ++n) {
        const QByteArrayView owner = owners.sliced(at, width);
        if (visible(owner))
            numbers.push_back(n);
    }
    return numbers;
}

} // namespace ves
