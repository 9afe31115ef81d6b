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
using test::wordOnLine;

constexpr double Tolerance = 0.5;   // points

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
        if (!test::havePdfTools())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        ASSERT_TRUE(m_dir.isValid());
    }
    QString pdf() const { return m_dir.filePath(QStringLiteral("listing.pdf")); }

    QTemporaryDir m_dir;
    std::unique_ptr<QtPrinter> printer = QtPrinter::intoPdfFile(pdf());
};

TEST_F(PrintoutsPdfTest, PhoneRecordsStandInTheirColumnsPastTheNinthRecord)
{
    // Names of narrow and wide letters, numbers of one and two digits.
    std::vector<PhoneRecord> listed;
    for (int i = 1; i <= 10; ++i)
        listed.push_back(i % 2 ? phone(QStringLiteral("Iris Illi"), QStringLiteral("111-1111"), QStringLiteral("0.10"), "0")
                               : phone(QStringLiteral("MWM Warm"), QStringLiteral("(555) 000-9999"), QStringLiteral("12.5"), "1"));
    ASSERT_TRUE(printPhoneRecords(*printer, listed, QStringLiteral("All"))) << printer->lastError().toStdString();

    const auto lines = linesOf(pdf());
    const test::Word nine = wordOnLine(lines, QStringLiteral("9"), QStringLiteral("Iris"));
    const test::Word ten = wordOnLine(lines, QStringLiteral("10"), QStringLiteral("MWM"));
    ASSERT_FALSE(nine.text.isEmpty()) << test::describe(lines);
    ASSERT_FALSE(ten.text.isEmpty()) << test::describe(lines);
    EXPECT_NEAR(nine.left, ten.left, Tolerance) << "the names start in one column";
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("9"), QStringLiteral("111-1111")).left,
                wordOnLine(lines, QStringLiteral("10"), QStringLiteral("(555)")).left, Tolerance);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("9"), QStringLiteral("$0.10")).left,
                wordOnLine(lines, QStringLiteral("10"), QStringLiteral("$12.5")).left, Tolerance);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("9"), QStringLiteral("/Minute")).left,
                wordOnLine(lines, QStringLiteral("10"), QStringLiteral("/Hour")).left, Tolerance);
}

TEST_F(PrintoutsPdfTest, LoggedCallsStandUnderTheirHeadings)
{
    const std::vector<LogRecord> calls{call(QStringLiteral("Iris Illi"), QStringLiteral("111-1111"), QStringLiteral("1/1/26 1:01:11 AM")),
                                       call(QStringLiteral("MWM Warm"), QStringLiteral("(555) 000-9999"), QStringLiteral("12/28/26 10:59:58 PM"))};
    ASSERT_TRUE(printPhoneLog(*printer, QStringLiteral("Mary"), calls, LogHeading::OnFirstLine))
        << printer->lastError().toStdString();

    const auto lines = linesOf(pdf());
    const double callTo = wordOnLine(lines, QStringLiteral("Date"), QStringLiteral("Call")).left;
    const double number = wordOnLine(lines, QStringLiteral("Date"), QStringLiteral("Number")).left;
    const double date = wordOnLine(lines, QStringLiteral("Date"), QStringLiteral("Date")).left;
    ASSERT_GT(number, callTo) << test::describe(lines);
    ASSERT_FALSE(wordOnLine(lines, QStringLiteral("1/1/26"), QStringLiteral("Iris")).text.isEmpty()) << test::describe(lines);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("1/1/26"), QStringLiteral("Iris")).left, callTo, Tolerance);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("12/28/26"), QStringLiteral("MWM")).left, callTo, Tolerance);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("1/1/26"), QStringLiteral("111-1111")).left, number, Tolerance);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("12/28/26"), QStringLiteral("(555)")).left, number, Tolerance);
    EXPECT_NEAR(wordOnLine(lines, QStringLiteral("12/28/26"), QStringLiteral("12/28/26")).left, date, Tolerance);
}

} // namespace
} // namespace ves
