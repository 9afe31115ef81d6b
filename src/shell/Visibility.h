#pragma once

#include "store/Blanks.h"
#include "store/RecordFile.h"

#include <QByteArrayView>
#include <QString>

namespace ves {

// The name that stands for every user: records and memos owned by it are shared.
inline const QString SharedOwner = QStringLiteral("All");

// Whether a phone record or memo owned by (addressed to) `owner` is visible to the user named
// in a user box: the trimmed owner equals "All" or the trimmed user, exactly (capitals and
// small letters differ). With "All" chosen, only the shared ones are visible.
inline bool isVisibleTo(const QString& owner, const QString& user)
{
    const QString trimmedOwner = trimBlanks(owner);
    return trimmedOwner == SharedOwner || trimmedOwner == trimBlanks(user);
}

// The same rule on an owner field as stored, for lists decided without decoding a record.
class StoredVisibility {
public:
    explicit StoredVisibility(const QString& user)
        : m_chosen(user)
        , m_sharedOnly(trimBlanks(user) == SharedOwner)  // then the second comparison would repeat the first
    {
    }

    bool operator()(QByteArrayView owner) const
    {
        return m_shared.matches(owner) || (!m_sharedOnly && m_chosen.matches(owner));
    }

private:
    StoredText m_shared{SharedOwner};
    StoredText m_chosen;
    bool m_sharedOnly;
};

} // namespace ves
