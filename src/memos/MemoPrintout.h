#pragma once

#include "platform/Printer.h"

#include <QString>
#include <QStringList>

namespace ves {

// What a memo's text page shows, taken from the window as it stands (nothing trimmed).
struct MemoPage {
    QString memoTo;    // the user box's text
    QString stamp;     // the date and time label
    QString fromAbout; // the From/About box
    QString text;      // the memo text, line breaks as CR LF
    QString status;    // the status line
};

// The longest printed piece of memo text; a piece cut inside a word gets a hyphen after it.
inline constexpr int MemoLineWidth = 75;

// The memo text broken into print lines by counting characters:
//  - a line break within the first 75 characters ends the line there;
//  - else the line ends with the first blank among characters 66 to 75;
//  - else the line is the first 75 characters and a hyphen.
// This repeats while 75 or more characters are left; the rest is the last print line (empty
// when nothing is left), its own line breaks kept.
QStringList memoTextLines(const QString& text);

// The texts given to print line for one page, in order (the document is ended after them).
QStringList memoPageLines(const MemoPage& page);

// One job: the page and its end. Stops at the first failing step; false then.
bool printMemoPage(Printer& printer, const MemoPage& page);

// `copies` jobs, each the page and its own end. Every step is tried whatever the printer
// answers: a failing step is passed over without a word.
void printMemoCopies(Printer& printer, const MemoPage& page, int copies);

} // namespace ves
