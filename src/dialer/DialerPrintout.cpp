/*
 * Builds the dialer's printed listing as a list of text lines and hands it to printListing.
 * phoneRecordsPrintout sets a fixed heading block, one recordLine per listed record numbered from
 * 1, and a closing line. printPhoneRecords only passes that list on to the printer.
 */
#include "dialer/DialerPrintout.h"

#include "dialer/DialerRows.h"
#include "shell/lists/PrintDocument.h"
#include "store/Blanks.h"

#include <QLocale>

namespace ves {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString Tab = QStringLiteral("\t");

// "#,##0": thousands separators, no decimals.
QString indexText(int position)
{
    // QLocale::c() omits group separators by default; DefaultNumberOptions turns them back on, so
    // 1234 gives "1,234".
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::DefaultNumberOptions);
    return plain.toString(position);
}

QString recordLine(int position, const PhoneRecord& record)
{
    const QString period = periodName(record);
    // Three blanks after a one-digit number, two after more: the names stay in one column.
    return QStringLiteral("  ") + indexText(position) + (position < 10 ? QStringLiteral("   ") : QStringLiteral("  "))
        + record.Name + record.Telephone + QStringLiteral(" $") + record.Rate
        + (period.isEmpty() ? QString() : u'/' + period);
}

} // namespace

QStringList phoneRecordsPrintout(const std::vector<PhoneRecord>& listed, const QString& user)
{
    QStringList lines{
        LineBreak + LineBreak + Tab + Tab + QStringLiteral("Phone Records/Vesmarin v1.5"),
        LineBreak + LineBreak + LineBreak,
        Tab + Tab + Tab + QStringLiteral("     All Phone Records for ") + trimBlanks(user) + LineBreak + LineBreak,
        QStringLiteral("Index") + QStringLiteral(" Name") + Tab + Tab + QStringLiteral("       Phone Number") + Tab
            + Tab + QStringLiteral(" Rate") + QStringLiteral("      /Period") + LineBreak,
    };
    // Pre-incremented below, so the first record is numbered 1.
    int position = 0;
    for (const PhoneRecord& record : listed)
        lines << recordLine(++position, record);
    lines << LineBreak + LineBreak + QStringLiteral("Printed with Vesmarin v1.5") + LineBreak;
    return lines;
}

bool printPhoneRecords(Printer& printer, const std::vector<PhoneRecord>& listed, const QString& user)
{
    return printListing(printer, phoneRecordsPrintout(listed, user));
}

} // namespace ves
