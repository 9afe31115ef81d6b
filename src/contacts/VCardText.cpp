/*
 * Resolves the escapes of vCard text values and splits structured values at unescaped semicolons.
 * vCardComponents keeps each escape in its part, so a caller splits first and unescapes each part
 * afterwards, and an escaped ';' stays inside its component.
 */
#include "contacts/VCardText.h"

namespace ves::contacts {

QString unescapedVCardText(QStringView value, const LineBreaks& breaks)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            const QChar next = value[++i];
            if (next == u'n' || next == u'N')
                text += breaks.escaped;
            else
                text += next;
        } else if (breaks.joinBare && (value[i] == u'\r' || value[i] == u'\n')) {
            // A CR LF pair, a run of bare breaks, or a break right after an escaped "\n" gives one
            // `escaped`: "a\r\nb" with ", " becomes "a, b".
            if (!text.endsWith(breaks.escaped))
                text += breaks.escaped;
        } else {
            text += value[i];
        }
    }
    return text;
}

QStringList vCardComponents(QStringView value)
{
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size()) {
            part += value[i];
            part += value[++i];
        } else if (value[i] == u';') {
            parts.append(part);
            part.clear();
        } else {
            part += value[i];
        }
    }
    parts.append(part);
    return parts;
}

} // namespace ves::contacts
