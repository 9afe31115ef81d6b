#include "dialer/DialingRules.h"

#include "shell/DialingSettings.h"

#include <algorithm>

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

} // namespace

DialingRules DialingRules::fromSettings(const Settings& settings)
{
    return {ves::outsideLinePrefix(settings), ves::ownAreaCode(settings), ves::internationalPrefix(settings)};
}

QString DialingRules::withoutOwnAreaCode(const QString& number) const
{
    if (ownAreaCode.isEmpty() || !number.startsWith(u'('))
        return number;
    const qsizetype close = number.indexOf(u')');
    if (close < 0)
        return number;
    QString inside = number.mid(1, close - 1);
    inside.remove(u' ');
    if (inside != ownAreaCode)
        return number;
    const QString rest = withoutLeadingSeparators(number.mid(close + 1));
    if (dialableCharacters(rest).isEmpty())
        return number;
    return rest;
}

QString DialingRules::modemNumber(const QString& number) const
{
    return outsideLinePrefix + withoutOwnAreaCode(number);
}

QUrl DialingRules::telLink(const QString& number) const
{
    const QString asWritten = dialableCharacters(number);
    QString subscriber;
    if (!internationalPrefix.isEmpty() && asWritten.startsWith(internationalPrefix)
        && asWritten.size() > internationalPrefix.size()) {
        subscriber = u'+' + asWritten.mid(internationalPrefix.size());
    } else {
        subscriber = dialableCharacters(outsideLinePrefix) + dialableCharacters(withoutOwnAreaCode(number));
    }
    QUrl link;
    link.setScheme(QStringLiteral("tel"));
    link.setPath(subscriber);  // "#" is written as %23
    return link;
}

bool isValidOutsideLinePrefix(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return isDigit(c) || c == u'*' || c == u'#' || c == u',' || c == u' ';
    });
}

bool isDigitsOnly(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), isDigit);
}

} // namespace ves
