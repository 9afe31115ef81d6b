/*
 * Tests `NumberEntry` and `isValidPhoneNumber` by queuing each prompt and message on a
 * `ScriptedPrompter` before the call that shows it. A valid number holds only ASCII digits,
 * blanks, hyphens and round brackets, and the empty text also counts as valid. The records style
 * asks under "Phone Number", offering the old caption as the default unless it is
 * `NoNumberCaption`, and does not ask at all while the caption is `IdleCaption`. The users-book
 * style always asks under `ApplicationTitle` with an empty default. An empty answer shows "No
 * Number!" and gives back `NoNumberCaption`, and a refused answer shows the warning and asks
 * again.
 */
#include "ScriptedPrompter.h"
#include "shell/widgets/Entries.h"

#include <gtest/gtest.h>

namespace ves {
namespace {

using test::ScriptedPrompter;

const QString Prompt = QStringLiteral("Enter New Number");
const QString RecordsTitle = QStringLiteral("Phone Number");
const QString NoNumber = QStringLiteral("No Number!");
const QString NotValid = QStringLiteral("Not a valid phone number, try again!");

class NumberEntryTest : public ::testing::Test {
protected:
    // Checking in `TearDown` makes any queued prompt that no run used up fail the test.
    void TearDown() override { prompter.verifyDone(); }

    QString runRecords(const QString& caption)
    {
        // A fresh records-style entry is built for each call, so no state carries from one run to
        // the next.
        return NumberEntry(prompter, NumberEntry::recordsStyle()).run(caption);
    }

    ScriptedPrompter prompter;
};

// This is a plain test that needs no prompter. Blank-only and empty text pass. A tab, a dot, a
// plus sign, letters, and digits outside ASCII are each refused.
TEST(PhoneNumberCharacters, OnlyDigitsBlanksHyphensAndBrackets)
{
    struct Case {
        const char16_t* text;
        bool valid;
    };
    const Case cases[] = {
        {u"(555) 123-4567", true},
        {u"555 0123", true},
        {u"   ", true},
        {u"-()", true},
        {u"", true},
        {u"555-0123 ext 4", false},
        {u"+1 555 0123", false},
        {u"555.0123", false},
        {u"555\t0123", false},
        {u"555 \u0661\u0662", false},   // digits of another script
        {u"\uff15\uff15\uff15", false}, // full-width digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(isValidPhoneNumber(QString::fromUtf16(c.text)), c.valid) << QString::fromUtf16(c.text).toStdString();
}

TEST_F(NumberEntryTest, AcceptedAnswersBecomeTheCaptionExactlyAsTyped)
{
    for (const QString& answer : {QStringLiteral("(555) 123-4567"), QStringLiteral(" 555 0123 "), QStringLiteral("   "),
                                  QStringLiteral("-()"), QStringLiteral("1234567890 1234567890 1234567890")}) {
        // The default is empty even though the caption is the no-number marker, so the marker is
        // never offered back. The answer comes back untrimmed: " 555 0123 " keeps its outer
        // blanks, and thirty digits are taken with no limit on length.
        prompter.expectInput(Prompt, RecordsTitle, QString(), answer);
        EXPECT_EQ(runRecords(NoNumberCaption), answer);
    }
}

TEST_F(NumberEntryTest, RefusedAnswersAskAgainWithTheOldCaptionAsDefault)
{
    // Every refusal shows the same warning and asks again with "555 0000" as the default, so the
    // old caption is kept until an answer passes.
    prompter.expectInput(Prompt, RecordsTitle, "555 0000", "555-0123 ext 4")
        .expectMessage(NotValid)
        .expectInput(Prompt, RecordsTitle, "555 0000", "+1 555 0123")
        .expectMessage(NotValid)
        .expectInput(Prompt, RecordsTitle, "555 0000", "555 0123");

    EXPECT_EQ(runRecords("555 0000"), "555 0123");
}

TEST_F(NumberEntryTest, EmptyAnswerSaysNoNumberAndPutsTheMarkerBack)
{
    // The empty answer ends the entry with `NoNumberCaption`, even though the old caption held a
    // real number.
    prompter.expectInput(Prompt, RecordsTitle, "555 0000", "").expectMessage(NoNumber);

    EXPECT_EQ(runRecords("555 0000"), NoNumberCaption);
}

TEST_F(NumberEntryTest, RefusalThenCancelStillEndsWithoutANumber)
{
    // The caption is the no-number marker, so each prompt, including the one after the refusal,
    // offers an empty default.
    prompter.expectInput(Prompt, RecordsTitle, "", "call me")
        .expectMessage(NotValid)
        .expectInput(Prompt, RecordsTitle, "", "")
        .expectMessage(NoNumber);

    EXPECT_EQ(runRecords(NoNumberCaption), NoNumberCaption);
}

TEST_F(NumberEntryTest, RecordsEntryDoesNothingWhileTheWindowIsIdle)
{
    // Nothing is queued, and the idle caption comes back unchanged.
    EXPECT_EQ(runRecords(IdleCaption), IdleCaption);
}

TEST_F(NumberEntryTest, UsersBookAsksWithoutTitleOrDefaultInEveryMode)
{
    // One entry serves three runs. Each run asks with `ApplicationTitle` and an empty default,
    // whether the caption holds a number or is `IdleCaption`.
    const NumberEntry entry(prompter, NumberEntry::usersBookStyle());
    prompter.expectInput(Prompt, ApplicationTitle, "", "555 9876")
        .expectInput(Prompt, ApplicationTitle, "", "555 1111")
        .expectInput(Prompt, ApplicationTitle, "", "555 x")
        .expectMessage(NotValid)
        .expectInput(Prompt, ApplicationTitle, "", "")
        .expectMessage(NoNumber);

    EXPECT_EQ(entry.run("555 1234"), "555 9876");
    EXPECT_EQ(entry.run(IdleCaption), "555 1111");
    EXPECT_EQ(entry.run("555 1234"), NoNumberCaption);
}

} // namespace
} // namespace ves
