#pragma once

#include <QString>

namespace ves {

class Settings;

// How the dialer places a call: through the modem on the serial port, or by handing a tel: link
// to the desktop's phone program (a paired mobile phone, a softphone, a call application).
enum class DialingWay { Modem, PhoneProgram };

// The dialing settings in the settings store. The way to dial is kept beside the port and the
// tone/pulse setting ([StartUp] "Dial", "Modem" or "PhoneProgram", default "Modem"); the dialing
// rules have a section of their own ([Dialing]). The international access prefix is shared with
// the contacts import.
namespace dialingsettings {
inline const QString DialingSection = QStringLiteral("Dialing");
inline const QString WayKey = QStringLiteral("Dial");
inline const QString OutsideLineKey = QStringLiteral("OutsideLine");
inline const QString AreaCodeKey = QStringLiteral("AreaCode");
inline const QString InternationalPrefixKey = QStringLiteral("InternationalPrefix");
inline const QString InternationalPrefixDefault = QStringLiteral("011");
inline const QString CountryCodeKey = QStringLiteral("CountryCode");
inline const QString CountryCodeDefault = QStringLiteral("1");
} // namespace dialingsettings

// Any stored value other than "PhoneProgram" reads as the modem.
DialingWay dialingWay(const Settings& settings);
void setDialingWay(Settings& settings, DialingWay way);

// Dialed in front of every number to reach an outside line ("9," for example); empty: none.
QString outsideLinePrefix(const Settings& settings);
void setOutsideLinePrefix(Settings& settings, const QString& prefix);

// The user's own area code, digits only; empty: none.
QString ownAreaCode(const Settings& settings);
void setOwnAreaCode(Settings& settings, const QString& areaCode);

// The digits that begin an international number where the user lives ("011" unless set;
// an empty text once the user has cleared it).
QString internationalPrefix(const Settings& settings);
void setInternationalPrefix(Settings& settings, const QString& prefix);

// The country code of the user's own phone line, digits only: a phone program receives numbers as
// they are dialed from there. "1" unless set, and when cleared.
QString countryCode(const Settings& settings);
void setCountryCode(Settings& settings, const QString& code);

} // namespace ves
