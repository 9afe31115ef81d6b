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
        EXPECT_EQ(test::outOfColumn(test::linesOf(pdf),
                                    {{"Message", "Mary"}, {"Date/Time:", "12/15/96"}, {"From/About:", "Bill"}}),
                  "");
    }
}

} // namespace
} // namespace ves
