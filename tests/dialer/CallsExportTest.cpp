/*
 * Tests the export of a user's logged calls to a CSV file. The fixture holds three calls padded
 * with blanks to their field widths, as the log decodes them. Each test runs exportCalls with the
 * fixture's scripted file chooser and prompter, then reads the written file back in a separate
 * Python process, so the checks are of what a standard CSV reader sees rather than of the writer's
 * own bytes. The cases cover the shared line writer's quoting, the header and one row per call,
 * the question before replacing an existing file, and the outcomes for no calls, a cancelled
 * dialog and a missing folder.
 */
#include "dialer/CallsExport.h"
#include "contacts/Csv.h"

#include "WindowTest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace ves {
namespace {

class CallsExportTest : public test::WindowTest {
protected:
    // The rows of a CSV file as Python's csv module reads them.
    static QJsonArray readWithPython(const QString& fileName)
    {
        QProcess python;
        // strict=True makes badly quoted input raise, so the process exits non-zero and its error
        // text is reported by the check below; utf-8-sig reads the file the same with or without a
        // leading byte-order mark, and newline='' keeps a line break inside a quoted cell as part
        // of that cell.
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import csv, json, sys\n"
                                     "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                     "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                      fileName});
        // These are EXPECTs, so a timeout or failure still falls through to the parse; output that
        // is not JSON yields an empty array, which then fails the caller's comparison.
        EXPECT_TRUE(python.waitForFinished(30000));
        EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    }

    // Builds an expected row in the same JSON-array form the Python rows arrive in, so whole files
    // compare with one equality.
    static QJsonArray row(const QStringList& cells) { return QJsonArray::fromStringList(cells); }

    // Calls as decoded from Log.dat: every field padded with blanks to its width.
    const std::vector<LogRecord> calls = {
        {QStringLiteral("Zoë").leftJustified(25), QStringLiteral("Smith, \"Bob\"").leftJustified(25),
         QStringLiteral("(555) 123-4567").leftJustified(25), QStringLiteral("12/15/96 9:04:33 AM").leftJustified(30)},
        {QStringLiteral("Zoë").leftJustified(25), QStringLiteral("Café Müller").leftJustified(25),
         QStringLiteral("011 44 20 7946 0000").leftJustified(25),
         QStringLiteral("1/2/01 11:30:00 PM").leftJustified(30)},
        {QStringLiteral("Zoë").leftJustified(25), QString(25, u' '), QStringLiteral("555").leftJustified(25),
         QStringLiteral("not a date").leftJustified(30)},
    };
};

// The export writes its lines with the program's one CSV writer.
TEST(CsvLineTest, QuotesOnlyWhatMustBeQuoted)
{
    using contacts::csvLine;
    // An empty string gives an empty unquoted cell, leading or trailing blanks alone force quotes,
    // and every line ends in CRLF.
    EXPECT_EQ(csvLine({QStringLiteral("plain"), QString(), QStringLiteral(" blanks kept ")}),
              QByteArray("plain,,\" blanks kept \"\r\n"));
    // A comma, a quote or a line break forces quotes, and each inner quote is doubled.
    EXPECT_EQ(csvLine({QStringLiteral("a,b"), QStringLiteral("say \"hi\""), QStringLiteral("two\r\nlines")}),
              QByteArray("\"a,b\",\"say \"\"hi\"\"\",\"two\r\nlines\"\r\n"));
    // A non-ASCII letter alone needs no quotes; the expected bytes are exact, so nothing may be
    // written before the cell.
    EXPECT_EQ(csvLine({QStringLiteral("Zoë")}), QByteArray("Zo\xC3\xAB\r\n"));
}

TEST_F(CallsExportTest, WritesTheListedCallsAsASpreadsheetReadsThem)
{
    const QString file = path(QStringLiteral("calls.csv"));
    // The chooser hands back this path; it also records the title and suggested name it was asked
    // with.
    fileChooser.answers = {file};
    // The user name is passed padded with blanks, as read from the log, yet the suggested file
    // name below shows it trimmed.
    EXPECT_EQ(exportCalls(calls, QStringLiteral("Zoë                      "), fileChooser, prompter),
              ExportOutcome::Written);
    EXPECT_EQ(fileChooser.titles, std::vector<QString>{QStringLiteral("Export Calls")});
    EXPECT_EQ(fileChooser.suggestedNames, std::vector<QString>{QStringLiteral("Calls of Zoë.csv")});

    // Trailing blanks are cut from every field, so the all-blank recipient becomes an empty cell;
    // a date that cannot be read leaves the ISO cell empty, and a readable one moves to a
    // four-digit year and a 24-hour clock, so 11:30:00 PM becomes 23:30:00.
    const QJsonArray expected = {
        row({QStringLiteral("From"), QStringLiteral("To"), QStringLiteral("Number"), QStringLiteral("Date"),
             QStringLiteral("Date (ISO 8601)")}),
        row({QStringLiteral("Zoë"), QStringLiteral("Smith, \"Bob\""), QStringLiteral("(555) 123-4567"),
             QStringLiteral("12/15/96 9:04:33 AM"), QStringLiteral("1996-12-15T09:04:33")}),
        row({QStringLiteral("Zoë"), QStringLiteral("Café Müller"), QStringLiteral("011 44 20 7946 0000"),
             QStringLiteral("1/2/01 11:30:00 PM"), QStringLiteral("2001-01-02T23:30:00")}),
        row({QStringLiteral("Zoë"), QString(), QStringLiteral("555"), QStringLiteral("not a date"), QString()}),
    };
    EXPECT_EQ(readWithPython(file), expected);
    // The last row ends with CRLF as well, not just the rows between.
    EXPECT_TRUE(fileBytes(QStringLiteral("calls.csv")).endsWith("\r\n"));
    // The export clears the group and other read bits, as the call log does.
    EXPECT_EQ(QFile::permissions(file) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(CallsExportTest, ReplacesAFileThatExistsOnlyWhenTheUserSaysSo)
{
    writeFile(QStringLiteral("calls.csv"), "keep me");
    const QString file = path(QStringLiteral("calls.csv"));
    // The question names the full path the chooser returned, not just the file name.
    const QString question = file + QStringLiteral(" already exists.\r\nDo you want to replace it?");

    fileChooser.answers = {file};
    // Answering No cancels the export before anything is written, so the old bytes stay.
    prompter.expectMessage(question, QStringLiteral("Export Calls"), Buttons::YesNo, Icon::None, Answer::No);
    EXPECT_EQ(exportCalls(calls, QStringLiteral("Zoë"), fileChooser, prompter), ExportOutcome::Cancelled);
    EXPECT_EQ(fileBytes(QStringLiteral("calls.csv")), QByteArray("keep me"));

    fileChooser.answers = {file};
    prompter.expectMessage(question, QStringLiteral("Export Calls"), Buttons::YesNo, Icon::None, Answer::Yes);
    EXPECT_EQ(exportCalls(calls, QStringLiteral("Zoë"), fileChooser, prompter), ExportOutcome::Written);
    // Four rows: the header plus the fixture's three calls.
    EXPECT_EQ(readWithPython(file).size(), 4);
}

TEST_F(CallsExportTest, TellsWhatWentWrongAndLosesNothing)
{
    // No calls listed: nothing to ask, nothing written.
    prompter.expectMessage(QStringLiteral("No calls are listed for Mary, so there is nothing to export."),
                           QStringLiteral("Export Calls"));
    // With no calls, only the message naming the user is shown and the file chooser is never
    // opened.
    EXPECT_EQ(exportCalls({}, QStringLiteral("Mary"), fileChooser, prompter), ExportOutcome::NothingToExport);
    EXPECT_TRUE(fileChooser.titles.empty());

    // The file dialog cancelled.
    fileChooser.answers = {QString()};
    // An empty path from the chooser counts as a cancel, and no message is expected for it.
    EXPECT_EQ(exportCalls(calls, QStringLiteral("Zoë"), fileChooser, prompter), ExportOutcome::Cancelled);

    // A folder that is not there.
    const QString nowhere = path(QStringLiteral("missing/calls.csv"));
    fileChooser.answers = {nowhere};
    // The failure message joins the chosen path and the system's error text with CRLF.
    prompter.expectMessage(
        QStringLiteral("The calls could not be written to %1:\r\nNo such file or directory").arg(nowhere),
        QStringLiteral("Export Calls"));
    EXPECT_EQ(exportCalls(calls, QStringLiteral("Zoë"), fileChooser, prompter), ExportOutcome::Failed);
    // A failed export leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(nowhere));
}

} // namespace
} // namespace ves
