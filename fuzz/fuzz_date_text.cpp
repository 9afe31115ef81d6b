// The date and time readers on arbitrary texts: no crash, no undefined behaviour, and what they
// read survives the program's own forms.
#include "FuzzText.h"

#include "platform/DateText.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ves::datetext;
    const QString text = ves::fuzz::textOf(data, size);

    if (const auto date = readDate(text)) {
        if (!date->isValid())
            std::abort();
        // The short date keeps two digits of the year: it reads back for 1930-2029.
        if (date->year() >= 1930 && date->year() <= 2029 && readDate(shortDate(*date)) != *date)
            std::abort();
    }
    const auto time = readTime(text);
    const auto medium = toMediumTime(text);
    if (bool(time) != bool(medium))
        std::abort();
    if (time) {
        if (!time->isValid())
            std::abort();
        const auto again = readTime(*medium);
        if (!again || again->hour() != time->hour() || again->minute() != time->minute())
            std::abort();
        if (readTime(longTime(*time)) != *time)
            std::abort();
    }
    return 0;
}
