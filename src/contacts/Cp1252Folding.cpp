/*
 * Folds any text into characters that Windows-1252 can hold. It composes the text first, then
 * handles it one code point at a time: held characters pass through, others first try a
 * decomposition with the marks stripped, then a small table of nearest letters. Whatever still
 * remains is gathered into runs and handed to one ICU transliterator. That transliterator is built
 * once and shared under a mutex. Its output is checked against the code page again, so "?" is used
 * only as the last resort.
 */
#include "contacts/Cp1252Folding.h"

#include "store/Cp1252.h"

#include <QHash>

#include <unicode/utrans.h>

#include <memory>
#include <mutex>

namespace ves::contacts {

namespace {

bool codePageHolds(char32_t c)
{
    // ASCII and the upper Latin-1 range are answered without a lookup. This also keeps "?" itself
    // from being taken for a missing character by the comparison below.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    // A code point outside the BMP does not fit in one QChar, so it counts as missing.
    if (c > 0xFFFF)
        return false;
    // A character counts as held when toCp1252 gives anything other than "?" for it alone.
    return toCp1252(QString(QChar(static_cast<char16_t>(c)))) != "?";
}

bool codePageHolds(const QString& text)
{
    for (const char32_t c : text.toUcs4()) {
        if (!codePageHolds(c))
            return false;
    }
    return true;
}

// Letters that have no decomposition into a plain letter and a mark, and dashes outside the
// code page.
const QHash<char32_t, QString>& nearestLetters()
{
    static const QHash<char32_t, QString> table{
        {U'ł', QStringLiteral("l")},      {U'Ł', QStringLiteral("L")},      {U'đ', QStringLiteral("d")},
        {U'Đ', QStringLiteral("D")},      {U'ħ', QStringLiteral("h")},      {U'Ħ', QStringLiteral("H")},
        {U'ı', QStringLiteral("i")},      {U'ŀ', QStringLiteral("l")},      {U'Ŀ', QStringLiteral("L")},
        {U'ŧ', QStringLiteral("t")},      {U'Ŧ', QStringLiteral("T")},      {U'ĸ', QStringLiteral("k")},
        {U'ŋ', QStringLiteral("n")},      {U'Ŋ', QStringLiteral("N")},      {U'ƀ', QStringLiteral("b")},
        {U'ɨ', QStringLiteral("i")},      {U'ə', QStringLiteral("e")},      {U'Ə', QStringLiteral("E")},
        {U'ȷ', QStringLiteral("j")},      {U'\u2010', QStringLiteral("-")}, {U'\u2011', QStringLiteral("-")},
        {U'\u2012', QStringLiteral("-")}, {U'\u2015', QStringLiteral("-")}, {U'\u2212', QStringLiteral("-")},
    };
    return table;
}

// The character's compatibility decomposition without its combining marks, when the code page
// holds all of what is left.
QString decomposed(char32_t c)
{
    // NFKD splits ő into o and a combining mark; dropping the marks leaves "o".
    const QString parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString plain;
    for (const QChar part : parts) {
        const auto category = part.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing)
            plain += part;
    }
    // An empty result sends the caller on to the next way of replacing the character. A
    // decomposition that still holds a character the code page lacks gives an empty result too.
    return !plain.isEmpty() && codePageHolds(plain) ? plain : QString();
}

// The text in Latin letters by ICU's "Any-Latin; Latin-ASCII" (Петров -> Petrov, Παπαδόπουλος ->
// Papadopoulos); the text as it was when ICU cannot do it.
QString inLatinLetters(const QString& text)
{
    static std::mutex guard;
    // The transliterator is built once, on first use. If it fails to open, the pointer stays null,
    // and every call then returns the text unchanged.
    static std::unique_ptr<UTransliterator, decltype(&utrans_close)> latin = [] {
        UErrorCode status = U_ZERO_ERROR;
        UTransliterator* made =
            utrans_openU(u"Any-Latin; Latin-ASCII", -1, UTRANS_FORWARD, nullptr, 0, nullptr, &status);
        return std::unique_ptr<UTransliterator, decltype(&utrans_close)>(U_SUCCESS(status) ? made : nullptr,
                                                                         &utrans_close);
    }();
    if (!latin)
        return text;
    // The lock is needed because every caller shares the one transliterator.
    const std::lock_guard lock(guard);
    // The result can be longer than the input. The buffer starts at four times the text length
    // plus 16 and doubles on each overflow. Once it reaches 64 times the text length, an overflow
    // counts as a failure.
    for (qsizetype capacity = text.size() * 4 + 16;; capacity *= 2) {
        std::u16string buffer(static_cast<std::size_t>(capacity), u'\0');
        // Each pass starts from a fresh copy, because the transliterator rewrites the buffer in
        // place.
        std::copy(text.utf16(), text.utf16() + text.size(), buffer.begin());
        auto length = static_cast<int32_t>(text.size());
        int32_t limit = length;
        UErrorCode status = U_ZERO_ERROR;
        utrans_transUChars(latin.get(), buffer.data(), &length, static_cast<int32_t>(capacity), 0, &limit, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR && capacity < text.size() * 64)
            continue;
        if (U_FAILURE(status))
            return text;
        return QString::fromUtf16(buffer.data(), length);
    }
}

} // namespace

FoldedText foldToCp1252(const QString& text)
{
    FoldedText folded;
    QString foreign; // characters for ICU, one word at a time
    // Hands the gathered run to ICU in one piece, so that neighbouring characters give context. It
    // writes each resulting character, or "?" where the code page still lacks it. latinised is set
    // only when a held letter comes out.
    const auto transliterate = [&] {
        if (foreign.isEmpty())
            return;
        for (const char32_t c : inLatinLetters(foreign).toUcs4()) {
            const bool latin = codePageHolds(c);
            folded.text += latin ? QString::fromUcs4(&c, 1) : QStringLiteral("?");
            folded.latinised = folded.latinised || (latin && QChar::isLetter(c));
        }
        foreign.clear();
    };
    // Composed first, so that "e" with a combining acute becomes the é the code page holds.
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (codePageHolds(c)) {
            // A held character ends the current run. The run is written first, so the order of the
            // text is kept.
            transliterate();
            folded.text += QString::fromUcs4(&c, 1);
            continue;
        }
        // Counted once for each missing character, however it is replaced in the end; "Петров"
        // counts 6.
        ++folded.replaced;
        if (const QString plain = decomposed(c); !plain.isEmpty()) {
            transliterate();
            folded.text += plain;
        } else if (const auto found = nearestLetters().find(c); found != nearestLetters().end()) {
            transliterate();
            folded.text += found.value();
        } else {
            foreign += QString::fromUcs4(&c, 1);
        }
    }
    // A run at the end of the text is still pending here.
    transliterate();
    return folded;
}

} // namespace ves::contacts
