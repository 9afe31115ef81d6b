#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace ves::contacts {

// The text of a contacts file. `charset` names the character set a file or a value declares, or
// the one the user chose: any name the converter knows ("WINDOWS-1251", "Shift_JIS", "KOI8-R",
// "UTF-16LE" ...). Without one (or with a name the converter does not know) the text is UTF-8,
// and bytes that are not UTF-8 are taken as Windows-1252, as older programs wrote them.
QString decodeText(QByteArrayView bytes, const QString& charset = {});

// Whether the converter knows the character set of that name.
bool knowsCharset(const QString& charset);

// Whether the bytes are UTF-8 (plain ASCII is).
bool isUtf8(QByteArrayView bytes);

// The bytes without a UTF-8 byte-order mark; UTF-16 with a byte-order mark, or without one
// where the zero bytes in every other place show it, becomes UTF-8.
QByteArray withoutByteOrderMark(const QByteArray& bytes);

// The character set the bytes most likely are in, when they are not UTF-8 (nothing when they
// are): ICU's guess where it is a sound one, else Windows-1252.
std::optional<QString> likelyCharset(QByteArrayView bytes);

// Whether the bytes are blanks and line ends only (or none), without copying them.
bool isBlank(QByteArrayView bytes);

// Whether the bytes look like a binary file rather than text (a NUL byte, or many control
// bytes near the start).
bool looksBinary(QByteArrayView bytes);

// The length of the line end at `i` in a text: LF, CR LF, a lone CR, or CR CR LF (as some
// phones write), else 0.
inline char16_t codeUnit(char c)
{
    return static_cast<unsigned char>(c);
}
inline char16_t codeUnit(QChar c)
{
    return c.unicode();
}
template <class Text>
qsizetype lineEndAt(const Text& text, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < text.size() ? codeUnit(text[k]) : u'\0'; };
    if (at(i) == u'\n')
        return 1;
    if (at(i) != u'\r')
        return 0;
    if (at(i + 1) == u'\n')
        return 2;
    if (at(i + 1) == u'\r' && at(i + 2) == u'\n')
        return 3;
    return 1;
}

} // namespace ves::contacts
