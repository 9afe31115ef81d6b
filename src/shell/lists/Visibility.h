#pragma once

#include "store/Blanks.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstring>
#include <optional>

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

// A name compared with stored fields of one width as the decoded field, trimmed, would compare
// with the name, trimmed (StoredText). A field that does not start with a blank holds the name
// only when it is the name's stored form, blank-padded to the width: one compare of the whole
// field. Only a field with leading blanks, which the program never writes, is trimmed first.
class StoredName {
public:
    StoredName(const QString& name, int fieldWidth)
        : m_text(name)
    {
        const QString trimmed = trimBlanks(name);
        QByteArray stored = toCp1252(trimmed);
        // A name longer than the field, or with a character outside the code page, is in no
        // field of this width as a whole.
        if (stored.size() <= fieldWidth && fromCp1252(stored) == trimmed)
            m_padded = stored.append(fieldWidth - stored.size(), ' ');
    }

    bool matches(QByteArrayView field) const
    {
        if (m_padded && field.size() == m_padded->size() && (field.isEmpty() || field.front() != ' '))
            return sameBytes(field.data(), m_padded->constData(), field.size());
        return m_text.matches(field);
    }

private:
    // Eight bytes at a time: most fields of a list differ from the name in their first eight.
    static bool sameBytes(const char* a, const char* b, qsizetype size)
    {
        for (; size >= 8; a += 8, b += 8, size -= 8) {
            quint64 left;
            quint64 right;
            std::memcpy(&left, a, sizeof left);
            std::memcpy(&right, b, sizeof right);
            if (left != right)
                return false;
        }
        return std::memcmp(a, b, size_t(size)) == 0;
    }

    StoredText m_text;
    std::optional<QByteArray> m_padded; // none: the name fits no field of the width
};

// The visibility rule above on an owner field as stored, for lists decided without decoding
// a record.
class StoredVisibility {
public:
    // For owner fields of any width.
    explicit StoredVisibility(const QString& user)
        : StoredVisibility(user, -1)
    {}
    // For owner fields `fieldWidth` bytes wide, the common case of a list: each field is then
    // decided by one compare with the stored form of each name.
    StoredVisibility(const QString& user, int fieldWidth)
        : m_shared(SharedOwner, fieldWidth)
        , m_chosen(user, fieldWidth)
        , m_sharedOnly(trimBlanks(user) == SharedOwner) // then the second comparison would repeat the first
    {}

    bool operator()(QByteArrayView owner) const
    {
        return m_shared.matches(owner) || (!m_sharedOnly && m_chosen.matches(owner));
    }

private:
    StoredName m_shared;
    StoredName m_chosen;
    bool m_sharedOnly;
};

} // namespace ves
