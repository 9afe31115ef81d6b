#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace ves::contacts {

// How the line breaks of a vCard text value come out of `unescapedVCardText`.
struct LineBreaks {
    QString escaped = QStringLiteral("\n"); // what "\n" (or "\N") becomes
    bool joinBare = false;                  // a CR or LF in the value itself becomes `escaped` too, once after
                                            // a text that already ends with it
};

// A vCard text value with its escapes resolved: "\\", "\,", "\;", "\:" (any escaped character
// stands for itself) and "\n" or "\N" for a line break. A backslash at the very end stays.
QString unescapedVCardText(QStringView value, const LineBreaks& breaks = {});

// A structured value (N, ADR, ORG) split at the semicolons that are not escaped; each part keeps
// its escapes.
QStringList vCardComponents(QStringView value);

} // namespace ves::contacts
