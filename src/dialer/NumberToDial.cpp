/*
 * Checks the number box's text before a dial: an empty box, a box of blanks and a text that is no
 * valid phone number or holds no digit each show their own message through the prompter and give
 * back a result with an empty number. Only an accepted check carries a number, the text trimmed of
 * blanks.
 */
#include "dialer/NumberToDial.h"
#include "platform/TranslatedText.h"

#include "platform/Prompter.h"
#include "shell/widgets/Entries.h"
#include "store/Blanks.h"

#include <algorithm>

namespace ves {

namespace {

const TranslatedText NoNumberSelectedMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No number selected or entered in the 'Number to Dial' box"));
const TranslatedText NoNumberSelectedTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Number!"));
const TranslatedText NoPhoneNumberMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No phone number, try again!"));
const TranslatedText InvalidNumberMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Not a valid phone number, try again!"));

// Only the ASCII digits 0 to 9 count here, so a number of separators and other characters alone
// fails.
bool holdsADigit(const QString& number)
{
    return std::any_of(number.cbegin(), number.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

NumberToDial checkNumberToDial(const QString& numberBoxText, Prompter& prompter, EmptyBox emptyBox)
{
    using Check = NumberToDial::Check;
    // With EmptyBox::NoPhoneNumber an empty box passes this test, trims to empty below and gets
    // the "No phone number" message instead of the titled "No Number!" one.
    if (numberBoxText.isEmpty() && emptyBox == EmptyBox::NoNumberSelected) {
        prompter.message(NoNumberSelectedMessage, NoNumberSelectedTitle);
        return {Check::NoNumber, {}};
    }
    // A box of blanks such as "   " trims to empty and is told as no phone number, whichever
    // EmptyBox was asked for.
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
    // The number handed back is the trimmed text, not the box's text as typed.
    return {Check::Accepted, number};
}

} // namespace ves
