#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

namespace ves::test {

// What a screen reader reads as the name of a control: its accessible name, or for a label its
// shown text, for a text box its caption label's (buddy) text.
inline QString spokenName(QWidget* control)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
    return read ? read->text(QAccessible::Name) : QString();
}

inline QString spokenDescription(QWidget* control)
{
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control);
    return read ? read->text(QAccessible::Description) : QString();
}

// The controls that Tab reaches in `window`, in the order it reaches them.
inline QList<QWidget*> tabSequence(QWidget* window)
{
    QList<QWidget*> reached;
    for (QWidget* next = window->nextInFocusChain(); next && next != window; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisibleTo(window) && next->isEnabled())
            reached << next;
    }
    return reached;
}

// Empty when Tab walks the controls as they stand on screen: left to right within a row (the
// controls overlap vertically), rows top to bottom; else the first pair out of order.
inline QString screenOrderFault(QWidget* window)
{
    const QList<QWidget*> reached = tabSequence(window);
    const auto place = [window](QWidget* control) { return QRect(control->mapTo(window, QPoint()), control->size()); };
    for (qsizetype n = 1; n < reached.size(); ++n) {
        const QRect before = place(reached[n - 1]);
        const QRect after = place(reached[n]);
        const bool sameRow = before.top() <= after.bottom() && after.top() <= before.bottom();
        const bool inOrder = sameRow ? after.left() > before.left() : after.top() > before.top();
        if (!inOrder)
            return reached[n - 1]->objectName() + QStringLiteral(" before ") + reached[n]->objectName();
    }
    return {};
}

} // namespace ves::test
