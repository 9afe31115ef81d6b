#pragma once

#include <QString>

namespace ves::contacts {

// A text brought into what a Windows-1252 field can hold: every character the code page lacks
// becomes its nearest plain letter where there is one (ł -> l, ő -> o, ǆ -> dž); letters of other
// scripts are written in Latin letters (Петров -> Petrov, Παπαδόπουλος -> Papadopoulos, by ICU);
// what is left becomes "?". Characters the code page holds stay as they are (é stays é).
struct FoldedText {
    QString text;
    int replaced = 0;       // characters the code page lacked
    bool latinised = false; // letters of another script were written in Latin letters
};
FoldedText foldToCp1252(const QString& text);

} // namespace ves::contacts
