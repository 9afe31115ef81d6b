/*
 * Finds a case-folded text in raw Windows-1252 bytes without decoding them. A table of 256
 * entries, built once, gives the folded character that each byte reads as. The constructor folds
 * the typed text and marks the bytes that can start a match. fieldContains slides along the field,
 * skips starts whose byte cannot begin the text, and compares the rest through the table.
 */
#include "shell/lists/StoredTextSearch.h"

#include "store/Cp1252.h"

namespace ves {

namespace {

// Each stored byte as the character it reads as, case-folded.
const std::array<char16_t, 256>& foldedBytes()
{
    // A function-local static, so the table is built on the first call only.
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> folded{};
        for (int byte = 0; byte < 256; ++byte) {
            const char stored = static_cast<char>(byte);
            folded[byte] = fromCp1252(QByteArrayView(&stored, 1)).at(0).toCaseFolded().unicode();
        }
        return folded;
    }();
    return table;
}

} // namespace

StoredTextSearch::StoredTextSearch(const QString& text)
    : m_text(text)
{
    for (const QChar c : text) {
        // A stored character is never half of a surrogate pair: such a text matches nothing.
        if (c.isSurrogate()) {
            m_folded.clear();
            return;
        }
        // Each code unit is folded on its own, as the table folds each byte, so both sides fold
        // the same way.
        m_folded.push_back(c.toCaseFolded().unicode());
    }
    if (m_folded.empty())
        return;
    const auto& folded = foldedBytes();
    for (int byte = 0; byte < 256; ++byte)
        m_startsMatch[byte] = folded[byte] == m_folded.front();
}

bool StoredTextSearch::fieldContains(QByteArrayView field) const
{
    if (m_folded.empty())
        return false;
    const auto length = static_cast<qsizetype>(m_folded.size());
    const auto& folded = foldedBytes();
    // Only starts where the whole text still fits are tried: a 3-character text in a 10-byte field
    // tries starts 0 to 7, and a field shorter than the text tries none.
    for (qsizetype at = 0; at + length <= field.size(); ++at) {
        if (!m_startsMatch[static_cast<uchar>(field[at])])
            continue;
        // k starts at 1 because m_startsMatch has already checked the first character.
        qsizetype k = 1;
        while (k < length && folded[static_cast<uchar>(field[at + k])] == m_folded[k])
            ++k;
        if (k == length)
            return true;
    }
    return false;
}

bool StoredTextSearch::anyFieldContains(QByteArrayView record, std::span<const FieldSpan> fields) const
{
    for (const FieldSpan span : fields) {
        if (fieldContains(fieldOf(record, span)))
            return true;
    }
    return false;
}

} // namespace ves
