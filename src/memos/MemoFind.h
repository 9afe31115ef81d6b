#pragma once

#include "platform/Prompter.h"
#include "shell/lists/RecordFind.h"
#include "store/Records.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace ves {

// True when the text occurs in the memo's MemoTo, FromAbout, MemoDate or MemoText as stored
// (each field by itself, with the blanks that fill it to its width), capitals and small
// letters alike.
bool memoMatches(const MemoRecord& memo, const QString& text);

// The same test on a memo as Memos.dat stores it (its record's bytes), for one text, with no
// memo decoded: a text of ASCII characters is looked for in the bytes with ASCII letters
// folded (no other Windows-1252 character folds to an ASCII one); any other text falls back
// to the decoded memo.
class StoredMemoSearch {
public:
    explicit StoredMemoSearch(const QString& text);
    bool matches(QByteArrayView record) const;

private:
    QString m_text;
    QByteArray m_folded; // the ASCII text with capitals made small; empty for other texts
};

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

    // `listed` holds the stored records of the memos of the list, back to back in list order.
    void run(const QByteArray& listed, const ShowPlace& showPlace) const;

private:
    Prompter& m_prompter;
};

} // namespace ves
