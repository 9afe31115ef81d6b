#include "addresses/RecordVisibility.h"

namespace ves {

namespace {

const QString SharedOwner = QStringLiteral("All");

} // namespace

QString trimField(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    const QString owner = trimField(record.Owner);
    return owner == SharedOwner || owner == trimField(user);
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
