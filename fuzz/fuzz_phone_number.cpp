// The phone number check on arbitrary texts: exactly digits, blanks, "-", "(" and ")" pass.
#include "FuzzText.h"

#include "shell/widgets/Entries.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = ves::fuzz::textOf(data, size);
    bool allowed = true;
    for (const QChar c : text)
        allowed = allowed && (QStringLiteral("0123456789 -()").contains(c));
    if (ves::isValidPhoneNumber(text) != allowed)
        std::abort();
    return 0;
}
