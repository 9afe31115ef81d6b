#pragma once

#include <QString>

namespace ves {

class Prompter;

// The checks that every dial makes on the number box's text before anything is dialed, by modem
// or by the phone program: an empty box, a box of blanks, a character other than a digit, blank,
// "-", "(" or ")", a number with no digit. A number that fails has had its message shown.
struct NumberToDial {
    enum class Check { Accepted, NoNumber, InvalidNumber };
    Check check = Check::NoNumber;
    QString number; // when accepted: the box's text trimmed of blanks
};
// How an empty box is told: as no number selected or entered (the Dial command), or as a number
// of blanks (DialB, which has the box's text checked already).
enum class EmptyBox { NoNumberSelected, NoPhoneNumber };
NumberToDial checkNumberToDial(const QString& numberBoxText, Prompter& prompter,
                               EmptyBox emptyBox = EmptyBox::NoNumberSelected);

} // namespace ves
