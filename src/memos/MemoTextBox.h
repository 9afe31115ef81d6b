#pragma once

#include <QMetaObject>
#include <QString>

class QPlainTextEdit;

namespace ves {

// The memo text box (memoTextEdit). The memo's text keeps its line breaks as carriage return and line
// feed pairs, as Memos.dat stores them; the edit control works with single line feeds. The box
// takes at most 1000 characters, a line break counting as two: typing or pasting past the limit
// keeps only what fits.
class MemoTextBox {
public:
    static constexpr int MaxCharacters = 1000;

    explicit MemoTextBox(QPlainTextEdit& edit);
    ~MemoTextBox();
    MemoTextBox(const MemoTextBox&) = delete;
    MemoTextBox& operator=(const MemoTextBox&) = delete;

    // The whole text, line breaks as CR LF.
    QString text() const;
    void setText(const QString& text);

    bool hasSelection() const;
    // The selected text exactly as selected, line breaks as CR LF.
    QString selectedText() const;
    void removeSelection();
    // Replaces the selection with the text, or inserts it at the caret when nothing is selected.
    void replaceSelection(const QString& text);

    // Characters as the limit counts them: a line break counts as two.
    static int countedLength(const QString& editText);

private:
    void keepWithinLimit(int position, int charsAdded);

    QPlainTextEdit& m_edit;
    bool m_cutting = false;
    QMetaObject::Connection m_limit;
};

} // namespace ves
