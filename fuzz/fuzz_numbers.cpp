// The currency and number readers on arbitrary texts: no crash, no undefined behaviour, and the
// three readers agree wherever their spellings overlap.
#include "FuzzText.h"

#include "platform/Numbers.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ves::numbers;
    const QString text = ves::fuzz::textOf(data, size);
    const auto currency = readCurrency(text);
    const auto number = readNumber(text);
    const auto whole = readWhole16(text);

    // Every currency spelling is a number spelling, of the same value up to the rounding to
    // four decimals (at most half a ten-thousandth) and a double's precision.
    if (currency) {
        if (!number)
            std::abort();
        const double amount = double(*currency) / double(CurrencyScale);
        if (std::fabs(*number - amount) > 0.00005 + std::fabs(amount) * 1e-14 + 1e-12)
            std::abort();
    }
    // A whole number is the number rounded, within the 16-bit range.
    if (whole) {
        if (!number || std::fabs(*number - *whole) > 0.5 || std::isnan(*number))
            std::abort();
    }
    if (number && !std::isfinite(*number))
        std::abort();
    if (number)
        (void)moneyText(*number), (void)moneyTextOfSingle(float(*number));
    return 0;
}
