#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

namespace ves::test {

// What a screen reader reads as the control's name.
inline QString accessibleName(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

inline QString accessibleDescription(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

// The controls a screen reader reads as labelling `control` (a caption through its buddy).
inline QStringList labelledBy(QWidget* control)
{
    QStringList labels;
    if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control)) {
        for (const auto& [label, relation] : accessible->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
    }
    return labels;
}

// The controls the Tab key walks through in `window`, in the order it walks them.
inline QList<QWidget*> tabWalk(QWidget* window)
{
    QList<QWidget*> walked;
    for (QWidget* control = window->nextInFocusChain(); control && control != window && walked.size() < 500;
         control = control->nextInFocusChain()) {
        const bool takesTab = (control->focusPolicy() & Qt::TabFocus) && !control->focusProxy();
        if (takesTab && control->window() == window && control->isVisibleTo(window) && control->isEnabled())
            walked << control;
    }
    return walked;
}

// Whether each control stands after the one before it on the screen: further right in the
// same row (their heights overlap), or lower down.
inline testing::AssertionResult walksInScreenOrder(QWidget* window, const QList<QWidget*>& walked)
{
    const auto place = [window](QWidget* control) { return QRect(control->mapTo(window, QPoint()), control->size()); };
    for (qsizetype i = 1; i < walked.size(); ++i) {
        const QRect before = place(walked[i - 1]);
        const QRect after = place(walked[i]);
        const bool sameRow = after.top() < before.bottom() && before.top() < after.bottom();
        if (sameRow ? after.left() <= before.left() : after.top() < before.bottom())
            return testing::AssertionFailure() << walked[i]->objectName().toStdString() << " comes after "
                                               << walked[i - 1]->objectName().toStdString();
    }
    return testing::AssertionSuccess();
}

} // namespace ves::test
