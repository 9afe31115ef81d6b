/*
 * Builds the print lines of one user's phone log and prints them, either once as a single document
 * or as a count of copies the user is asked for. Each copy is its own call to printPhoneLog, so
 * each is a separate print job with the heading pushed down by two empty lines.
 */
#include "dialer/PhoneLogPrintout.h"

#include "platform/Numbers.h"
#include "platform/TranslatedText.h"
#include "shell/lists/PrintDocument.h"
#include "store/Blanks.h"

namespace ves {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
const QString Heading = QStringLiteral("Phone Log/Vesmarin v1.5");
// "Date" in column 1, "Call To" in column 31 and "Number" in column 56: over the fields
// CallDate (30), CallTo (25) and PhoneNumber (25).
const QString ColumnHeading = QStringLiteral("Date                          Call To                  Number");
const TranslatedText InvalidSetting = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Invalid setting, try again"));

} // namespace

QStringList phoneLogLines(const QString& user, const std::vector<LogRecord>& calls, LogHeading heading)
{
    QStringList lines;
    // AfterTwoEmptyLines puts two line breaks before the heading; OnFirstLine prints it at the
    // very top.
    lines << (heading == LogHeading::AfterTwoEmptyLines ? LineBreak + LineBreak + Heading : Heading);
    lines << LineBreak + LineBreak + LineBreak + QStringLiteral("\t\t\tPhone Log for ") + trimBlanks(user) + LineBreak;
    lines << ColumnHeading + LineBreak + LineBreak;
    // The three fields are joined with no separator: their stored widths line them up under
    // ColumnHeading.
    for (const LogRecord& call : calls)
        lines << call.CallDate + call.CallTo + call.PhoneNumber;
    lines << LineBreak + LineBreak + QStringLiteral("Printed with Vesmarin v1.5");
    return lines;
}

bool printPhoneLog(Printer& printer, const QString& user, const std::vector<LogRecord>& calls, LogHeading heading)
{
    // The result is printListing's own, so false means the printer reported a failure.
    return printListing(printer, phoneLogLines(user, calls, heading));
}

void printPhoneLogCopies(Prompter& prompter, Printer& printer, const QString& user, const std::vector<LogRecord>& calls)
{
    const QString answer =
        prompter.input(QCoreApplication::translate("Vesmarin", "How Many copies do you want to print"),
                       QCoreApplication::translate("Vesmarin", "Print"), QStringLiteral("1"));
    // An empty answer, as Cancel gives, ends the command with no message.
    if (answer.isEmpty())
        return;
    // An answer that readWhole16 cannot read as a 16-bit whole number gives no value and is
    // reported.
    const std::optional<std::int16_t> copies = numbers::readWhole16(answer);
    if (!copies) {
        prompter.message(InvalidSetting);
        return;
    }
    // A count of 0 or less never enters the loop. With "3", three jobs are sent; if the second
    // fails, the first stays printed and the third is never sent.
    for (int copy = 1; copy <= *copies; ++copy) {
        if (!printPhoneLog(printer, user, calls, LogHeading::AfterTwoEmptyLines)) {
            prompter.message(InvalidSetting);
            return;
        }
    }
}

} // namespace ves
