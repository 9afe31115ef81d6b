#include "platform/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace ves::numbers {
namespace {

// ---- Reading -------------------------------------------------------------------------------

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// A number as typed, split into its parts; thousands separators are left out.
struct DecimalParts {
    bool negative = false;
    QString wholeDigits;
    QString fractionDigits;
    bool exponentNegative = false;
    QString exponentDigits; // empty when no exponent was typed
};

// Walks a text from the left, taking the parts of a number one after the other.
class NumberScanner {
public:
    explicit NumberScanner(QStringView text)
        : text_(text)
    {}

    bool atEnd() const { return position_ == text_.size(); }

    bool take(QChar wanted)
    {
        if (atEnd() || text_[position_] != wanted)
            return false;
        ++position_;
        return true;
    }

    QString takeDigits()
    {
        QString digits;
        while (!atEnd() && isDigit(text_[position_]))
            digits += text_[position_++];
        return digits;
    }

    // Digits in which a "," may stand between two digits.
    QString takeDigitsWithSeparators()
    {
        QString digits = takeDigits();
        while (!digits.isEmpty() && followsSeparatorDigit()) {
            ++position_;
            digits += takeDigits();
        }
        return digits;
    }

    // At most one sign and at most one "$", in either order; returns whether the sign was "-".
    bool takeSignAndDollar()
    {
        bool signSeen = false;
        bool dollarSeen = false;
        bool negative = false;
        while (!atEnd()) {
            const QChar c = text_[position_];
            if (!signSeen && (c == u'+' || c == u'-')) {
                signSeen = true;
                negative = c == u'-';
            } else if (!dollarSeen && c == u'$') {
                dollarSeen = true;
            } else {
                break;
            }
            ++position_;
        }
        return negative;
    }

private:
    bool followsSeparatorDigit() const
    {
        return position_ + 1 < text_.size() && text_[position_] == u',' && isDigit(text_[position_ + 1]);
    }

    QStringView text_;
    qsizetype position_ = 0;
};

enum class Exponent { NotAllowed, Allowed };

std::optional<DecimalParts> splitNumber(const QString& text, Exponent exponent)
{
    const QString trimmed = text.trimmed();
    NumberScanner scanner(trimmed);
    DecimalParts parts;
    parts.negative = scanner.takeSignAndDollar();
    parts.wholeDigits = scanner.takeDigitsWithSeparators();
    if (scanner.take(u'.'))
        parts.fractionDigits = scanner.takeDigits();
    if (parts.wholeDigits.isEmpty() && parts.fractionDigits.isEmpty())
        return std::nullopt;
    if (exponent == Exponent::Allowed && (scanner.take(u'e') || scanner.take(u'E'))) {
        parts.exponentNegative = scanner.take(u'-');
        if (!parts.exponentNegative)
            scanner.take(u'+');
        parts.exponentDigits = scanner.takeDigits();
        if (parts.exponentDigits.isEmpty())
            return std::nullopt;
    }
    if (!scanner.atEnd())
        return std::nullopt;
    return parts;
}

// The whole part of the largest amount, 922,337,203,685,477, has 15 digits.
constexpr qsizetype MaxCurrencyWholeDigits = 15;
constexpr qsizetype KeptDecimals = 4;

QStringView withoutLeadingZeros(QStringView digits)
{
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.mid(1);
    return digits;
}

// Up to 19 digits fit in 64 bits without a check.
std::uint64_t valueOfDigits(QStringView digits)
{
    std::uint64_t value = 0;
    for (const QChar digit : digits)
        value = value * 10 + static_cast<std::uint64_t>(digit.unicode() - u'0');
    return value;
}

// Rounding to the kept digits, half to even: the dropped digits decide, a tie goes to the even
// neighbour.
bool roundsUpHalfToEven(std::uint64_t kept, QStringView dropped)
{
    if (dropped.isEmpty() || dropped.front() < u'5')
        return false;
    if (dropped.front() > u'5')
        return true;
    const bool aboveHalf = std::any_of(dropped.begin() + 1, dropped.end(), [](QChar c) { return c != u'0'; });
    return aboveHalf || kept % 2 == 1;
}

std::optional<Currency> currencyFromParts(const DecimalParts& parts)
{
    const QStringView whole = withoutLeadingZeros(parts.wholeDigits);
    if (whole.size() > MaxCurrencyWholeDigits)
        return std::nullopt;
    const QString keptDecimals = parts.fractionDigits.left(KeptDecimals).leftJustified(KeptDecimals, u'0');
    const QStringView droppedDecimals = QStringView(parts.fractionDigits).mid(KeptDecimals); // empty when short
    std::uint64_t magnitude = valueOfDigits(whole) * CurrencyScale + valueOfDigits(keptDecimals);
    if (roundsUpHalfToEven(magnitude, droppedDecimals))
        ++magnitude;
    constexpr auto maxMagnitude = static_cast<std::uint64_t>(std::numeric_limits<Currency>::max());
    if (magnitude > maxMagnitude)
        return std::nullopt;
    const auto amount = static_cast<Currency>(magnitude);
    return parts.negative ? -amount : amount;
}

// The number in the plain spelling that std::from_chars reads, whatever the C locale says.
std::string plainSpelling(const DecimalParts& parts)
{
    QString spelling = parts.negative ? QStringLiteral("-") : QString();
    spelling += parts.wholeDigits.isEmpty() ? QStringLiteral("0") : parts.wholeDigits;
    if (!parts.fractionDigits.isEmpty())
        spelling += QLatin1Char('.') + parts.fractionDigits;
    if (!parts.exponentDigits.isEmpty())
        spelling += (parts.exponentNegative ? QStringLiteral("e-") : QStringLiteral("e")) + parts.exponentDigits;
    return spelling.toStdString();
}

// The power of ten of a number's first significant digit: 1 for 12.5, -3 for 0.0042, -999 for
// 1e-999. An exponent too long to count stands for one far out of any range.
std::int64_t leadingPowerOfTen(const DecimalParts& parts)
{
    constexpr std::int64_t FarOut = std::int64_t(1) << 40;
    std::int64_t exponent = 0;
    for (const QChar digit : parts.exponentDigits) {
        exponent = std::min(exponent * 10 + (digit.unicode() - u'0'), FarOut);
    }
    if (parts.exponentNegative)
        exponent = -exponent;
    const QString digits = parts.wholeDigits + parts.fractionDigits;
    const auto firstSignificant = std::find_if(digits.begin(), digits.end(), [](QChar c) { return c != u'0'; });
    const auto position = static_cast<std::int64_t>(firstSignificant - digits.begin());
    return static_cast<std::int64_t>(parts.wholeDigits.size()) - 1 - position + exponent;
}

double roundHalfToEven(double value)
{
    const bool isTie = std::abs(value - std::trunc(value)) == 0.5;
    return isTie ? 2.0 * std::round(value / 2.0) : std::round(value);
}

// ---- Writing -------------------------------------------------------------------------------

constexpr int DoubleSignificantDigits = 15;
constexpr int SingleSignificantDigits = 7;

// Adds one to a number written in decimal digits.
void incrementDigits(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The magnitude of a value in whole hundredths, as decimal digits, rounded half away from zero
// after the value has been taken at `significantDigits` decimal digits.
std::string hundredthsDigits(double value, int significantDigits)
{
    char buffer[64];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), std::abs(value),
                                       std::chars_format::scientific, significantDigits - 1);
    const std::string_view scientific(buffer, static_cast<std::size_t>(written.ptr - buffer));
    const std::size_t exponentMark = scientific.find('e');

    std::string digits; // the significant digits: value = 0.d1d2d3... * 10^(exponent + 1)
    for (const char c : scientific.substr(0, exponentMark)) {
        if (c != '.')
            digits += c;
    }
    std::string_view exponentText = scientific.substr(exponentMark + 1);
    const bool exponentNegative = exponentText.front() == '-';
    exponentText.remove_prefix(1); // to_chars always writes the exponent's sign
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    if (exponentNegative)
        exponent = -exponent;

    // How many of the digits stand before the point once the value is counted in hundredths.
    const int wholeCount = exponent + 1 + 2;
    if (wholeCount >= static_cast<int>(digits.size()))
        return digits + std::string(static_cast<std::size_t>(wholeCount) - digits.size(), '0');
    if (wholeCount < 0)
        return "0";
    const bool roundUp = digits[static_cast<std::size_t>(wholeCount)] >= '5';
    std::string hundredths = wholeCount == 0 ? "0" : digits.substr(0, static_cast<std::size_t>(wholeCount));
    if (roundUp)
        incrementDigits(hundredths);
    return hundredths;
}

QString withThousandsSeparators(const std::string& digits)
{
    QString grouped;
    for (std::size_t index = 0; index < digits.size(); ++index) {
        const std::size_t remaining = digits.size() - index;
        if (index > 0 && remaining % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += QLatin1Char(digits[index]);
    }
    return grouped;
}

QString moneyTextAt(double value, int significantDigits)
{
    if (!std::isfinite(value))
        return QString::number(value);
    std::string hundredths = hundredthsDigits(value, significantDigits);
    hundredths.erase(0, std::min(hundredths.find_first_not_of('0'), hundredths.size()));
    const bool isZero = hundredths.empty();
    if (hundredths.size() < 3)
        hundredths.insert(0, 3 - hundredths.size(), '0');
    const std::string whole = hundredths.substr(0, hundredths.size() - 2);
    const std::string cents = hundredths.substr(hundredths.size() - 2);
    const QString sign = value < 0 && !isZero ? QStringLiteral("-") : QString();
    return sign + withThousandsSeparators(whole) + QLatin1Char('.') + QString::fromLatin1(cents.data(), 2);
}

} // namespace

std::optional<Currency> readCurrency(const QString& text)
{
    const std::optional<DecimalParts> parts = splitNumber(text, Exponent::NotAllowed);
    if (!parts)
        return std::nullopt;
    return currencyFromParts(*parts);
}

std::optional<double> readNumber(const QString& text)
{
    const std::optional<DecimalParts> parts = splitNumber(text, Exponent::Allowed);
    if (!parts)
        return std::nullopt;
    const std::string spelling = plainSpelling(*parts);
    double value = 0;
    const auto result = std::from_chars(spelling.data(), spelling.data() + spelling.size(), value);
    if (result.ptr != spelling.data() + spelling.size())
        return std::nullopt;
    // A number nearer to zero than the smallest double reads as zero, as the currency reader
    // reads it (0.000...05 is an amount of 0.0000); only one too large for a double fails.
    if (result.ec == std::errc::result_out_of_range && leadingPowerOfTen(*parts) < 0)
        return parts->negative ? -0.0 : 0.0;
    if (result.ec != std::errc())
        return std::nullopt;
    return value;
}

std::optional<std::int16_t> readWhole16(const QString& text)
{
    const std::optional<double> number = readNumber(text);
    if (!number)
        return std::nullopt;
    const double whole = roundHalfToEven(*number);
    if (whole < std::numeric_limits<std::int16_t>::min() || whole > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(whole);
}

QString withSignBlank(qint64 value)
{
    const QString digits = QString::number(value);
    return value < 0 ? digits : QLatin1Char(' ') + digits;
}

QString moneyText(double value)
{
    return moneyTextAt(value, DoubleSignificantDigits);
}

QString moneyTextOfSingle(float value)
{
    return moneyTextAt(value, SingleSignificantDigits);
}

} // namespace ves::numbers
