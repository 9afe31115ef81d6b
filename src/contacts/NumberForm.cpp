/*
 * Brings contact-file phone numbers into a form the caller's check accepts, changing only their
 * notation, or strips their separators to shorten them.
 */
#include "contacts/NumberForm.h"

#include <QRegularExpression>

#include <algorithm>

namespace ves::contacts {

std::optional<QString> dialableNumber(const QString& number, const QString& internationalPrefix,
                                      const std::function<bool(const QString&)>& accepted)
{
    QString text = number.trimmed();
    if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    // A number the check already takes is returned untouched, so the rewriting below only touches
    // refused ones.
    if (accepted(text))
        return text;
    static const QRegularExpression trunkZero(QStringLiteral("^\\+\\s*(\\d{1,3})\\s*\\(0\\)\\s*"));
    // "+49 (0) 30 1234" becomes "+49 30 1234"; with prefix "00", the step below then gives "0049
    // 30 1234".
    text.replace(trunkZero, QStringLiteral("+\\1 "));
    text.replace(u'.', u'-').replace(u'/', u'-');
    if (text.startsWith(u'+'))
        text = internationalPrefix + text.mid(1);
    if (accepted(text))
        return text;
    return std::nullopt;
}

QString compactNumber(const QString& number)
{
    QString digits;
    for (const QChar c : number) {
        // Only blanks, "-" and parentheses are dropped; "+", letters and other characters stay.
        if (c != u' ' && c != u'-' && c != u'(' && c != u')')
            digits += c;
    }
    return digits;
}

} // namespace ves::contacts
