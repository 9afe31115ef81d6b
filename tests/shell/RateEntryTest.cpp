/*
 * Tests `RateEntry::run`, which asks for a rate per hour or per minute under "Enter Rate" with
 * "0.10" offered as the default. The typed text comes back exactly as entered, an unreadable
 * answer shows the warning and asks again in the same box, and an empty answer returns no value.
 */
#include "ScriptedPrompter.h"
#include "shell/widgets/Entries.h"

#include <gtest/gtest.h>

namespace ves {
namespace {

using test::ScriptedPrompter;

const QString PerMinute = QStringLiteral("Enter Rate in $ / Minute");
const QString PerHour = QStringLiteral("Enter Rate in $ / Hour");
const QString Title = QStringLiteral("Enter Rate");
const QString Default = QStringLiteral("0.10");
const QString Invalid = QStringLiteral("Invalid rate given, try again!");

class RateEntryTest : public ::testing::Test {
protected:
    void TearDown() override { prompter.verifyDone(); }

    ScriptedPrompter prompter;
    // `entry` is declared after `prompter` because it is built with a reference to it, and members
    // are initialised in declaration order.
    RateEntry entry{prompter};
};

TEST_F(RateEntryTest, AcceptedRateIsKeptExactlyAsTyped)
{
    struct Case {
        bool perHour;
        QString answer;
    };
    // The trailing blank in "0.10 " is kept, and a negative rate and zero are both accepted.
    const Case cases[] = {
        {false, "0.10 "},
        {false, "-0.05"},
        {true, "0"},
        {true, "12.3456789"}, // longer than the stored field: the caption keeps it whole
    };
    for (const Case& c : cases) {
        prompter.expectInput(c.perHour ? PerHour : PerMinute, Title, Default, c.answer);
        EXPECT_EQ(entry.run(c.perHour), std::optional<QString>(c.answer)) << c.answer.toStdString();
    }
}

TEST_F(RateEntryTest, UnreadableRatesAreRefusedAndAskedAgainWithTheSameBox)
{
    // Blanks alone count as unreadable and bring the warning, while a truly empty answer cancels.
    prompter.expectInput(PerHour, Title, Default, "ten cents")
        .expectMessage(Invalid)
        .expectInput(PerHour, Title, Default, "   ")
        .expectMessage(Invalid)
        .expectInput(PerHour, Title, Default, "0.25");

    EXPECT_EQ(entry.run(true), std::optional<QString>("0.25"));
}

TEST_F(RateEntryTest, CancelLeavesTheRateAsItIs)
{
    prompter.expectInput(PerMinute, Title, Default, "abc")
        .expectMessage(Invalid)
        .expectInput(PerMinute, Title, Default, "");

    // The empty answer after a refusal cancels without another warning, and `run` returns
    // `std::nullopt`.
    EXPECT_EQ(entry.run(false), std::nullopt);
}

} // namespace
} // namespace ves
