/*
 * Checks QtPrinter by printing into a PDF file in a temporary directory and reading the file back
 * through the poppler command-line tools. Word positions come from wordsOf, with top growing down
 * the page. Each test measures its layout against the page itself: margin, tab stop and line pitch
 * are taken from printed words, not assumed. Tests that need tools which are not installed are
 * skipped, and no test ever prints on a real printer.
 */
#include "platform/QtPrinter.h"

#include "PdfWords.h"

#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace ves {
namespace {

using test::Page;
using test::runTool;
using test::Word;
using test::wordsOf;

// Reads the "Pages:" line of pdfinfo's report; the multiline option lets ^ match at the start of
// any line, and a report without that line, as for a missing file, gives 0.
int pageCount(const QString& pdf)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(runTool(QStringLiteral("pdfinfo"), {pdf}));
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

class QtPrinterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::havePdfTools())
            GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
        ASSERT_TRUE(m_dir.isValid());
        m_printer = QtPrinter::intoPdfFile(pdf());
    }

    QString pdf() const { return m_dir.filePath(QStringLiteral("job.pdf")); }

    QTemporaryDir m_dir;
    std::unique_ptr<QtPrinter> m_printer;
};

TEST_F(QtPrinterTest, LinesBreakAtCrLfAndTabsMoveToTheNextStop)
{
    for (const QString& line :
         {QStringLiteral("Top"), QStringLiteral("\tTab1"), QStringLiteral("x\tTab2"), QStringLiteral("\t\tTab3"),
          QStringLiteral("Tabulation ends here\tTab4"), QStringLiteral("Twin\r\n\r\nTail")})
        ASSERT_TRUE(m_printer->printLine(line)) << m_printer->lastError().toStdString();
    ASSERT_TRUE(m_printer->endDocument()) << m_printer->lastError().toStdString();

    const std::vector<Page> pages = wordsOf(pdf());
    ASSERT_EQ(pages.size(), 1u);
    // Each test word is unique, so a count of 1 also shows that pdftotext saw it as a word of its
    // own, split off at the TAB or line break.
    std::map<QString, Word> at;
    for (const Word& word : pages[0].words)
        at[word.text] = word;
    for (const char* text : {"Top", "Tab1", "Tab2", "Tab3", "here", "Tab4", "Twin", "Tail"})
        ASSERT_EQ(at.count(QString::fromLatin1(text)), 1u) << text;

    // Words starting with the same letter start at the same distance from their pen position.
    const double margin = at["Top"].left;
    // "Tab1" follows one TAB on an empty line, so its offset from the margin is one stop; the line
    // pitch is the distance from "Top" to the next line.
    const double tabStop = at["Tab1"].left - margin;
    const double line = at["Tab1"].top - at["Top"].top;
    const double tolerance = 0.5;
    ASSERT_GT(tabStop, 0);
    ASSERT_GT(line, 0);
    EXPECT_NEAR(at["Tab2"].left, at["Tab1"].left, tolerance);      // a short text stays before the stop
    EXPECT_NEAR(at["Tab3"].left - margin, 2 * tabStop, tolerance); // two TABs, two stops
    // A whole number of stops: with a 36-point stop and "Tab4" at margin + 144, this gives 4.0.
    const double tab4Stops = (at["Tab4"].left - margin) / tabStop; // past a long text: the next stop
    // The tolerance is in points, so it is divided by the stop width to compare it in stops.
    EXPECT_NEAR(tab4Stops, std::round(tab4Stops), tolerance / tabStop);
    EXPECT_GT(at["Tab4"].left, at["here"].right);
    // The next stop after "here" lies after its right edge and at most one stop beyond it.
    EXPECT_LE(at["Tab4"].left - at["here"].right, tabStop + tolerance);

    EXPECT_NEAR(at["Twin"].top - at["Tab4"].top, line, tolerance);
    EXPECT_NEAR(at["Tail"].top - at["Twin"].top, 2 * line, tolerance); // CR LF CR LF: a blank line between
    // The line after a CR LF starts again at the left margin.
    EXPECT_NEAR(at["Tail"].left, margin, tolerance);
}

// Five "i" and five "M" are as wide as each other only in a fixed-pitch font; in the default font
// "MMMMM" is more than 5 points wider.
TEST_F(QtPrinterTest, AJobInTheFixedPitchFontGivesEveryCharacterOneWidthAndTheNextIsInTheDefaultFont)
{
    // How much wider five wide letters are than five narrow ones, in the job's font.
    const auto widthDifference = [this](Printer::Font font) {
        // Each call is a whole job: it picks the font, prints, ends the document and reads back
        // the file that job overwrote.
        m_printer->useFont(font);
        EXPECT_TRUE(m_printer->printLine(QStringLiteral("iiiii")));
        EXPECT_TRUE(m_printer->printLine(QStringLiteral("MMMMM")));
        EXPECT_TRUE(m_printer->endDocument()) << m_printer->lastError().toStdString();
        const std::vector<Page> pages = wordsOf(pdf());
        EXPECT_EQ(pages.size(), 1u);
        // Returns -1 when the page does not hold exactly two words, so the caller's check fails
        // instead of indexing past the end.
        if (pages.empty() || pages[0].words.size() != 2)
            return -1.0;
        const Word& narrow = pages[0].words[0];
        const Word& wide = pages[0].words[1];
        return (wide.right - wide.left) - (narrow.right - narrow.left);
    };
    EXPECT_NEAR(widthDifference(Printer::Font::FixedPitch), 0.0, 0.5);
    EXPECT_GT(widthDifference(Printer::Font::Default), 5.0);

    // A job without a word about its font is in the default font, whatever the one before used.
    m_printer->useFont(Printer::Font::FixedPitch);
    // Ends a job that printed nothing while fixed pitch was chosen; the job after it makes no font
    // call and must come out in the default font.
    ASSERT_TRUE(m_printer->endDocument());
    ASSERT_TRUE(m_printer->printLine(QStringLiteral("iiiii")));
    ASSERT_TRUE(m_printer->printLine(QStringLiteral("MMMMM")));
    ASSERT_TRUE(m_printer->endDocument());
    const std::vector<Page> pages = wordsOf(pdf());
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].words.size(), 2u);
    EXPECT_GT((pages[0].words[1].right - pages[0].words[1].left) - (pages[0].words[0].right - pages[0].words[0].left),
              5.0);
}

TEST_F(QtPrinterTest, LongListGoesOnAtTheTopOfNewPages)
{
    // 150 lines are more than one page holds, as the page-count check below requires.
    const int lineCount = 150;
    for (int i = 1; i <= lineCount; ++i)
        ASSERT_TRUE(m_printer->printLine(QStringLiteral("Line%1").arg(i)));
    ASSERT_TRUE(m_printer->endDocument()) << m_printer->lastError().toStdString();

    const std::vector<Page> pages = wordsOf(pdf());
    ASSERT_GE(pages.size(), 2u);
    // pdfinfo's page count must match the pages that hold words, so no page is blank.
    EXPECT_EQ(pageCount(pdf()), int(pages.size()));

    QStringList printed;
    for (const Page& page : pages) {
        ASSERT_FALSE(page.words.empty());
        // Every page starts at the same height as the first, so a page break puts the pen back at
        // the top margin.
        EXPECT_NEAR(page.words.front().top, pages[0].words.front().top, 0.5) << "page " << page.words.front().page;
        for (const Word& word : page.words) {
            EXPECT_LE(word.bottom, page.height);
            printed << word.text;
        }
    }
    QStringList expected;
    for (int i = 1; i <= lineCount; ++i)
        expected << QStringLiteral("Line%1").arg(i);
    // The words in page order must be Line1 to Line150 with none lost or doubled at a page break.
    EXPECT_EQ(printed, expected);
    // The first page is full: one more line would have reached into the bottom margin
    // (as wide as the top one).
    const double line = pages[0].words[1].top - pages[0].words[0].top;
    // The top margin is the first line's top; a line more below the last would pass the page
    // height less that margin.
    EXPECT_GT(pages[0].words.back().bottom + line, pages[0].height - pages[0].words.front().top);
}

TEST_F(QtPrinterTest, EachEndDocumentIsAJobOfItsOwn)
{
    ASSERT_TRUE(m_printer->printLine(QStringLiteral("FirstJob")));
    ASSERT_TRUE(m_printer->endDocument());
    ASSERT_TRUE(m_printer->printLine(QStringLiteral("SecondJob")));
    ASSERT_TRUE(m_printer->endDocument());

    // The file holds the last job only, and nothing of the one before.
    const std::vector<Page> pages = wordsOf(pdf());
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].words.size(), 1u);
    EXPECT_EQ(pages[0].words[0].text, QStringLiteral("SecondJob"));
}

TEST_F(QtPrinterTest, WindowImageIsOnePageWithThePicture)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "pdfimages is not installed";
    // The QLabel is sized to 320 by 200, which the image in the PDF must keep exactly.
    QLabel window(QStringLiteral("Memo"));
    window.resize(320, 200);

    ASSERT_TRUE(m_printer->printWindowImage(window)) << m_printer->lastError().toStdString();
    EXPECT_EQ(pageCount(pdf()), 1);
    // pdfimages -list prints two header lines, then one row per image whose fourth and fifth
    // columns are width and height.
    const QStringList images = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf()})
                                   .split(u'\n', Qt::SkipEmptyParts)
                                   .mid(2); // two header lines
    ASSERT_EQ(images.size(), 1);
    const QStringList columns = images[0].split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 5);
    EXPECT_EQ(columns[3], QStringLiteral("320"));
    EXPECT_EQ(columns[4], QStringLiteral("200"));
}

TEST_F(QtPrinterTest, PrinterThatCannotStartFailsWithAMessage)
{
    // The folder does not exist: printLine still succeeds, and the failure shows at endDocument,
    // which must also leave a message; printWindowImage fails on the same path.
    auto printer = QtPrinter::intoPdfFile(m_dir.filePath(QStringLiteral("no/such/folder/job.pdf")));
    ASSERT_TRUE(printer->printLine(QStringLiteral("Lost")));
    EXPECT_FALSE(printer->endDocument());
    EXPECT_FALSE(printer->lastError().isEmpty());
    QLabel window(QStringLiteral("Memo"));
    EXPECT_FALSE(printer->printWindowImage(window));
}

TEST(QtPrinterDefaultTest, WithoutADefaultPrinterEveryOperationFailsWithAMessage)
{
    // Skipped where a default printer exists, so the test never sends output to a real printer.
    if (!QPrinterInfo::defaultPrinter().isNull())
        GTEST_SKIP() << "a default printer is set up here, and tests never print on it";
    const QString message = QStringLiteral("No default printer is set up. Set up a printer and try again.");
    // A default-constructed QtPrinter prints on the default printer; without one, each operation
    // fails with the same message.
    QtPrinter printer;
    EXPECT_FALSE(printer.printLine(QStringLiteral("Smith")));
    EXPECT_EQ(printer.lastError(), message);
    EXPECT_FALSE(printer.endDocument());
    QLabel window(QStringLiteral("Memo"));
    EXPECT_FALSE(printer.printWindowImage(window));
    EXPECT_EQ(printer.lastError(), message);
}

} // namespace
} // namespace ves
