#pragma once

#include "platform/Prompter.h"
#include "shell/RecordFind.h"
#include "store/Records.h"

#include <QString>

#include <vector>

namespace ves {

// True when the text occurs in the memo's MemoTo, FromAbout, MemoDate or MemoText as stored
// (each field by itself, with the blanks that fill it to its width), capitals and small
// letters alike.
bool memoMatches(const MemoRecord& memo, const QString& text);

// What the memo window's Find asks and says. It searches for the typed text trimmed of its
// blanks.
extern const FindTexts MemoFindTexts;

// The memo window's Find: asks for a text, then walks the chosen user's list from its first
// place and shows each memo that holds it, asking after each whether to go on.
class MemoFind {
public:
    // Shows the memo at list place `place` (from 1); false stops the search.
    using ShowPlace = RecordFind::Show;

    explicit MemoFind(Prompter& prompter);

    // `listed` holds the memos of the list in list order.
    void run(const std::vector<MemoRecord>& listed, const ShowPlace& showPlace) const;

private:
    Prompter& m_prompter;
};

} // namespace ves
