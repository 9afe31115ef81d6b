#include "addresses/RecordVisibility.h"

namespace ves {

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    return isVisibleTo(record.Owner, user);
}

VisibleRecordList::VisibleRecordList(const QString& user, int recordLength, FieldSpan owner)
    : m_visible(user)
    , m_length(recordLength)
    , m_owner(owner)
{
}

void VisibleRecordList::take(QByteArrayView records)
{
    for (qsizetype at = 0; at + m_length <= records.size(); at += m_length) {
        ++m_taken;
        if (m_visible(fieldOf(records.sliced(at, m_length), m_owner)))
            m_numbers.push_back(m_taken);
    }
}

std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user)
{
    VisibleRecordList list(user, PhoneOwnerField.width, {0, PhoneOwnerField.width});
    list.take(owners);
    return std::move(list).numbers();
}

} // namespace ves
