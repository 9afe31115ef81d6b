#include "dialer/CallCost.h"

#include "Printing.h"
#include "ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace ves {
namespace {

using callcost::callDisplay;

TEST(CallCost, DurationIsHoursMinutesSeconds)
{
    const struct {
        qint64 seconds;
        const char* text;
    } cases[] = {{0, "0:00:00"},    {1, "0:00:01"},      {90, "0:01:30"},      {3599, "0:59:59"},
                 {3725, "1:02:05"}, {36000, "10:00:00"}, {360000, "100:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(callcost::durationText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(CallCost, IsProRataToTheSecondAtTheRateOfThePeriod)
{
    const struct {
        qint64 seconds;
        const char* rate;
        RatePeriod period;
        const char* cost;
    } cases[] = {
        {90, "0.10", RatePeriod::Minute, "0.15"},
        {1800, "6.00", RatePeriod::Hour, "3.00"},
        {1, "0.10", RatePeriod::Minute, "0.00"}, // no started minute is rounded up
        {3725, "0.10", RatePeriod::Minute, "6.21"},
        {90, "0.10", RatePeriod::Hour, "0.00"}, // the same call per hour: a sixtieth
        {5400, "0.10", RatePeriod::Hour, "0.15"},
        {60, "0.10     ", RatePeriod::Minute, "0.10"}, // a rate from the grid keeps its blanks
        {60, "  1,234.50", RatePeriod::Minute, "1,234.50"},
        {60, "$2.5", RatePeriod::Minute, "2.50"},
        {90, "", RatePeriod::Minute, "0.00"}, // the trailing blank row's empty rate
        {90, "abc", RatePeriod::Minute, "0.00"},
        {90, "1.2.3", RatePeriod::Minute, "0.00"},
        // A rate as wide as the field for a long call: the exact product does not overflow;
        // a float keeps seven digits of the cost.
        {10'000'000, "999999999", RatePeriod::Minute, "166,666,700,000,000.00"},
    };
    for (const auto& c : cases) {
        const float value = callcost::cost(c.seconds, QString::fromLatin1(c.rate), c.period);
        EXPECT_EQ(callcost::costText(value), QString::fromLatin1(c.cost)) << c.seconds << " s at " << c.rate;
    }
}

TEST(CallCost, KeepsTheCostInSinglePrecision)
{
    // 0.1 per minute for 7 s is 0.011666..., held as a float, not as a double.
    EXPECT_EQ(callcost::cost(7, QStringLiteral("0.10"), RatePeriod::Minute), static_cast<float>(0.7 / 60.0));
}

TEST(CallCost, DisplaysShowDurationCostAndCaption)
{
    const callcost::CallDisplay shown = callDisplay(90, QStringLiteral("0.10"), RatePeriod::Minute);
    EXPECT_EQ(shown.duration, QStringLiteral("  0:01:30"));
    EXPECT_EQ(shown.expense, QStringLiteral(" $ 0.15"));
    EXPECT_EQ(shown.caption, QStringLiteral("Timer:0:01:30, Cost:$0.15, Phone Dialer"));

    const callcost::CallDisplay big = callDisplay(60, QStringLiteral("1234.5"), RatePeriod::Minute);
    EXPECT_EQ(big.expense, QStringLiteral(" $ 1,234.50"));
    EXPECT_EQ(big.caption, QStringLiteral("Timer:0:01:00, Cost:$1,234.50, Phone Dialer"));
}

TEST(CallTimer, CountsFromTheLastStartAndShowsNothingWhileStopped)
{
    const QDateTime start(QDate(1996, 12, 15), QTime(9, 4, 33));
    CallTimer timer;
    EXPECT_FALSE(timer.tick(start.addSecs(5), QStringLiteral("0.10"), RatePeriod::Minute));

    timer.start(start);
    auto shown = timer.tick(start.addSecs(90), QStringLiteral("0.10"), RatePeriod::Minute);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->caption, QStringLiteral("Timer:0:01:30, Cost:$0.15, Phone Dialer"));
    // A new period reprices the whole call.
    EXPECT_EQ(timer.tick(start.addSecs(90), QStringLiteral("6.00"), RatePeriod::Hour)->expense,
              QStringLiteral(" $ 0.15"));

    timer.stop();
    EXPECT_FALSE(timer.tick(start.addSecs(91), QStringLiteral("0.10"), RatePeriod::Minute));

    timer.start(start.addSecs(200)); // a restart counts from zero
    EXPECT_EQ(timer.tick(start.addSecs(201), QStringLiteral("0.10"), RatePeriod::Minute)->duration,
              QStringLiteral("  0:00:01"));
    // A clock set back during the call shows no negative time.
    EXPECT_EQ(timer.tick(start, QStringLiteral("0.10"), RatePeriod::Minute)->duration, QStringLiteral("  0:00:00"));
}

TEST(CallTimer, StartAndStopAskTheirQuestions)
{
    test::ScriptedPrompter prompter;
    prompter.expectMessage(QStringLiteral("Timer Started"), QStringLiteral("Timer started"))
        .expectMessage(QStringLiteral("Would like like to reset the Call Duration & Expense back to 0?"),
                       QStringLiteral("Reset values"), Buttons::YesNo, Icon::None, Answer::Yes)
        .expectMessage(QStringLiteral("Would like like to reset the Call Duration & Expense back to 0?"),
                       QStringLiteral("Reset values"), Buttons::YesNo, Icon::None, Answer::No);
    CallTimer::announceStart(prompter);
    EXPECT_TRUE(CallTimer::askReset(prompter));
    EXPECT_FALSE(CallTimer::askReset(prompter));
    prompter.verifyDone();
}

} // namespace
} // namespace ves
