// The address records listing through the real Qt printer, into a PDF file whose words are read
// back with their places: every value stands in the twelfth column.
#include "addresses/AddressPrintout.h"
#include "platform/QtPrinter.h"

#include "PdfWords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ves {
namespace {

TEST(AddressPdfTest, TheValuesOfARecordStandInOneColumnUnderEachOther)
{
    if (!test::havePdfTools())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("records.pdf"));
    PhoneRecord record;
    record.Name = QStringLiteral("Walt Mills").leftJustified(25);
    record.Address = QStringLiteral("12 Elm Street").leftJustified(25);
    record.CityStateZip = QStringLiteral("Springfield IL 62701").leftJustified(30);
    record.CountryOther = QStringLiteral("USA").leftJustified(20);
    record.Telephone = QStringLiteral("(555) 010-4477").leftJustified(25);
    record.Owner = QStringLiteral("All").leftJustified(25);

    const auto printer = QtPrinter::intoPdfFile(pdf);
    ASSERT_TRUE(printAddressListing(*printer, QStringLiteral("All"), {record})) << printer->lastError().toStdString();

    // The captions and the run of eleven blanks are equally wide.
    EXPECT_EQ(test::outOfColumn(test::linesOf(pdf),
                                {{"Name:", "Walt"},
                                 {"Address:", "12"},
                                 {"Springfield", "Springfield"},
                                 {"USA", "USA"},
                                 {"Telephone:", "(555)"}}),
              "");
}

} // namespace
} // namespace ves
