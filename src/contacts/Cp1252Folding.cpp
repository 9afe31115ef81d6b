#include "contacts/Cp1252Folding.h"

#include "store/Cp1252.h"

#include <QHash>

namespace ves::contacts {

namespace {

bool codePageHolds(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    if (c > 0xFFFF)
        return false;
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
        {U'ł', QStringLiteral("l")}, {U'Ł', QStringLiteral("L")}, {U'đ', QStringLiteral("d")},
        {U'Đ', QStringLiteral("D")}, {U'ħ', QStringLiteral("h")}, {U'Ħ', QStringLiteral("H")},
        {U'ı', QStringLiteral("i")}, {U'ŀ', QStringLiteral("l")}, {U'Ŀ', QStringLiteral("L")},
        {U'ŧ', QStringLiteral("t")}, {U'Ŧ', QStringLiteral("T")}, {U'ĸ', QStringLiteral("k")},
        {U'ŋ', QStringLiteral("n")}, {U'Ŋ', QStringLiteral("N")}, {U'ƀ', QStringLiteral("b")},
        {U'ɨ', QStringLiteral("i")}, {U'ə', QStringLiteral("e")}, {U'Ə', QStringLiteral("E")},
        {U'ȷ', QStringLiteral("j")},
        {U'\u2010', QStringLiteral("-")}, {U'\u2011', QStringLiteral("-")}, {U'\u2012', QStringLiteral("-")},
        {U'\u2015', QStringLiteral("-")}, {U'\u2212', QStringLiteral("-")},
    };
    return table;
}

// The character's compatibility decomposition without its combining marks, when the code page
// holds all of what is left.
QString decomposed(char32_t c)
{
    const QString parts = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    QString plain;
    for (const QChar part : parts) {
        const auto category = part.category();
        if (category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
            && category != QChar::Mark_Enclosing)
            plain += part;
    }
    return !plain.isEmpty() && codePageHolds(plain) ? plain : QString();
}

} // namespace

FoldedText foldToCp1252(const QString& text)
{
    FoldedText folded;
    // Composed first, so that "e" with a combining acute becomes the é the code page holds.
    for (const char32_t c : text.normalized(QString::NormalizationForm_C).toUcs4()) {
        if (codePageHolds(c)) {
            folded.text += QString::fromUcs4(&c, 1);
            continue;
        }
        ++folded.replaced;
        if (const QString plain = decomposed(c); !plain.isEmpty())
            folded.text += plain;
        else if (const auto found = nearestLetters().find(c); found != nearestLetters().end())
            folded.text += found.value();
        else
            folded.text += u'?';
    }
    return folded;
}

} // namespace ves::contacts
