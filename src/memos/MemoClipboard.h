#pragma once

#include "platform/Clipboard.h"

#include <QString>

namespace ves {

class MemoTextBox;

// The memo window's Cut, Copy and Paste: they touch nothing but the memo text box and the
// clipboard, and work whatever the window is doing.
class MemoClipboard {
public:
    MemoClipboard(Clipboard& clipboard, MemoTextBox& textBox);

    // Removes the selection; the clipboard keeps what it held.
    void cut();
    // Puts the selection on the clipboard; with nothing selected, or with the whole text
    // selected, the whole memo: its addressee, its From/About line and its text.
    void copy(const QString& memoTo, const QString& fromAbout);
    // The clipboard's text replaces the selection (an empty clipboard just removes it).
    void paste();

    // The text Copy puts on the clipboard.
    static QString copyText(const QString& memoTo, const QString& fromAbout, const QString& text,
                            const QString& selection);

private:
    Clipboard& m_clipboard;
    MemoTextBox& m_textBox;
};

} // namespace ves
