// The memo's text page, its line breaking, the search match and the copied text: the pieces of
// the memo window that work on texts alone.
#include "memos/MemoPrintout.h"
#include "memos/MemoClipboard.h"
#include "memos/MemoFind.h"

#include <gtest/gtest.h>

namespace ves {
namespace {

// Tests expect this pair wherever a memo text or a printed page breaks a line: inside the memo
// texts, at the ends of the page's box lines and before the status and closing lines.
const QString CrLf = QStringLiteral("\r\n");

// Builds a run of one Latin-1 character, so that texts whose length decides the 75-character break
// can be sized exactly.
QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

// One text for memoTextLines, with the lines it must give; name is streamed with a failing
// expectation so the case can be told apart.
struct BreakCase {
    const char* name;
    QString text;
    QStringList lines;
};

// The cases together show the rule: a line ends at a CRLF pair, which is dropped, or after the
// first blank among characters 66 to 75, or else at 75 with a hyphen. A text too short for any cut
// stays one line with its pairs kept in it.
TEST(MemoTextLines, BreakAtLineBreaksBlanksOrWithAHyphen)
{
    // Five letters after the 75 'a's show where the cut falls: "bcdef" is the whole second line.
    const QString letters80 = repeated('a', 75) + QStringLiteral("bcdef");
    // A blank at character 70: characters 1 to 70 make the line, the next starts at 71.
    const QString blankAt70 = repeated('a', 69) + u' ' + repeated('b', 20);
    // Blanks only before character 66: cut at 75 with a hyphen.
    const QString earlyBlanks = QStringLiteral("aaa bbb ") + repeated('c', 72);
    // A blank at character 65 is too early to end a line.
    const QString blankAt65 = repeated('a', 64) + u' ' + repeated('b', 20);
    // A line break at character 40 of a long text.
    const QString breakAt40 = repeated('a', 39) + CrLf + repeated('b', 60);
    // The first blank among 66 to 75 wins over a later one.
    const QString twoLateBlanks = repeated('a', 65) + u' ' + repeated('b', 5) + u' ' + repeated('c', 10);

    // "exactly 75 characters" is still cut: 75 'z' plus a hyphen, then an empty line. The
    // 8-character short text is not cut. An empty text gives one empty line, not none.
    const std::vector<BreakCase> cases{
        {"80 characters, no blank", letters80, {repeated('a', 75) + u'-', QStringLiteral("bcdef")}},
        {"blank at 70", blankAt70, {repeated('a', 69) + u' ', repeated('b', 20)}},
        {"only early blanks", earlyBlanks, {earlyBlanks.left(75) + u'-', earlyBlanks.mid(75)}},
        {"blank at 65", blankAt65, {blankAt65.left(75) + u'-', repeated('b', 10)}},
        {"line break at 40", breakAt40, {repeated('a', 39), repeated('b', 60)}},
        {"line break first", CrLf + repeated('x', 80), {QString(), repeated('x', 75) + u'-', QStringLiteral("xxxxx")}},
        {"first late blank", twoLateBlanks, {repeated('a', 65) + u' ', repeated('b', 5) + u' ' + repeated('c', 10)}},
        {"short text keeps its line breaks",
         QStringLiteral("one") + CrLf + QStringLiteral("two"),
         {QStringLiteral("one") + CrLf + QStringLiteral("two")}},
        {"exactly 75 characters", repeated('z', 75), {repeated('z', 75) + u'-', QString()}},
        {"empty text", QString(), {QString()}},
    };
    // Every case runs even if an earlier one fails; the name labels the failure.
    for (const BreakCase& c : cases)
        EXPECT_EQ(memoTextLines(c.text), c.lines) << c.name;
}

// Only the '\r' of the pair falls within the first 75 characters, so no line break is seen there.
TEST(MemoTextLines, APairCutByTheSeventyFifthCharacterIsNotALineBreakThere)
{
    // The pair starts at character 75: it is not wholly within the first 75 characters.
    const QString text = repeated('a', 74) + CrLf + QStringLiteral("tail");
    // The cut at 75 comes after the '\r' and adds a hyphen, and the '\n' starts the second line.
    EXPECT_EQ(memoTextLines(text), (QStringList{repeated('a', 74) + QStringLiteral("\r-"), QStringLiteral("\ntail")}));
}

TEST(MemoPage, PrintsTheBoxesAsShownThenTheStatusAndTheClosingLine)
{
    // The blank after "Tom" and before "Bob" show that the fields are printed as given, not
    // trimmed. The 80-character text shows that the page breaks the text with memoTextLines.
    const MemoPage page{QStringLiteral("Tom "), QStringLiteral("12/15/96 9:04:33 AM"), QStringLiteral(" Bob"),
                        repeated('a', 80), QStringLiteral("Memo No.  3 0f  5 For Tom ")};
    // The header starts with two line breaks. "From/About:" is followed by one blank plus the
    // field's own leading blank. The status line and the closing line each begin with a line
    // break.
    EXPECT_EQ(memoPageLines(page),
              (QStringList{
                  CrLf + CrLf + QStringLiteral("Message to: Tom ") + CrLf,
                  QStringLiteral("Date/Time:  12/15/96 9:04:33 AM") + CrLf,
                  QStringLiteral("From/About:  Bob") + CrLf,
                  repeated('a', 75) + u'-',
                  QStringLiteral("aaaaa"),
                  CrLf + QStringLiteral("Memo No.  3 0f  5 For Tom "),
                  CrLf + QStringLiteral("Printed with Vesmarin v1.5"),
              }));
}

TEST(MemoFindMatch, SearchesTheFourFieldsAsStoredWithoutRegardToCapitals)
{
    // Each field is padded to the width it has when stored (25, 25, 30, 940, 30 and 30), so the
    // search sees the padding as well.
    MemoRecord memo;
    memo.MemoTo = QStringLiteral("Tom").leftJustified(25);
    memo.FromAbout = QStringLiteral("Bob").leftJustified(25);
    memo.MemoDate = QStringLiteral("12/15/96 9:04:33 AM").leftJustified(30);
    memo.MemoText = QStringLiteral("Buy milk").leftJustified(940);
    memo.AlarmTime = QStringLiteral("09:04 AM").leftJustified(30);
    memo.AlarmDate = QStringLiteral("12/16/96").leftJustified(30);

    // Capitals are ignored both ways: capitals typed against small letters stored, and small
    // letters typed against capitals.
    EXPECT_TRUE(memoMatches(memo, QStringLiteral("TOM")));
    EXPECT_TRUE(memoMatches(memo, QStringLiteral("bob")));
    EXPECT_TRUE(memoMatches(memo, QStringLiteral("12/15")));
    EXPECT_TRUE(memoMatches(memo, QStringLiteral("MILK")));
    EXPECT_TRUE(memoMatches(memo, QStringLiteral("Tom  ")));  // the padding is searched too
    EXPECT_FALSE(memoMatches(memo, QStringLiteral("09:04"))); // not in the alarm fields
    EXPECT_FALSE(memoMatches(memo, QStringLiteral("12/16")));
    EXPECT_FALSE(memoMatches(memo, QStringLiteral("TomBob"))); // each field by itself
}

TEST(MemoFindMatch, TheStoredRecordMatchesExactlyWhereTheDecodedMemoDoes)
{
    // The texts hold accented letters and a capital whose small form lies outside Latin-1, so that
    // ignoring capitals is tested beyond plain ASCII.
    MemoRecord memo;
    memo.MemoTo = QStringLiteral("Tom");
    memo.FromAbout = QStringLiteral("Zoë Bob");
    memo.MemoDate = QStringLiteral("12/15/96 9:04:33 AM");
    memo.MemoText = QStringLiteral("Buy MILK and crème brûlée\r\nthen call Ÿves");
    memo.AlarmTime = QStringLiteral("09:04 AM");
    memo.AlarmDate = QStringLiteral("12/16/96");
    // encodeRecord then decodeRecord gives the memo as it is stored, so memoMatches sees exactly
    // what StoredMemoSearch sees in the bytes.
    const QByteArray record = encodeRecord(memo);
    const MemoRecord asStored = decodeRecord<MemoRecord>(record);
    // The list mixes accented capitals, trailing blanks, alarm values, a '@' and texts that join
    // words of two fields. The loop asks only that the two searches agree.
    for (const char* typed : {"tom", "TOM  ", "zoË", "ZOË BOB", "milk", "Milk And", "CRÈME", "brÛlÉe", "\r\nthen",
                              "ÿves", "yves", "09:04", "12/16", "TomZo", "m  ", "e Z", "@", "bob                  x"}) {
        // Read as UTF-8 because the literals hold characters beyond ASCII.
        const QString text = QString::fromUtf8(typed);
        EXPECT_EQ(StoredMemoSearch(text).matches(record), memoMatches(asStored, text)) << typed;
    }
    // Agreement alone would also pass if both searches always failed, so one match and one miss
    // are pinned down here.
    EXPECT_TRUE(StoredMemoSearch(QStringLiteral("milk and")).matches(record));
    EXPECT_FALSE(StoredMemoSearch(QStringLiteral("12/16")).matches(record));
}

TEST(MemoCopyText, WholeMemoUnlessAPartIsSelected)
{
    // Built as "Memo to: " plus the addressee, a CRLF, "Memo From/About: " plus the From/About
    // field as given, another CRLF, then the text.
    const QString whole = QStringLiteral("Memo to: Tom\r\nMemo From/About:  Bob \r\n Call me \r\nsoon");
    const QString text = QStringLiteral(" Call me \r\nsoon");
    const auto copied = [&](const QString& selection) {
        return MemoClipboard::copyText(QStringLiteral("Tom"), QStringLiteral(" Bob "), text, selection);
    };
    // With no selection the whole memo is copied. A selection equal to the text apart from its
    // outer blanks counts as no selection. Any other selection is copied by itself.
    EXPECT_EQ(copied(QString()), whole);
    EXPECT_EQ(copied(QStringLiteral("Call me \r\nsoon")), whole); // the whole text, blanks aside
    EXPECT_EQ(copied(QStringLiteral("me \r\nso")), QStringLiteral("me \r\nso"));
}

} // namespace
} // namespace ves
