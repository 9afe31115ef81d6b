#pragma once

#include <QString>

namespace ves {

// Removes the blanks, and nothing but the blanks, from both ends of a text: what readers of a
// field do before they show or compare it.
inline QString trimBlanks(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace ves
