/*
 * Checks number reading and money writing: readCurrency parses into Currency, an integer in
 * ten-thousandths, readNumber into double and readWhole16 into a 16-bit whole, while moneyText and
 * moneyTextOfSingle write two decimals with thousands separators. Tables cover accepted spellings,
 * rounding of extra digits, the range ends and rejected texts; an edge test runs both readers over
 * long runs of zeros to show they agree. callCost rebuilds a call's price so the cents tests see
 * single-precision results.
 */
#include "platform/Numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace ves::numbers {
namespace {

// Its negation is also a Currency, so the range tested is symmetric; one ten-thousandth further on
// either side is rejected.
constexpr Currency MaxCurrency = std::numeric_limits<Currency>::max(); // 922337203685477.5807

// ---- readCurrency --------------------------------------------------------------------------

struct CurrencyCase {
    const char* text;
    Currency expected; // in ten-thousandths
};

class ReadCurrency : public ::testing::TestWithParam<CurrencyCase> {};

TEST_P(ReadCurrency, Accepts)
{
    const CurrencyCase& c = GetParam();
    // Worked cases: "1,234.50" gives 12345000. With extra decimals, "0.00015" is 1.5
    // ten-thousandths and rounds to even 2; "0.00025" is 2.5 and also gives 2; a single 1 far out
    // makes it above half, 3. At the top, "...5806 5" gives MaxCurrency - 1, and "...58074999"
    // stays MaxCurrency.
    EXPECT_EQ(readCurrency(QString::fromLatin1(c.text)), std::optional<Currency>(c.expected)) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Spellings, ReadCurrency, ::testing::Values(
    CurrencyCase{"0.10", 1000},
    CurrencyCase{"0.10 ", 1000},
    CurrencyCase{"  6.00\t", 60000},
    CurrencyCase{"-0.05", -500},
    CurrencyCase{"+1", 10000},
    CurrencyCase{"0", 0},
    CurrencyCase{"-0", 0},
    CurrencyCase{"007", 70000},
    CurrencyCase{".5", 5000},
    CurrencyCase{"5.", 50000},
    CurrencyCase{"$1.50", 15000},
    CurrencyCase{"$-1.5", -15000},
    CurrencyCase{"-$1.5", -15000},
    CurrencyCase{"+$2", 20000},
    CurrencyCase{"1,234.50", 12345000},
    CurrencyCase{"1,234,567", 12345670000},
    CurrencyCase{"1,2,3", 1230000},
    CurrencyCase{"1.2345", 12345}));
// clang-format on

// More than four decimals: half to even on the dropped digits, all of them counted.
// clang-format off
INSTANTIATE_TEST_SUITE_P(Rounding, ReadCurrency, ::testing::Values(
    CurrencyCase{"0.00005", 0},
    CurrencyCase{"0.00015", 2},
    CurrencyCase{"0.00025", 2},
    CurrencyCase{"0.000250000000000000000001", 3},
    CurrencyCase{"0.00004999999", 0},
    CurrencyCase{"0.00006", 1},
    CurrencyCase{"-0.00015", -2},
    CurrencyCase{"-0.00025", -2},
    CurrencyCase{"1.99995", 20000},
    CurrencyCase{"9.99999", 100000}));
// clang-format on

// clang-format off
INSTANTIATE_TEST_SUITE_P(Range, ReadCurrency, ::testing::Values(
    CurrencyCase{"922337203685477.5807", MaxCurrency},
    CurrencyCase{"-922337203685477.5807", -MaxCurrency},
    CurrencyCase{"922,337,203,685,477.5807", MaxCurrency},
    CurrencyCase{"922337203685477.58065", MaxCurrency - 1},
    CurrencyCase{"922337203685477.58074999", MaxCurrency},
    CurrencyCase{"000000000000000000000001.5", 15000},
    CurrencyCase{"922337203685477", 9223372036854770000}));
// clang-format on

TEST(ReadCurrency, RejectsOtherTexts)
{
    // Rejected: more than one point, sign or dollar, a comma at an end, doubled or next to the
    // point, a comma after the point, exponents, blanks inside, trailing signs, parentheses and
    // hex. The range cases fail even when rounding is counted: "...58075" rounds to 5808, past the
    // top, and any whole part above 922337203685477 overflows.
    for (const char* text :
         {"", " ", "abc", "1.2.3", "--1", "+-1", "-+1", "$$1", "-$-1", ".", "$", "-", "$.", "1,", ",1", "1,,2", "1,.5",
          ",.5", "1.5,0", "1.,5", "1e3", "1 000", "1-", "1$", "$ 1", "- 1", "(1)", "0x10", "1a", "\xef\xbc\x91",
          // out of range, also after rounding
          "922337203685477.5808", "922337203685477.58075", "-922337203685477.5808", "999999999999999",
          "1000000000000000", "99999999999999999999999999"}) {
        EXPECT_EQ(readCurrency(QString::fromUtf8(text)), std::nullopt) << text;
    }
}

// ---- readNumber and readWhole16 ------------------------------------------------------------

TEST(ReadNumber, AcceptsCurrencySpellingsAndExponents)
{
    // Currency spellings plus an exponent, applied to the whole number: "$1,000e-3" is 1000 times
    // 10^-3, 1.
    const std::pair<const char*, double> cases[] = {
        {"3", 3.0},         {" 2.7 ", 2.7},     {"-$1,234.5", -1234.5}, {"$-1.5", -1.5},
        {".5", 0.5},        {"5.", 5.0},        {"1e3", 1000.0},        {"1.5E-2", 0.015},
        {"-2.5e+1", -25.0}, {"$1,000e-3", 1.0}, {"0e99999", 0.0},       {"1,2,3", 123.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readNumber(QString::fromLatin1(text)), std::optional<double>(expected)) << text;
}

TEST(ReadNumber, RejectsOtherTexts)
{
    // An exponent must have digits and be whole; values past the double range such as 1e309 are
    // rejected rather than becoming infinity, and the words inf and nan are not read.
    for (const char* text : {"", " ", "abc", "1e", "e3", "1e+", "1e-", "1e3.5", "1e3e3", "1.2.3", "--1", "inf", "nan",
                             "1,", "1 e3", "1e 3", "1e999", "1e309", "-1e309"}) {
        EXPECT_EQ(readNumber(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

// Texts at the ends of a double's range: the currency reader and the number reader agree on
// every one that the currency reader accepts. A number nearer to zero than the smallest double
// is zero to both; the number reader keeps what a double can hold.
TEST(ReadNumber, AgreesWithTheCurrencyReaderAtTheEdges)
{
    const auto zeros = [](int count) { return std::string(std::size_t(count), '0'); };
    struct EdgeCase {
        std::string text;
        Currency currency;
        double number;
    };
    // "0." then 324 zeros then 5 is 5e-325, under half the smallest double, so it reads as zero;
    // with 323 zeros it is 5e-324, nearest the smallest double. Each currency value here is what
    // its text rounds to in ten-thousandths, so digits far past the point change nothing.
    const EdgeCase cases[] = {
        {"0." + zeros(324) + "5", 0, 0.0}, // below half the smallest double
        {"-0." + zeros(324) + "5", 0, -0.0},
        {"$0." + zeros(400) + "1", 0, 0.0},
        {"0." + zeros(323) + "5", 0, 4.9406564584124654e-324}, // the smallest double
        {"0." + zeros(307) + "22250738585072014", 0, 2.2250738585072014e-308},
        {"0.00005", 0, 0.00005},
        {"-0.00015", -2, -0.00015},
        {zeros(400) + "1.5", 15000, 1.5},
        {"1." + zeros(400) + "1", 10000, 1.0},
        {"1,000." + zeros(330) + "9", 10000000, 1000.0},
        {"922337203685477.5807", std::numeric_limits<Currency>::max(), 922337203685477.5807},
    };
    for (const EdgeCase& c : cases) {
        const QString text = QString::fromStdString(c.text);
        EXPECT_EQ(readCurrency(text), std::optional<Currency>(c.currency)) << c.text;
        const std::optional<double> number = readNumber(text);
        ASSERT_TRUE(number) << c.text;
        EXPECT_EQ(*number, c.number) << c.text;
        // EXPECT_EQ takes -0.0 to equal 0.0, so the sign bit is compared on its own.
        EXPECT_EQ(std::signbit(*number), std::signbit(c.number)) << c.text;
    }
    // Out of range the other way: no double holds it, and it is no amount either.
    const QString huge = QStringLiteral("1") + QString(309, u'0');
    EXPECT_EQ(readNumber(huge), std::nullopt);
    EXPECT_EQ(readCurrency(huge), std::nullopt);
    // Written with an exponent, a number too near to zero is zero as well.
    EXPECT_EQ(readNumber(QStringLiteral("1e-999")), std::optional<double>(0.0));
    EXPECT_EQ(readNumber(QStringLiteral("-2.5e-99999999999999999999")), std::optional<double>(-0.0));
    // Underflow carries through: the whole read from 1e-999 is 0.
    EXPECT_EQ(readWhole16(QStringLiteral("1e-999")), std::optional<std::int16_t>(0));
}

TEST(ReadWhole16, RoundsHalfToEvenWithinSixteenBits)
{
    // Ties go to the even whole: 2.5 gives 2, 3.5 gives 4. Rounding happens before the range
    // check, so 32767.4 and -32768.5 fit, while 32767.5 and -32768.6 round to 32768 and -32769 and
    // are rejected below.
    const std::pair<const char*, std::int16_t> cases[] = {
        {"2.5", 2},       {"3.5", 4},         {"-2.5", -2},       {"-3.5", -4},
        {"0.5", 0},       {"-0.5", 0},        {"1.5", 2},         {"2.4999", 2},
        {"2.6", 3},       {"3", 3},           {"0", 0},           {"1e3", 1000},
        {"32767", 32767}, {"32767.4", 32767}, {"-32768", -32768}, {"-32768.5", -32768},
        {"$1,000", 1000},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readWhole16(QString::fromLatin1(text)), std::optional<std::int16_t>(expected)) << text;
}

TEST(ReadWhole16, RejectsTextsAndWholesOutOfRange)
{
    for (const char* text : {"", "abc", "32767.5", "32768", "-32768.6", "-32769", "1e5", "1e999"})
        EXPECT_EQ(readWhole16(QString::fromLatin1(text)), std::nullopt) << text;
}

// ---- Writing -------------------------------------------------------------------------------

TEST(WithSignBlank, BlankStandsForThePlusSign)
{
    // Zero and positives get a leading blank where the minus would stand; the qint64 minimum,
    // which has no positive counterpart, still writes in full.
    EXPECT_EQ(withSignBlank(3), QStringLiteral(" 3"));
    EXPECT_EQ(withSignBlank(-3), QStringLiteral("-3"));
    EXPECT_EQ(withSignBlank(0), QStringLiteral(" 0"));
    EXPECT_EQ(withSignBlank(32767), QStringLiteral(" 32767"));
    EXPECT_EQ(withSignBlank(std::numeric_limits<qint64>::min()), QStringLiteral("-9223372036854775808"));
}

struct MoneyCase {
    double value;
    const char* text;
};

class MoneyText : public ::testing::TestWithParam<MoneyCase> {};

// The table expects halves written in decimal, such as 1.005 and 2.675, to round up although their
// double values lie just below the half; 999.995 carries into a new thousands group.
TEST_P(MoneyText, TwoDecimalsHalfAwayFromZeroWithSeparators)
{
    const MoneyCase& c = GetParam();
    EXPECT_EQ(moneyText(c.value), QString::fromLatin1(c.text)) << c.value;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, MoneyText, ::testing::Values(
    MoneyCase{0.0, "0.00"},
    MoneyCase{-0.0, "0.00"},
    MoneyCase{0.05, "0.05"},
    MoneyCase{0.004, "0.00"},
    MoneyCase{0.005, "0.01"},
    MoneyCase{-0.004, "0.00"},
    MoneyCase{-0.005, "-0.01"},
    MoneyCase{0.125, "0.13"},
    MoneyCase{-0.125, "-0.13"},
    MoneyCase{1.005, "1.01"}, // stored as 1.00499999999999989...
    MoneyCase{2.675, "2.68"},
    MoneyCase{0.1 + 0.2, "0.30"},
    MoneyCase{3.0, "3.00"},
    MoneyCase{999.995, "1,000.00"},
    MoneyCase{999.994, "999.99"},
    MoneyCase{1234.5, "1,234.50"},
    MoneyCase{-1234.5, "-1,234.50"},
    MoneyCase{123456.789, "123,456.79"},
    MoneyCase{1234567.891, "1,234,567.89"},
    MoneyCase{922337203685477.0, "922,337,203,685,477.00"},
    MoneyCase{1e20, "100,000,000,000,000,000,000.00"},
    MoneyCase{1e-300, "0.00"}));
// clang-format on

// The call cost as the dialer works it out: seconds times the rate in ten-thousandths, divided by
// the seconds of the rate's period in double precision and kept in single precision.
QString callCost(const char* rate, std::int64_t seconds, int periodSeconds)
{
    // An unreadable rate counts as a product of zero, so "abc" costs 0.00.
    const std::optional<Currency> amount = readCurrency(QString::fromLatin1(rate));
    const Currency product = amount ? seconds * *amount : 0;
    // For "0.10" at 90 seconds: 1000 ten-thousandths times 90 is 90000, divided by the currency
    // scale and 60 gives 0.15.
    const auto cost = static_cast<float>(static_cast<double>(product) / CurrencyScale / periodSeconds);
    return moneyTextOfSingle(cost);
}

TEST(MoneyText, CallCosts)
{
    EXPECT_EQ(callCost("0.10", 90, 60), QStringLiteral("0.15"));
    EXPECT_EQ(callCost("6.00", 1800, 3600), QStringLiteral("3.00"));
    EXPECT_EQ(callCost("0.10", 1, 60), QStringLiteral("0.00"));
    // 3725 seconds at 0.10 a minute is 6.2083, written 6.21; per hour it is 0.1035, written 0.10.
    // 740.7375 for 100 seconds per minute is 1234.5625, written 1,234.56.
    EXPECT_EQ(callCost("0.10", 3725, 60), QStringLiteral("6.21"));
    EXPECT_EQ(callCost("0.10", 3725, 3600), QStringLiteral("0.10"));
    EXPECT_EQ(callCost("-0.05", 60, 60), QStringLiteral("-0.05"));
    EXPECT_EQ(callCost("abc", 60, 60), QStringLiteral("0.00"));
    EXPECT_EQ(callCost("0.01", 30, 60), QStringLiteral("0.01")); // half a cent, held as 0.00499999988...
    EXPECT_EQ(callCost("740.7375", 100, 60), QStringLiteral("1,234.56"));
}

TEST(MoneyText, SingleIsReadAtItsOwnPrecision)
{
    // moneyTextOfSingle rounds the float as a float: 0.005f and 1.005f round up, while moneyText
    // on the same widened value sees it below the half.
    EXPECT_EQ(moneyTextOfSingle(0.005f), QStringLiteral("0.01"));
    EXPECT_EQ(moneyTextOfSingle(1.005f), QStringLiteral("1.01"));
    EXPECT_EQ(moneyTextOfSingle(1234.5f), QStringLiteral("1,234.50"));
    EXPECT_EQ(moneyTextOfSingle(0.0f), QStringLiteral("0.00"));
    EXPECT_EQ(moneyText(0.005f), QStringLiteral("0.00")); // the float's own value lies below the half
}

} // namespace
} // namespace ves::numbers
