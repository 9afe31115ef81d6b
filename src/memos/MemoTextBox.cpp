/*
 * Wraps the memo QPlainTextEdit. It converts line breaks between the stored CR LF and the edit's
 * LF, and enforces the 1000-character limit. The constructor connects the document's
 * contentsChange to keepWithinLimit, and the destructor breaks that connection before the captured
 * pointer dies. text and selectedText return the stored form; setText and replaceSelection take
 * it.
 */
#include "memos/MemoTextBox.h"

#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace ves {

namespace {

const QString StoredLineBreak = QStringLiteral("\r\n");
const QChar EditLineBreak = u'\n';

QString toEditForm(const QString& text)
{
    QString edit = text;
    edit.replace(StoredLineBreak, QString(EditLineBreak));
    return edit;
}

QString toStoredForm(const QString& editText)
{
    QString stored = editText;
    // A selection marks its line breaks as paragraph separators.
    stored.replace(QChar::ParagraphSeparator, EditLineBreak);
    stored.replace(EditLineBreak, StoredLineBreak);
    return stored;
}

} // namespace

MemoTextBox::MemoTextBox(QPlainTextEdit& edit)
    : m_edit(edit)
{
    m_edit.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_limit = QObject::connect(m_edit.document(), &QTextDocument::contentsChange, &m_edit,
                               [this](int position, int, int charsAdded) { keepWithinLimit(position, charsAdded); });
}

MemoTextBox::~MemoTextBox()
{
    QObject::disconnect(m_limit);
}

int MemoTextBox::countedLength(const QString& editText)
{
    // For example, "ab\ncd" has 5 characters plus 1 line feed, which counts 6.
    return static_cast<int>(editText.size() + editText.count(EditLineBreak));
}

QString MemoTextBox::text() const
{
    return toStoredForm(m_edit.toPlainText());
}

void MemoTextBox::setText(const QString& text)
{
    m_edit.setPlainText(toEditForm(text));
}

bool MemoTextBox::hasSelection() const
{
    return m_edit.textCursor().hasSelection();
}

QString MemoTextBox::selectedText() const
{
    return toStoredForm(m_edit.textCursor().selectedText());
}

void MemoTextBox::removeSelection()
{
    QTextCursor cursor = m_edit.textCursor();
    cursor.removeSelectedText();
    m_edit.setTextCursor(cursor);
}

void MemoTextBox::replaceSelection(const QString& text)
{
    QTextCursor cursor = m_edit.textCursor();
    cursor.insertText(toEditForm(text));
    m_edit.setTextCursor(cursor);
}

// What was just added is cut back from its end until the whole text fits.
void MemoTextBox::keepWithinLimit(int position, int charsAdded)
{
    // m_cutting stops the removal below from recursing through its own contentsChange. Pure
    // deletions never trigger a cut.
    if (m_cutting || charsAdded <= 0)
        return;
    int excess = countedLength(m_edit.toPlainText()) - MaxCharacters;
    if (excess <= 0)
        return;
    const QScopedValueRollback cutting(m_cutting, true);
    QTextDocument* document = m_edit.document();
    // The document's character count includes a final paragraph separator; the -1 keeps the end
    // inside the text.
    const int addedEnd = std::min(position + charsAdded, document->characterCount() - 1);
    int cutFrom = addedEnd;
    // Never cuts before position, so text that was already there stays even if the whole is still
    // over.
    while (excess > 0 && cutFrom > position) {
        --cutFrom;
        // For example, excess 3 with the added text ending in "x" and a line break: the break
        // takes 2, "x" takes 1, and two characters go.
        excess -= document->characterAt(cutFrom) == QChar::ParagraphSeparator ? 2 : 1;
    }
    QTextCursor cursor(document);
    cursor.setPosition(cutFrom);
    cursor.setPosition(addedEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace ves
