#include "addresses/RecordVisibility.h"

#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <cstring>

namespace ves {

namespace {

// `name` trimmed and padded with blanks to `width` bytes as a field would hold it; empty when
// no field of that width holds it.
QByteArray paddedField(const QString& name, int width)
{
    const QString trimmed = trimBlanks(name);
    const QByteArray bytes = toCp1252(trimmed);
    if (bytes.size() > width || fromCp1252(bytes) != trimmed)
        return {};
    return bytes + QByteArray(width - bytes.size(), ' ');
}

} // namespace

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    return isVisibleTo(record.Owner, user);
}

VisibleRecordList::VisibleRecordList(const QString& user, int recordLength, int ownerOffset)
    : m_visible(user)
    , m_sharedField(paddedField(SharedOwner, OwnerWidth))
    , m_userField(paddedField(user, OwnerWidth))
    , m_length(recordLength)
    , m_ownerOffset(ownerOffset)
{
}

bool VisibleRecordList::isVisible(const char* owner) const
{
    if (*owner == ' ')
        return m_visible(QByteArrayView(owner, OwnerWidth));
    const auto holds = [owner](const QByteArray& field) {
        return !field.isEmpty() && std::memcmp(owner, field.constData(), OwnerWidth) == 0;
    };
    return holds(m_sharedField) | holds(m_userField);
}

void VisibleRecordList::take(QByteArrayView records)
{
    const qsizetype whole = records.size() / m_length;
    if (whole == 0)
        return;
    // Room for every record of the piece, filled without a branch on each owner (which one
    // is visible is as good as random), then cut to the visible ones.
    std::size_t listed = m_numbers.size();
    m_numbers.resize(listed + std::size_t(whole));
    const char* owner = records.data() + m_ownerOffset;
    for (qsizetype i = 0; i < whole; ++i, owner += m_length) {
        m_numbers[listed] = ++m_taken;
        listed += isVisible(owner) ? 1 : 0;
    }
    m_numbers.resize(listed);
}

std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user)
{
    VisibleRecordList list(user, PhoneOwnerField.width, 0);
    list.take(owners);
    return std::move(list).numbers();
}

} // namespace ves
