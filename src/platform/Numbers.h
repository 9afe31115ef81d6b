#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace ves::numbers {

// A currency amount in ten-thousandths (four decimals kept), range +-922337203685477.5807.
using Currency = std::int64_t;
inline constexpr std::int64_t CurrencyScale = 10000;

// Reads a signed decimal: surrounding blanks, an optional "$", thousands separators ",",
// decimal point "."; decimals past the fourth are rounded half to even. Fails on anything
// else, on an empty text and outside the range.
std::optional<Currency> readCurrency(const QString& text);

// Reads a plain number (the same spellings as readCurrency, and an exponent); fails on
// anything else.
std::optional<double> readNumber(const QString& text);

// Reads a number and rounds it to a whole number, a half to the even neighbour; fails
// unless the result lies in -32768..32767.
std::optional<std::int16_t> readWhole16(const QString& text);

// A number with one leading blank where a sign would stand: 3 -> " 3", -3 -> "-3".
QString withSignBlank(qint64 value);

// "#,###,##0.00": two decimals, rounded half away from zero, at least one digit before the
// point, thousands separators. 1234.5 -> "1,234.50", 0.05 -> "0.05".
QString moneyText(double value);

} // namespace ves::numbers
