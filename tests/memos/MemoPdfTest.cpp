// A printed memo through the real Qt printer, into a PDF file whose words are read back with
// their places: the values after the labels stand in one column, on every copy.
#include "memos/MemoPrintout.h"
#include "platform/QtPrinter.h"

#include "PdfWords.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace ves {
namespace {

TEST(MemoPdfTest, TheValuesAfterTheLabelsStandInOneColumn)
{
    if (!test::havePdfTools())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("memo.pdf"));
    const MemoPage page{QStringLiteral("Mary"), QStringLiteral("12/15/96 9:04:33 AM"), QStringLiteral("Bill"),
                        QStringLiteral("Call the plumber"), QStringLiteral("Memo 1 of 1")};
    const auto printer = QtPrinter::intoPdfFile(pdf);
    const struct {
        const char* what;
        std::function<void()> print;
    } prints[] = {
        {"one page", [&] { ASSERT_TRUE(printMemoPage(*printer, page)) << printer->lastError().toStdString(); }},
        {"the last of two copies", [&] { printMemoCopies(*printer, page, 2); }},
    };
    for (const auto& print : prints) {
        SCOPED_TRACE(print.what);
        QFile::remove(pdf);
        print.print();
        const auto lines = test::linesOf(pdf);
        const test::Word to = test::wordOnLine(lines, QStringLiteral("Message"), QStringLiteral("Mary"));
        ASSERT_FALSE(to.text.isEmpty()) << test::describe(lines);
        EXPECT_NEAR(test::wordOnLine(lines, QStringLiteral("Date/Time:"), QStringLiteral("12/15/96")).left, to.left, 0.5);
        EXPECT_NEAR(test::wordOnLine(lines, QStringLiteral("From/About:"), QStringLiteral("Bill")).left, to.left, 0.5);
    }
}

} // namespace
} // namespace ves
