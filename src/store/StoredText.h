#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace ves {

// A text as a stored field would hold it, for comparing fields without decoding them: a field
// matches when, trimmed of the blanks at both ends, it is exactly the text trimmed of its
// blanks, as the decoded field would compare with the text. A text with a character that
// Windows-1252 lacks matches no field.
class StoredText {
public:
    explicit StoredText(const QString& text);
    bool matches(QByteArrayView field) const
    {
        // Most fields of a list start with a byte that already decides: not a blank, and not
        // the text's first byte.
        if (!field.isEmpty() && field.front() != ' '
            && (!m_storable || m_bytes.isEmpty() || field.front() != m_bytes.front()))
            return false;
        return matchesAfterBlanks(field);
    }

private:
    bool matchesAfterBlanks(QByteArrayView field) const;

    QByteArray m_bytes;
    bool m_storable = true;
};

} // namespace ves
