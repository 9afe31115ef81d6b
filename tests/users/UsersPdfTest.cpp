// The users printout through the real Qt printer, into a PDF file read back as text.
#include "platform/QtPrinter.h"
#include "users/UserPrintout.h"

#include "PdfWords.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ves {
namespace {

UserRecord user(const QString& name, const QString& phone, const QString& address, const QString& password)
{
    UserRecord record;
    record.Name = name.leftJustified(25);
    record.Telephone = phone.leftJustified(25);
    record.Address = address.leftJustified(25);
    record.CityStateZip = QStringLiteral("Springfield IL").leftJustified(30);
    record.CountryOther = QStringLiteral("USA").leftJustified(20);
    record.Password = password.leftJustified(10);
    return record;
}

TEST(UsersPdfTest, PrintedUsersReadBackFromThePdfWithoutTheirPasswords)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext) is not installed";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("users.pdf"));

    const auto printer = QtPrinter::intoPdfFile(pdf);
    ASSERT_TRUE(printUsers(*printer,
                           {user("Mary Jones", "(555) 010-4477", "12 Elm Street", "Secret1"),
                            user("Tom Baker", "555 0199", "4 Oak Lane", "")}))
        << printer->lastError().toStdString();

    QProcess tool;
    tool.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(tool.waitForFinished(30000));
    // pdftotext folds the label padding into one blank or keeps it, as the font's blanks fall.
    const QString text = QString::fromUtf8(tool.readAllStandardOutput()).simplified();

    for (const char* expected : {"User Records/Vesmarin v1.5", "User Name: Mary Jones", "Address: 12 Elm Street",
                                 "Telephone: (555) 010-4477", "User Name: Tom Baker", "Printed with Vesmarin v1.5"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("Secret1")));
    EXPECT_LT(text.indexOf(QLatin1String("Mary Jones")), text.indexOf(QLatin1String("Tom Baker")));

    // The labels and the run of blanks under them are equally wide: the values stand in one column.
    EXPECT_EQ(test::outOfColumn(
                  test::linesOf(pdf),
                  {{"User", "Mary"}, {"Address:", "12"}, {"Springfield", "Springfield"}, {"Telephone:", "(555)"}}),
              "");
}

} // namespace
} // namespace ves
