#include "addresses/EnvelopePrintout.h"

namespace ves {

namespace {

// A box's text as printed text: its line breaks become CR LF pairs, which the printer takes
// as new lines.
QString printedText(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

} // namespace

QStringList envelopeLines(EnvelopeType type, const EnvelopeAddress& returnAddress,
                          const EnvelopeAddress& mailingAddress)
{
    QStringList lines{QString(), QString()};
    for (const QString& text : returnAddress)
        lines << printedText(text);
    lines << QString() << QString() << QString();

    const bool business = type == EnvelopeType::Business;
    if (business)
        lines << QString() << QString();
    const QString indent(business ? 5 : 3, u'\t');
    for (const QString& text : mailingAddress)
        lines << indent + printedText(text);
    return lines;
}

} // namespace ves
