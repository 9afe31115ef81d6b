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
//   sign and "$"   at most one sign ("+" or "-") and at most one "$", in either order, before
//                  the digits: -$1.50 and $-1.50
//   digits         a "," may stand between any two digits before the point (1,234.50; also,
//                  as spreadsheets allow, 1,2,3); none at either end, none after the point
//   point          "." with digits on at least one side: 5, 5., .5, 5.25
std::optional<Currency> readCurrency(const QString& text);

// Reads a plain number (the same spellings as readCurrency, and an exponent "e" or "E" with an
// optional sign: 1e3, 2.5E-2), as the double nearest to it; fails on anything else and on a
// number too large for a double (1e309). A number nearer to zero than the smallest double
// (1e-999, or "0." followed by 400 zeros and a 1) reads as zero, so that every text
// readCurrency accepts is a number too.
std::optional<double> readNumber(const QString& text);

// Reads a number and rounds it to a whole number, a half to the even neighbour; fails
// unless the result lies in -32768..32767.
std::optional<std::int16_t> readWhole16(const QString& text);

// A number with one leading blank where a sign would stand: 3 -> " 3", -3 -> "-3".
QString withSignBlank(qint64 value);

// "#,###,##0.00": two decimals, rounded half away from zero, at least one digit before the
// point, thousands separators, a "-" before a negative amount unless it rounds to zero.
// 1234.5 -> "1,234.50", 0.05 -> "0.05", -0.004 -> "0.00".
// The value is taken at the 15 significant decimal digits a double keeps, so that an amount
// such as 1.005, stored a little below its decimal value, still rounds up to "1.01".
QString moneyText(double value);

// The same for an amount held in single precision, taken at the 7 significant digits a float
// keeps: a cost of 0.005 computed in a float gives "0.01".
QString moneyTextOfSingle(float value);

} // namespace ves::numbers
