/*
 * Builds a spreadsheet text of logged calls and writes it to a file the user picks. callsCsv puts
 * a byte order mark and a header first, then one csvLine per LogRecord, with the logged date read
 * once more by isoDate. exportCalls stops early on an empty list, a cancelled file choice or a
 * refused replace, reporting each problem through the Prompter. It then writes through QSaveFile,
 * and each path ends in its own ExportOutcome.
 */
#include "dialer/CallsExport.h"
#include "platform/TranslatedText.h"

#include "contacts/Csv.h"
#include "platform/DateText.h"
#include "platform/FileChooser.h"
#include "platform/Prompter.h"
#include "store/Blanks.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace ves {

namespace {

const TranslatedText ExportTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Export Calls"));
const TranslatedText CsvFilter = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "CSV files (*.csv);;All files (*)"));
// The UTF-8 byte order mark, placed once before the header line.
const QByteArray ByteOrderMark = QByteArrayLiteral("\xEF\xBB\xBF");

// The logged date text (general form) in ISO 8601, or an empty text when it does not read.
QString isoDate(const QString& logged)
{
    const QString text = trimBlanks(logged);
    // Only the first blank splits the text: before it is the date, and everything after it,
    // further blanks included, goes to readTime. A text without any blank gives an empty result.
    const qsizetype blank = text.indexOf(u' ');
    if (blank < 0)
        return {};
    const std::optional<QDate> date = datetext::readDate(text.left(blank));
    const std::optional<QTime> time = datetext::readTime(text.mid(blank + 1));
    // If either part fails to read, the ISO column of that line stays empty; the Date column still
    // shows the logged text.
    if (!date || !time)
        return {};
    return QDateTime(*date, *time).toString(Qt::ISODate);
}

QString shown(const QString& fileName)
{
    // Paths in messages use the platform's own separators, backslashes on Windows.
    return QDir::toNativeSeparators(fileName);
}

} // namespace

QByteArray callsCsv(const std::vector<LogRecord>& calls)
{
    using contacts::csvLine;
    QByteArray csv = ByteOrderMark;
    csv += csvLine({QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Number"), QStringLiteral("Date"),
                    QStringLiteral("Date (ISO 8601)")});
    for (const LogRecord& call : calls) {
        // All five cells come from the same record; only the last is derived, so a logged date
        // that does not read still fills the fourth cell.
        csv += csvLine({trimBlanks(call.CallFrom), trimBlanks(call.CallTo), trimBlanks(call.PhoneNumber),
                        trimBlanks(call.CallDate), isoDate(call.CallDate)});
    }
    return csv;
}

ExportOutcome exportCalls(const std::vector<LogRecord>& calls, const QString& user, FileChooser& fileChooser,
                          Prompter& prompter)
{
    const QString who = trimBlanks(user);
    // An empty list shows a message naming the user, and the file chooser never opens.
    if (calls.empty()) {
        prompter.message(
            QCoreApplication::translate("Vesmarin", "No calls are listed for %1, so there is nothing to export.")
                .arg(who),
            ExportTitle);
        return ExportOutcome::NothingToExport;
    }
    const QString fileName = fileChooser.fileToSave(
        ExportTitle, QCoreApplication::translate("Vesmarin", "Calls of %1.csv").arg(who), CsvFilter);
    // An empty name is how the chooser reports a cancel.
    if (fileName.isEmpty())
        return ExportOutcome::Cancelled;
    if (QFileInfo::exists(fileName)) {
        const Answer answer =
            prompter.message(QCoreApplication::translate("Vesmarin", "%1 already exists.\r\nDo you want to replace it?")
                                 .arg(shown(fileName)),
                             ExportTitle, Buttons::YesNo);
        // Any answer but Yes, closing the box included, counts as a cancel, and the existing file
        // is left as it was.
        if (answer != Answer::Yes)
            return ExportOutcome::Cancelled;
    }

    // QSaveFile writes to a temporary file and puts it at fileName only on commit, so the old file
    // survives any failing step.
    QSaveFile file(fileName);
    const QByteArray csv = callsCsv(calls);
    // The chain stops at the first false step: open, owner-only read and write permissions, a full
    // write (a short write fails), then the commit.
    const bool written = file.open(QIODevice::WriteOnly)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) && file.write(csv) == csv.size()
        && file.commit();
    if (!written) {
        // The reason is read first; cancelWriting then makes sure that nothing is committed.
        const QString reason = file.errorString();
        file.cancelWriting();
        prompter.message(QCoreApplication::translate("Vesmarin", "The calls could not be written to %1:\r\n%2")
                             .arg(shown(fileName), reason),
                         ExportTitle);
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Written;
}

} // namespace ves
