#include "addresses/RecordVisibility.h"

#include "store/Cp1252.h"
#include "store/RecordFile.h"

#include <cstring>

namespace ves {

namespace {

// Whether a stored owner names a given text (StoredText), quickly for the usual owner: one
// stored without leading blanks can only be the text as a record stores it, blank-padded to
// the field's width, so it is compared with that whole; an owner with leading blanks is left
// to StoredText.
class OwnerMatch {
public:
    explicit OwnerMatch(const QString& text)
        : m_text(text)
        , m_padded(fitField(trimBlanks(text), PhoneOwnerField.width))
        , m_paddedMatches(m_text.matches(m_padded))
    {
    }

    bool operator()(QByteArrayView owner) const
    {
        if (owner.isEmpty() || owner.front() == ' ')
            return m_text.matches(owner);
        // The first byte decides most owners without a call.
        return m_paddedMatches && owner.front() == m_padded.front() && owner.size() == m_padded.size()
            && std::memcmp(owner.data(), m_padded.constData(), size_t(owner.size())) == 0;
    }

private:
    StoredText m_text;
    QByteArray m_padded;
    bool m_paddedMatches;
};

} // namespace

bool isVisibleTo(const PhoneRecord& record, const QString& user)
{
    return isVisibleTo(record.Owner, user);
}

std::vector<int> visibleRecordNumbers(QByteArrayView owners, const QString& user)
{
    const OwnerMatch shared(SharedOwner);
    const OwnerMatch chosen(user);
    // With "All" chosen the second comparison would repeat the first.
    const bool chosenIsShared = trimBlanks(user) == SharedOwner;
    const qsizetype width = PhoneOwnerField.width;
    std::vector<int> numbers;
    int n = 1;
    for (qsizetype at = 0; at + width <= owners.size(); at += width, ++n) {
        const QByteArrayView owner = owners.sliced(at, width);
        if (shared(owner) || (!chosenIsShared && chosen(owner)))
            numbers.push_back(n);
    }
    return numbers;
}

} // namespace ves
