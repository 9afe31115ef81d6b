#pragma once

// What a screen reader and a keyboard user meet in a window: the names and descriptions read
// out, and the order Tab walks the controls in.

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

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

// The controls a screen reader reads as labelling `control` (a caption through its buddy).
inline QStringList labelledBy(QWidget* control)
{
    QStringList labels;
    if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control)) {
        for (const auto& [label, relation] : read->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
    }
    return labels;
}

// The controls that Tab reaches in `window`, in the order it reaches them.
inline QList<QWidget*> tabSequence(QWidget* window)
{
    QList<QWidget*> reached;
    for (QWidget* next = window->nextInFocusChain(); next && next != window && reached.size() < 500;
         next = next->nextInFocusChain()) {
        const bool takesTab = (next->focusPolicy() & Qt::TabFocus) && !next->focusProxy();
        if (takesTab && next->window() == window && next->isVisibleTo(window) && next->isEnabled())
            reached << next;
    }
    return reached;
}

// The controls Tab reaches that a screen reader has no name for.
inline QStringList unnamedTabStops(QWidget* window)
{
    QStringList unnamed;
    for (QWidget* control : tabSequence(window)) {
        if (spokenName(control).trimmed().isEmpty())
            unnamed << control->objectName();
    }
    return unnamed;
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

// A label that shows a value reads out that value; what it is for is its description.
inline void expectValueLabelReadsItsValue(QWidget* label, const QString& shown)
{
    SCOPED_TRACE(label->objectName().toStdString());
    EXPECT_TRUE(label->accessibleName().isEmpty()); // no fixed name: it reads what it shows
    EXPECT_EQ(spokenName(label), shown);
    EXPECT_FALSE(spokenDescription(label).isEmpty());
}

// At the window's smallest size a value label is wide enough for the value it shows.
inline void expectValueShownWhole(QWidget* label)
{
    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << label->objectName().toStdString();
}

} // namespace ves::test
