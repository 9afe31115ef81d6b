/*
 * Checks the conversion between text and the single-byte Windows-1252 code page. Every byte value
 * must decode and encode back to itself, and each character must encode to exactly one byte, with
 * '?' standing for characters outside the page. fitField must then pad with blanks or cut text to
 * a field width counted in characters.
 */
#include "store/Cp1252.h"

#include <gtest/gtest.h>

namespace ves {
namespace {

TEST(Cp1252, EveryByteReadsBackAsItself)
{
    QByteArray all;
    // Bytes 0x81 and 0x8D, which the page leaves undefined, are included, so any byte dropped or
    // merged on the way would change the size check below.
    for (int byte = 0; byte < 256; ++byte)
        all.append(char(byte));
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}

struct CharacterCase {
    const char16_t* text;
    QByteArray bytes;
};

class Cp1252Characters : public ::testing::TestWithParam<CharacterCase> {};

TEST_P(Cp1252Characters, EncodeAsOneByteEach)
{
    const QString text = QString::fromUtf16(GetParam().text);
    EXPECT_EQ(toCp1252(text), GetParam().bytes) << text.toStdString();
}

// Each case pairs UTF-16 text with the bytes it must encode to; the failure message shows the
// text.
INSTANTIATE_TEST_SUITE_P(
    Table, Cp1252Characters,
    ::testing::Values(CharacterCase{u"Mary", "Mary"},
                      CharacterCase{u"Zo\u00EB \u00A3 \u00FF", "Zo\xEB \xA3 \xFF"},   // Latin-1 range
                      CharacterCase{u"\u20AC\u2122\u0178\u2013", "\x80\x99\x9F\x96"}, // the 0x80..0x9F block
                      CharacterCase{u"\u0081\u008D", "\x81\x8D"},                     // undefined there: kept
                      CharacterCase{u"\u0394x\u4E2D", "?x?"},                         // outside the code page
                      CharacterCase{u"a\U0001F600b", "a?b"}, // a surrogate pair is one character
                      CharacterCase{u"1\r\n2", "1\r\n2"}));

// "Annabel" cut to 4 gives "Anna", and empty text becomes three blanks. In the last case the
// emoji, a surrogate pair, takes one position as '?', the euro sign takes one as 0x80, and "ab"
// fills the remaining two.
TEST(Cp1252, FitFieldPadsOrCutsToTheWidthInCharacters)
{
    EXPECT_EQ(fitField(QStringLiteral("Ann"), 6), QByteArray("Ann   "));
    EXPECT_EQ(fitField(QStringLiteral("Annabel"), 4), QByteArray("Anna"));
    EXPECT_EQ(fitField(QString(), 3), QByteArray("   "));
    // Characters outside the code page still take one position each.
    EXPECT_EQ(fitField(QString::fromUtf16(u"\U0001F600\u20ACabc"), 4),
              QByteArray("?\x80"
                         "ab"));
}

} // namespace
} // namespace ves
