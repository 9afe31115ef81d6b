#include "store/Cp1252.h"

#include <QList>
#include <QStringView>

#include <array>

namespace ves {

namespace {

// Windows-1252 agrees with Latin-1 everywhere except 0x80..0x9F. There it places
// typographic characters; the five positions it leaves undefined keep the control
// character of the same value, so every byte reads back as the byte it was.
constexpr std::array<char16_t, 32> HighControls{
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

constexpr char Unmappable = '?';

char encodeCodePoint(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<char>(codePoint);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        if (HighControls[i] == codePoint)
            return static_cast<char>(0x80 + i);
    }
    return Unmappable;
}

} // namespace

QByteArray toCp1252(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // One byte per character: a character outside the basic plane (a surrogate pair in the
    // QString) becomes a single '?'.
    for (char32_t codePoint : QStringView(text).toUcs4())
        bytes.append(encodeCodePoint(codePoint));
    return bytes;
}

QString fromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        *out++ = (value >= 0x80 && value < 0xA0) ? QChar(HighControls[value - 0x80]) : QChar(value);
    }
    return text;
}

QByteArray fitField(const QString& value, int width)
{
    QByteArray bytes = toCp1252(value);
    if (bytes.size() > width)
        bytes.truncate(width);
    else
        bytes.append(width - bytes.size(), ' ');
    return bytes;
}

} // namespace ves
