/*
 * Reads and writes the dialing settings in the Settings store. The dialing way lives in the
 * StartUp section under the Dial key, and the dialing rules live in the Dialing section. Every
 * rule is trimmed both when it is stored and when it is read, so blanks typed into a box never
 * reach the dialer.
 */
#include "shell/settings/DialingSettings.h"

#include "platform/Settings.h"

namespace ves {

namespace {

const QString ModemValue = QStringLiteral("Modem");
const QString PhoneProgramValue = QStringLiteral("PhoneProgram");

QString dialingValue(const Settings& settings, const QString& key, const QString& defaultValue = {})
{
    // The default goes to the store with the key, and the result is trimmed whichever one comes
    // back.
    return settings.value(settingkeys::Application, dialingsettings::DialingSection, key, defaultValue).trimmed();
}

void setDialingValue(Settings& settings, const QString& key, const QString& value)
{
    settings.setValue(settingkeys::Application, dialingsettings::DialingSection, key, value.trimmed());
}

} // namespace

DialingWay dialingWay(const Settings& settings)
{
    const QString stored =
        settings.value(settingkeys::Application, settingkeys::StartUp, dialingsettings::WayKey, ModemValue);
    // The compare is made after trimming, so a padded "PhoneProgram" still counts; any other text,
    // empty included, gives the modem.
    return stored.trimmed() == PhoneProgramValue ? DialingWay::PhoneProgram : DialingWay::Modem;
}

void setDialingWay(Settings& settings, DialingWay way)
{
    // Only the two fixed words are ever written.
    settings.setValue(settingkeys::Application, settingkeys::StartUp, dialingsettings::WayKey,
                      way == DialingWay::PhoneProgram ? PhoneProgramValue : ModemValue);
}

QString outsideLinePrefix(const Settings& settings)
{
    return dialingValue(settings, dialingsettings::OutsideLineKey);
}

void setOutsideLinePrefix(Settings& settings, const QString& prefix)
{
    setDialingValue(settings, dialingsettings::OutsideLineKey, prefix);
}

QString ownAreaCode(const Settings& settings)
{
    return dialingValue(settings, dialingsettings::AreaCodeKey);
}

void setOwnAreaCode(Settings& settings, const QString& areaCode)
{
    setDialingValue(settings, dialingsettings::AreaCodeKey, areaCode);
}

QString internationalPrefix(const Settings& settings)
{
    // The default is handed to the store instead of being applied to an empty result, which is how
    // a cleared prefix can read back empty.
    return dialingValue(settings, dialingsettings::InternationalPrefixKey, dialingsettings::InternationalPrefixDefault);
}

void setInternationalPrefix(Settings& settings, const QString& prefix)
{
    setDialingValue(settings, dialingsettings::InternationalPrefixKey, prefix);
}

QString countryCode(const Settings& settings)
{
    const QString code = dialingValue(settings, dialingsettings::CountryCodeKey);
    // The default is applied after reading, so a missing key, a cleared value and an all-blank
    // value all give "1".
    return code.isEmpty() ? dialingsettings::CountryCodeDefault : code;
}

void setCountryCode(Settings& settings, const QString& code)
{
    setDialingValue(settings, dialingsettings::CountryCodeKey, code);
}

} // namespace ves
