#pragma once

#include <QString>
#include <QUrl>

namespace ves {

class Settings;

// The dialing rules: what turns a number as written in a record into what is dialed. They act
// only on what leaves the program (the modem's dial command, the tel: link for the phone
// program), never on what is stored, shown or logged. Empty rules change nothing.
struct DialingRules {
    QString outsideLinePrefix;    // dialed first, e.g. "9," (digits, "*", "#", "," and blanks)
    QString ownAreaCode;          // digits; a number written as "(<own area code>) ..." is dialed without it
    QString internationalPrefix;  // digits that begin an international number, e.g. "011"

    static DialingRules fromSettings(const Settings& settings);

    // The number for the modem's dial command, given a checked number (digits, blanks, "-",
    // "(" and ")"): the outside-line prefix, then the number without the own area code.
    QString modemNumber(const QString& number) const;

    // The RFC 3966 tel: link for a checked number. The visual separators and blanks are dropped;
    // a number that begins with the international access prefix becomes a global number, "+"
    // and the rest, dialed as it stands (no outside-line prefix can lead a "+"); any other
    // number is a local one: the outside-line prefix's digits, "*" and "#" (its pauses dropped),
    // then the number without the own area code.
    QUrl telLink(const QString& number) const;

    // The number without the own area code: "(555) 123-4567" is "123-4567" when the own area
    // code is 555. A number that is nothing but the area code keeps it.
    QString withoutOwnAreaCode(const QString& number) const;
};

// What the entries of the rules may hold. The outside-line prefix: digits, "*", "#", "," (a
// pause) and blanks. The area code and the international prefix: digits only.
bool isValidOutsideLinePrefix(const QString& text);
bool isDigitsOnly(const QString& text);

} // namespace ves
