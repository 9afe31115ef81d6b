#include "dialer/DialingRules.h"

#include "shell/settings/DialingSettings.h"

#include <algorithm>
#include <optional>

namespace ves {

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits, "*" and "#" of a text, in order; everything else (separators, blanks, pauses)
// left out.
QString dialableCharacters(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (isDigit(c) || c == u'*' || c == u'#')
            kept += c;
    }
    return kept;
}

// Leading blanks and dashes that are left after the area code was taken away.
QString withoutLeadingSeparators(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'-'))
        ++start;
    return text.mid(start);
}

// The area code of a number written "(<area code>) <rest>": the digits inside the parentheses,
// with the digits of the rest; nothing when the number is not written so or either part is empty.
struct AreaCodeAndRest {
    QString areaCode;
    QString rest;
};
std::optional<AreaCodeAndRest> parenthesisedAreaCode(const QString& number)
{
    if (!number.startsWith(u'('))
        return std::nullopt;
    const qsizetype close = number.indexOf(u')');
    if (close < 0)
        return std::nullopt;
    QString inside = number.mid(1, close - 1);
    inside.remove(u' ');
    const QString rest = dialableCharacters(number.mid(close + 1));
    if (inside.isEmpty() || !std::all_of(inside.cbegin(), inside.cend(), isDigit) || rest.isEmpty())
        return std::nullopt;
    return AreaCodeAndRest{inside, rest};
}

} // namespace

DialingRules DialingRules::fromSettings(const Settings& settings)
{
    return {ves::outsideLinePrefix(settings), ves::ownAreaCode(settings), ves::internationalPrefix(settings),
            ves::countryCode(settings)};
}

QString DialingRules::withoutOwnAreaCode(const QString& number) const
{
    const std::optional<AreaCodeAndRest> written = parenthesisedAreaCode(number);
    if (ownAreaCode.isEmpty() || !written || written->areaCode != ownAreaCode)
        return number;
    return withoutLeadingSeparators(number.mid(number.indexOf(u')') + 1));
}

QString DialingRules::modemNumber(const QString& number) const
{
    return outsideLinePrefix + withoutOwnAreaCode(number);
}

QUrl DialingRules::telLink(const QString& number) const
{
    const QString asWritten = dialableCharacters(number);
    QString telephone;
    if (!internationalPrefix.isEmpty() && asWritten.startsWith(internationalPrefix)
        && asWritten.size() > internationalPrefix.size()) {
        telephone = u'+' + asWritten.mid(internationalPrefix.size());
    } else if (const std::optional<AreaCodeAndRest> written = parenthesisedAreaCode(number)) {
        telephone = u'+' + countryCode + written->areaCode + written->rest;
    } else {
        telephone = asWritten + QStringLiteral(";phone-context=+") + countryCode + ownAreaCode;
    }
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(telephone);
    return link;
}

bool isValidOutsideLinePrefix(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](QChar c) { return isDigit(c) || c == u'*' || c == u'#' || c == u',' || c == u' '; });
}

bool isDigitsOnly(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), isDigit);
}

} // namespace ves
