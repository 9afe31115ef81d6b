// Comparing a stored field with a text without decoding it.
#include "store/StoredText.h"

#include <gtest/gtest.h>

namespace ves::test {
namespace {

// A stored field matches a text exactly as the decoded field, trimmed of its blanks, compares
// with the text trimmed of its blanks.
TEST(StoredText, MatchesAFieldAsItsDecodedTextWouldCompare)
{
    const StoredText ann(QStringLiteral("  Ann "));
    EXPECT_TRUE(ann.matches("Ann                      "));
    EXPECT_TRUE(ann.matches("   Ann"));
    EXPECT_FALSE(ann.matches("ann                      "));
    EXPECT_FALSE(ann.matches("Anne                     "));
    EXPECT_FALSE(ann.matches("Ann\t                     ")); // only blanks are trimmed

    EXPECT_TRUE(StoredText(QString()).matches("                         "));
    EXPECT_TRUE(StoredText(QString()).matches(""));
    EXPECT_FALSE(StoredText(QString()).matches("x"));

    // Windows-1252 both ways: the euro sign is byte 0x80; a character outside the code page,
    // stored as '?', matches no field, not even one holding '?'.
    EXPECT_TRUE(StoredText(QStringLiteral("\u20AC 5")).matches("\x80 5"));
    EXPECT_FALSE(StoredText(QStringLiteral("\u0100")).matches("?"));
    EXPECT_TRUE(StoredText(QStringLiteral("?")).matches("?  "));
}

} // namespace
} // namespace ves::test
