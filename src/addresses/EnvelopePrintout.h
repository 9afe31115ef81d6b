#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace ves {

enum class EnvelopeType {
    Business, // "Business/Big  (9-12)"
    Personal, // "Personal/Small (Under 9)"
};

// Name, address, city/state/zip and country/other, as the envelope window's boxes hold them.
using EnvelopeAddress = std::array<QString, 4>;

// The print lines of one envelope, from the top of the page: two empty lines, the return
// address at the left edge, three empty lines, then the mailing address indented by three tabs
// on a personal envelope, or after two more empty lines and indented by five tabs on a
// business one. A line break typed into a box starts a further printed line.
QStringList envelopeLines(EnvelopeType type, const EnvelopeAddress& returnAddress,
                          const EnvelopeAddress& mailingAddress);

} // namespace ves
