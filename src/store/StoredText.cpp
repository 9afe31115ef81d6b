#include "store/StoredText.h"

#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <cstring>

namespace ves {

StoredText::StoredText(const QString& text)
    : m_bytes(toCp1252(trimBlanks(text)))
{
    // A character outside the code page was turned into '?': no field holds the text itself.
    m_storable = fromCp1252(m_bytes) == trimBlanks(text);
}

namespace {

// Whether the bytes are blanks only, eight at a time: the rest of a padded field is mostly that.
bool allBlanks(const char* bytes, qsizetype size)
{
    constexpr quint64 Blanks = 0x2020202020202020ULL;
    for (; size >= 8; bytes += 8, size -= 8) {
        quint64 word;
        std::memcpy(&word, bytes, sizeof word);
        if (word != Blanks)
            return false;
    }
    for (; size > 0; ++bytes, --size) {
        if (*bytes != ' ')
            return false;
    }
    return true;
}

} // namespace

bool StoredText::matchesAfterBlanks(QByteArrayView field) const
{
    if (!m_storable)
        return false;
    // The text has no blanks at its ends: after the field's leading blanks it must follow
    // directly, and nothing but blanks after it.
    const char* at = field.data();
    const char* const end = at + field.size();
    while (at < end && *at == ' ')
        ++at;
    const qsizetype length = m_bytes.size();
    if (end - at < length || std::memcmp(at, m_bytes.constData(), size_t(length)) != 0)
        return false;
    return allBlanks(at + length, end - at - length);
}

} // namespace ves
