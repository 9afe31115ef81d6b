#pragma once

#include "platform/Prompter.h"
#include "platform/TranslatedText.h"
#include "shell/lists/StoredTextSearch.h"

#include <QString>

#include <array>
#include <functional>
#include <vector>

namespace ves {

// True when `text`, exactly as typed (blanks included), occurs in one of the record's fields
// as stored (padding included), capitals and small letters alike.
template <class R, std::size_t N>
bool anyFieldContains(const R& record, const std::array<QString R::*, N>& fields, const QString& text)
{
    for (QString R::*field : fields) {
        if ((record.*field).contains(text, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// What a window's Find says, and how it takes the typed text. The question reads: found + the
// count of matches so far (with a blank for the sign) + " containing the Text '" + the text as
// typed + "'" + questionBreak + findNext. The closing message reads: noFurther or noneFound +
// the text trimmed + "'".
struct FindTexts {
    TranslatedText found;    // "Displayed is User Record Number "
    QString questionBreak;   // between the question's two lines
    TranslatedText findNext; // "Would you like to find the next user containing this Text?"
    TranslatedText foundTitle;
    TranslatedText noFurther; // "No further users found containing the Text '"
    TranslatedText noFurtherTitle;
    TranslatedText noneFound; // "No users found containing the Text '"
    TranslatedText noneFoundTitle;
    // Whether the typed text loses its blanks at both ends first: then the trimmed text is
    // searched for, shown in the question and, when nothing is left, ends the Find at once.
    bool trimTyped = false;
};

// A window's Find: asks for a text, then walks the records from the first (whatever is shown;
// no wrap-around), shows each match in turn and asks whether to go on. Ends with a message
// when the records are used up.
class RecordFind {
public:
    // Whether record n (from 1) contains the text.
    using Matches = std::function<bool(int n, const QString& text)>;
    // Shows record n; false stops the search (the window said why).
    using Show = std::function<bool(int n)>;

    RecordFind(Prompter& prompter, FindTexts texts);

    void run(int count, const Matches& matches, const Show& show) const;

    // The same, decided on stored bytes: matches(n, search) says whether record n contains
    // the text that `search` looks for.
    using MatchesStored = std::function<bool(int n, const StoredTextSearch& search)>;
    void runStored(int count, const MatchesStored& matches, const Show& show) const;

    template <class R>
    void run(const std::vector<R>& records, bool (*matches)(const R&, const QString&), const Show& show) const
    {
        run(
            static_cast<int>(records.size()), [&](int n, const QString& text) { return matches(records[n - 1], text); },
            show);
    }

private:
    bool askFindNext(int matches, const QString& text) const;
    void tellSearchEnded(int matches, const QString& text) const;

    Prompter& m_prompter;
    FindTexts m_texts;
};

} // namespace ves
