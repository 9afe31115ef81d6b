// The phone records and phone log printouts through the real Qt printer, into a PDF file whose
// words are read back with their places: the columns counted in characters stand on the page.
#include "dialer/DialerPrintout.h"
#include "dialer/PhoneLogPrintout.h"
#include "platform/QtPrinter.h"

#include "PdfWords.h"
#include "Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ves {
namespace {

using test::linesOf;
using test::outOfColumn;

// Builds a PhoneRecord whose fields are padded with spaces to fixed widths: name, number and owner
// to 25 characters, rate to 9. This makes the printout's columns count in characters. The period
// is passed unpadded; the first test expects "0" to print as /Minute and "1" as /Hour.
PhoneRecord phone(const QString& name, const QString& number, const QString& rate, const QString& period)
{
    PhoneRecord record;
    record.Name = name.leftJustified(25);
    record.Telephone = number.leftJustified(25);
    record.Rate = rate.leftJustified(9);
    record.RatePeriod = period;
    record.Owner = QStringLiteral("All").leftJustified(25);
    return record;
}

// Builds a LogRecord for a call Mary made, padded the same way: the date to 30 characters and the
// other fields to 25.
LogRecord call(const QString& to, const QString& number, const QString& date)
{
    LogRecord record;
    record.CallFrom = QStringLiteral("Mary").leftJustified(25);
    record.CallTo = to.leftJustified(25);
    record.PhoneNumber = number.leftJustified(25);
    record.CallDate = date.leftJustified(30);
    return record;
}

class PrintoutsPdfTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skips the test rather than failing it when the tools that read the PDF back are missing.
        if (!test::havePdfTools())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString pdf() const { return m_dir.filePath(QStringLiteral("listing.pdf")); }

    QTemporaryDir m_dir;
    // Fields are set up in declaration order, so m_dir exists before this initialiser calls pdf().
    // Putting this field above m_dir would make pdf() read a directory not yet constructed.
    std::unique_ptr<QtPrinter> printer = QtPrinter::intoPdfFile(pdf());
};

TEST_F(PrintoutsPdfTest, PhoneRecordsStandInTheirColumnsPastTheNinthRecord)
{
    // Names of narrow and wide letters, numbers of one and two digits.
    std::vector<PhoneRecord> listed;
    // Odd i gets the narrow record and even i the wide one. So record 9 has narrow letters and a
    // one-digit number, and record 10 has wide letters and a two-digit number. Any drift between
    // them shows as a change in where the next column starts.
    for (int i = 1; i <= 10; ++i)
        listed.push_back(
            i % 2 ? phone(QStringLiteral("Iris Illi"), QStringLiteral("111-1111"), QStringLiteral("0.10"), "0")
                  : phone(QStringLiteral("MWM Warm"), QStringLiteral("(555) 000-9999"), QStringLiteral("12.5"), "1"));
    // The printer's error text is streamed only when printing fails, to explain why the job did
    // not finish.
    ASSERT_TRUE(printPhoneRecords(*printer, listed, QStringLiteral("All"))) << printer->lastError().toStdString();

    const auto lines = linesOf(pdf());
    // Each pair names a line by its leading text and the word looked for on it. An empty result
    // from outOfColumn is the passing case.
    EXPECT_EQ(outOfColumn(lines, {{"9", "Iris"}, {"10", "MWM"}}), "") << "the names start in one column";
    EXPECT_EQ(outOfColumn(lines, {{"9", "111-1111"}, {"10", "(555)"}}), "");
    EXPECT_EQ(outOfColumn(lines, {{"9", "$0.10"}, {"10", "$12.5"}}), "");
    EXPECT_EQ(outOfColumn(lines, {{"9", "/Minute"}, {"10", "/Hour"}}), "");
}

TEST_F(PrintoutsPdfTest, LoggedCallsStandUnderTheirHeadings)
{
    const std::vector<LogRecord> calls{
        call(QStringLiteral("Iris Illi"), QStringLiteral("111-1111"), QStringLiteral("1/1/26 1:01:11 AM")),
        call(QStringLiteral("MWM Warm"), QStringLiteral("(555) 000-9999"), QStringLiteral("12/28/26 10:59:58 PM"))};
    ASSERT_TRUE(printPhoneLog(*printer, QStringLiteral("Mary"), calls, LogHeading::OnFirstLine))
        << printer->lastError().toStdString();

    const auto lines = linesOf(pdf());
    // The heading line is keyed by "Date" and each call line by its date, because
    // LogHeading::OnFirstLine prints the headings on the first line.
    EXPECT_EQ(outOfColumn(lines, {{"Date", "Call"}, {"1/1/26", "Iris"}, {"12/28/26", "MWM"}}), "");
    EXPECT_EQ(outOfColumn(lines, {{"Date", "Number"}, {"1/1/26", "111-1111"}, {"12/28/26", "(555)"}}), "");
    // The date column itself: the longer date 12/28/26 must stand where the heading's "Date" does.
    EXPECT_EQ(outOfColumn(lines, {{"Date", "Date"}, {"12/28/26", "12/28/26"}}), "");
}

} // namespace
} // namespace ves
