#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ves::contacts {

// A number from a contacts file in a form the phone check accepts, where that changes nothing
// that is dialed: "." and "/" become "-", the national trunk prefix "(0)" after a country code is
// dropped (dialing from abroad leaves it out: "+49 (0) 30 1234" is "+49 30 1234"), and a
// leading "+" becomes the international access prefix. Gives nothing when the number has no
// digit or the check still refuses it (letters, an extension).
std::optional<QString> dialableNumber(const QString& number, const QString& internationalPrefix,
                                      const std::function<bool(const QString&)>& accepted);

// The number without its visual separators (blanks, "-", "(" and ")"): the same digits in fewer
// characters, for a number too long for its field.
QString compactNumber(const QString& number);

} // namespace ves::contacts
