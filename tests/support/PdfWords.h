#pragma once

// What a print job put on paper, read back from the PDF file it was printed into with the
// poppler tools (pdftotext -bbox, pdfinfo, pdfimages): the words of every page with their boxes.

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ves::test {

// Whether poppler-utils is installed.
inline bool havePdfTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The output of a poppler tool run on a PDF file; empty when it fails.
inline QString runTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

struct Word {
    QString text;
    int page = 0;
    double left = 0;
    double top = 0;
    double bottom = 0;
    double right = 0;
};

struct Page {
    double height = 0;
    std::vector<Word> words;
};

// The words of every page with their boxes in points, in the order they were printed.
inline std::vector<Page> wordsOf(const QString& pdf)
{
    const QString html = runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression token(QStringLiteral(
        "<page width=\"[\\d.]+\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Page> pages;
    for (const QRegularExpressionMatch& m : token.globalMatch(html)) {
        if (!m.captured(1).isEmpty()) {
            pages.push_back({m.captured(1).toDouble(), {}});
        } else if (!pages.empty()) {
            pages.back().words.push_back({m.captured(6), int(pages.size()), m.captured(2).toDouble(),
                                          m.captured(3).toDouble(), m.captured(5).toDouble(),
                                          m.captured(4).toDouble()});
        }
    }
    return pages;
}

// The printed lines of every page, each the words that stand on it, left to right (pdftotext
// gives the words of a page in blocks of its own making, not line by line).
inline std::vector<std::vector<Word>> linesOf(const QString& pdf)
{
    std::vector<std::vector<Word>> lines;
    for (Page& page : wordsOf(pdf)) {
        std::stable_sort(page.words.begin(), page.words.end(), [](const Word& a, const Word& b) {
            return std::abs(a.top - b.top) > 0.5 ? a.top < b.top : a.left < b.left;
        });
        for (const Word& word : page.words) {
            if (lines.empty() || lines.back().front().page != word.page
                || std::abs(lines.back().front().top - word.top) > 0.5)
                lines.emplace_back();
            lines.back().push_back(word);
        }
    }
    return lines;
}

// The first word `text` of the first line that starts with the word `first`; a word with no
// text when there is none.
inline Word wordOnLine(const std::vector<std::vector<Word>>& lines, const QString& first, const QString& text)
{
    for (const std::vector<Word>& line : lines) {
        if (line.front().text != first)
            continue;
        for (const Word& word : line) {
            if (word.text == text)
                return word;
        }
    }
    return {};
}

// Which of the words do not stand in the column of the first one (their left edges within half a
// point), each word given as the first word of its line and the word itself, found as wordOnLine
// finds it: "" when all do, else the words out of place and where every line's words stand.
inline std::string outOfColumn(const std::vector<std::vector<Word>>& lines,
                               const std::vector<std::pair<QString, QString>>& places);

// The lines as text, one a line, each word with its left edge: for failure messages.
inline std::string describe(const std::vector<std::vector<Word>>& lines)
{
    QString text;
    for (const std::vector<Word>& line : lines) {
        for (const Word& word : line)
            text += QStringLiteral("%1@%2,%3 ").arg(word.text).arg(word.left, 0, 'f', 1).arg(word.top, 0, 'f', 1);
        text += u'\n';
    }
    return text.toStdString();
}

inline std::string outOfColumn(const std::vector<std::vector<Word>>& lines,
                               const std::vector<std::pair<QString, QString>>& places)
{
    QString wrong;
    std::optional<double> column;
    for (const auto& [first, text] : places) {
        const Word word = wordOnLine(lines, first, text);
        if (word.text.isEmpty())
            wrong += QStringLiteral("\"%1\" not found; ").arg(text);
        else if (!column)
            column = word.left;
        else if (std::abs(word.left - *column) > 0.5)
            wrong += QStringLiteral("\"%1\" at %2, not %3; ").arg(text).arg(word.left).arg(*column);
    }
    return wrong.isEmpty() ? std::string() : wrong.toStdString() + "\n" + describe(lines);
}

} // namespace ves::test
