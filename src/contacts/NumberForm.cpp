#include "contacts/NumberForm.h"

#include <algorithm>

namespace ves::contacts {

std::optional<QString> dialableNumber(const QString& number, const QString& internationalPrefix,
                                      const std::function<bool(const QString&)>& accepted)
{
    QString text = number.trimmed();
    if (!std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    if (accepted(text))
        return text;
    text.replace(u'.', u'-').replace(u'/', u'-');
    if (text.startsWith(u'+'))
        text = internationalPrefix + text.mid(1);
    if (accepted(text))
        return text;
    return std::nullopt;
}

} // namespace ves::contacts
