/*
 * Lays out and prints a memo's text page. memoTextLines breaks the CR LF text into pieces of at
 * most 75 characters, with a hyphen added after a piece cut inside a word. memoPageLines puts the
 * header lines before those pieces and the status and footer after them. printMemoPage gives the
 * lines to printListing as one job, while printMemoCopies drives the printer itself once per copy.
 */
#include "memos/MemoPrintout.h"

#include "shell/lists/PrintDocument.h"

namespace ves {

namespace {

const QString LineBreak = QStringLiteral("\r\n");
// Where the blank that may end a line is looked for: characters 66 to 75, from 0.
constexpr int FirstBlankPlace = 65;

} // namespace

QStringList memoTextLines(const QString& text)
{
    QStringList lines;
    QString rest = text;
    while (rest.size() >= MemoLineWidth) {
        // The break itself is dropped. For example, "ab\r\ncd..." gives the line "ab" and goes on
        // from "cd".
        const qsizetype lineBreak = rest.left(MemoLineWidth).indexOf(LineBreak);
        if (lineBreak >= 0) {
            lines << rest.left(lineBreak);
            rest.remove(0, lineBreak + LineBreak.size());
            continue;
        }
        // Looks only at indexes 65 to 74. The blank stays at the end of the line it ends.
        const qsizetype blank = rest.left(MemoLineWidth).indexOf(u' ', FirstBlankPlace);
        if (blank >= 0) {
            lines << rest.left(blank + 1);
            rest.remove(0, blank + 1);
            continue;
        }
        // For example, 80 characters with no blank or break give the first 75 plus "-" and then a
        // last line of 5.
        lines << rest.left(MemoLineWidth) + u'-';
        rest.remove(0, MemoLineWidth);
    }
    // Fewer than 75 characters remain; any CR LF inside them stays in this last line.
    lines << rest;
    return lines;
}

QStringList memoPageLines(const MemoPage& page)
{
    QStringList lines;
    // The header lines carry their own CR LF ends; the text lines from memoTextLines do not.
    lines << LineBreak + LineBreak + QStringLiteral("Message to: ") + page.memoTo + LineBreak;
    lines << QStringLiteral("Date/Time:  ") + page.stamp + LineBreak;
    lines << QStringLiteral("From/About: ") + page.fromAbout + LineBreak;
    lines << memoTextLines(page.text);
    lines << LineBreak + page.status;
    lines << LineBreak + QStringLiteral("Printed with Vesmarin v1.5");
    return lines;
}

bool printMemoPage(Printer& printer, const MemoPage& page)
{
    return printListing(printer, memoPageLines(page));
}

void printMemoCopies(Printer& printer, const MemoPage& page, int copies)
{
    const QStringList lines = memoPageLines(page);
    // A count of 0 or less prints nothing.
    for (int copy = 0; copy < copies; ++copy) {
        printer.useFont(Printer::Font::FixedPitch);
        for (const QString& line : lines)
            printer.printLine(line);
        printer.endDocument();
    }
}

} // namespace ves
