#include "dialer/NumberToDial.h"

#include "platform/Prompter.h"
#include "shell/Entries.h"
#include "store/Blanks.h"

#include <algorithm>

namespace ves {

namespace {

const QString NoNumberSelectedMessage =
    QStringLiteral("No number selected or entered in the 'Number to Dial' box");
const QString NoNumberSelectedTitle = QStringLiteral("No Number!");
const QString NoPhoneNumberMessage = QStringLiteral("No phone number, try again!");
const QString InvalidNumberMessage = QStringLiteral("Not a valid phone number, try again!");

bool holdsADigit(const QString& number)
{
    return std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

NumberToDial checkNumberToDial(const QString& numberBoxText, Prompter& prompter, EmptyBox emptyBox)
{
    using Check = NumberToDial::Check;
    if (numberBoxText.isEmpty() && emptyBox == EmptyBox::NoNumberSelected) {
        prompter.message(NoNumberSelectedMessage, NoNumberSelectedTitle);
        return {Check::NoNumber, {}};
    }
    const QString number = trimBlanks(numberBoxText);
    if (number.isEmpty()) {
        prompter.message(NoPhoneNumberMessage);
        return {Check::NoNumber, {}};
    }
    // Separators alone ("---", "( )") would dial nothing at all.
    if (!isValidPhoneNumber(number) || !holdsADigit(number)) {
        prompter.message(InvalidNumberMessage);
        return {Check::InvalidNumber, {}};
    }
    return {Check::Accepted, number};
}

} // namespace ves
