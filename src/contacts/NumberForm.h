#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ves::contacts {

// A number from a contacts file in a form the phone check accepts, where that changes nothing
// that is dialed: "." and "/" become "-", and a leading "+" becomes the international access
// prefix. Gives nothing when the number has no digit or the check still refuses it (letters,
// an extension).
std::optional<QString> dialableNumber(const QString& number, const QString& internationalPrefix,
                                      const std::function<bool(const QString&)>& accepted);

} // namespace ves::contacts
