#pragma once

#include <QString>
#include <QUrl>

namespace ves {

class Settings;

// The dialing rules: what turns a number as written in a record into what is dialed. They act
// only on what leaves the program (the modem's dial command, the tel: link for the phone
// program), never on what is stored, shown or logged. Empty rules change nothing.
struct DialingRules {
    QString outsideLinePrefix;   // dialed first, e.g. "9," (digits, "*", "#", "," and blanks)
    QString ownAreaCode;         // digits; the modem dials a number written "(<own area code>) ..." without it
    QString internationalPrefix; // digits that begin an international number, e.g. "011"
    QString countryCode = QStringLiteral("1"); // digits: the country of the user's own line

    static DialingRules fromSettings(const Settings& settings);

    // The number for the modem's dial command, given a checked number (digits, blanks, "-",
    // "(" and ")"): the outside-line prefix, then the number without the own area code.
    QString modemNumber(const QString& number) const;

    // The RFC 3966 tel: link for a checked number, for a phone that may be anywhere (a mobile
    // phone): the outside-line prefix, which belongs to the modem's line, never enters it. The
    // visual separators and blanks are dropped. A number that begins with the international access
    // prefix becomes a global number, "+" and the rest; one written with its area code in
    // parentheses, "(556) 123-4567", a global number of the own country, "+" and the country code,
    // the area code and the rest. Any other number is a local one as it is dialed from the user's
    // own line: its digits with a phone-context of "+", the country code and the own area code
    // ("123-4567" is "tel:1234567;phone-context=+1555" with the own area code 555).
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
