/*
 * Carries out the memo window's Cut, Copy and Paste using only the memo text box and the platform
 * clipboard. Cut removes the selection without touching the clipboard. Copy builds its text with
 * copyText from the box's CR LF text and the caller's addressee and From/About. Paste hands the
 * clipboard text to the box as a replacement for the selection.
 */
#include "memos/MemoClipboard.h"
#include "platform/TranslatedText.h"

#include "memos/MemoTextBox.h"
#include "store/Blanks.h"

namespace ves {

namespace {
// CR LF, the same break the text box uses for the text it gives back, so the header lines match
// the memo's own lines.
const QString LineBreak = QStringLiteral("\r\n");
}

MemoClipboard::MemoClipboard(Clipboard& clipboard, MemoTextBox& textBox)
    : m_clipboard(clipboard)
    , m_textBox(textBox)
{}

void MemoClipboard::cut()
{
    m_textBox.removeSelection();
}

QString MemoClipboard::copyText(const QString& memoTo, const QString& fromAbout, const QString& text,
                                const QString& selection)
{
    // Both sides are trimmed of blanks first. For example, text "Hi " with "Hi" selected counts as
    // the whole text and copies the full memo.
    if (selection.isEmpty() || trimBlanks(selection) == trimBlanks(text))
        return QCoreApplication::translate("Vesmarin", "Memo to: ") + memoTo + LineBreak
            + QCoreApplication::translate("Vesmarin", "Memo From/About: ") + fromAbout + LineBreak + text;
    return selection;
}

void MemoClipboard::copy(const QString& memoTo, const QString& fromAbout)
{
    const QString selection = m_textBox.hasSelection() ? m_textBox.selectedText() : QString();
    const QString copied = copyText(memoTo, fromAbout, m_textBox.text(), selection);
    m_clipboard.clear();
    m_clipboard.setText(copied);
}

void MemoClipboard::paste()
{
    m_textBox.replaceSelection(m_clipboard.text());
}

} // namespace ves
