#include "addresses/RecordVisibility.h"

#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <cstring>

namespace ves {

VisibleRecordList::PaddedName VisibleRecordList::paddedName(const QString& name)
{
    PaddedName padded;
    std::memset(padded.bytes, ' ', OwnerWidth);
    const QString trimmed = trimBlanks(name);
    const QByteArray bytes = toCp1252(trimmed);
    padded.holdable = bytes.size() <= OwnerWidth && fromCp1252(bytes) == trimmed;
    if (padded.holdable)
        std::memcpy(padded.bytes, bytes.constData(), size_t(bytes.size()));
    return padded;
}

// A padded name as the four overlapping words `holds` compares.
struct VisibleRecordList::NameWords {
    static constexpr int Starts[] = {0, 8, 16, PhoneOwnerField.width - 8};
    quint64 words[4];

    explicit NameWords(const char* name)
    {
        static_assert(PhoneOwnerField.width >= 24 && PhoneOwnerField.width <= 32, "four words cover the field");
        for (int i = 0; i < 4; ++i)
            std::memcpy(&words[i], name + Starts[i], sizeof words[i]);
    }
};

// Whether the owner's bytes are the padded name's, compared as four overlapping words without
// a branch: which owners are which name is as good as random, and a branch on it is
// mispredicted as often as not.
inline bool VisibleRecordList::holds(const char* owner, const NameWords& name)
{
    quint64 differs = 0;
    for (int i = 0; i < 4; ++i) {
        quint64 word;
        std::memcpy(&word, owner + NameWords::Starts[i], sizeof word);
        differs |= word ^ name.words[i];
    }
    return differs == 0;
}

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    return isVisibleTo(record.Owner, user);
}

VisibleRecordList::VisibleRecordList(const QString& user, int recordLength, int ownerOffset)
    : m_visible(user)
    , m_shared(paddedName(SharedOwner))
    , m_user(paddedName(user))
    , m_userCounts(m_user.holdable && std::memcmp(m_user.bytes, m_shared.bytes, OwnerWidth) != 0)
    , m_length(recordLength)
    , m_ownerOffset(ownerOffset)
{}

template <bool userCounts>
inline bool VisibleRecordList::isVisible(const char* owner, const NameWords& shared, const NameWords& user) const
{
    if (*owner == ' ')
        return m_visible(QByteArrayView(owner, OwnerWidth));
    const bool isShared = m_shared.holdable & holds(owner, shared);
    if constexpr (userCounts)
        return isShared | holds(owner, user);
    return isShared;
}

void VisibleRecordList::take(QByteArrayView records)
{
    if (m_userCounts)
        takeWhole<true>(records);
    else
        takeWhole<false>(records);
}

template <bool userCounts>
void VisibleRecordList::takeWhole(QByteArrayView records)
{
    // The names and the count in locals: the stores into the list could otherwise be taken to
    // change them, and they would be read again for every owner.
    const NameWords shared(m_shared.bytes);
    const NameWords user(m_user.bytes);
    const qsizetype whole = records.size() / m_length;
    if (whole == 1) { // one at a time, as a rewrite hands them over
        ++m_taken;
        if (isVisible<userCounts>(records.data() + m_ownerOffset, shared, user))
            m_numbers.push_back(m_taken);
        return;
    }
    // Room for every record of the piece, filled without a branch on each owner, then cut to
    // the visible ones.
    std::size_t listed = m_numbers.size();
    m_numbers.resize(listed + std::size_t(whole));
    int* const numbers = m_numbers.data();
    const qsizetype length = m_length;
    int taken = m_taken;
    const char* owner = records.data() + m_ownerOffset;
    for (qsizetype i = 0; i < whole; ++i, owner += length) {
        numbers[listed] = ++taken;
        listed += isVisible<userCounts>(owner, shared, user) ? 1 : 0;
    }
    m_taken = taken;
    m_numbers.resize(listed);
}

std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user)
{
    VisibleRecordList list(user, PhoneOwnerField.width, 0);
    list.take(owners);
    return std::move(list).numbers();
}

} // namespace ves
