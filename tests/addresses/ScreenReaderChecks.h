#pragma once

#include <QAccessible>
#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

namespace ves::test {

// The controls that Tab reaches in `window`, from the first, in the order it reaches them.
inline QList<QWidget*> tabChain(QWidget* window)
{
    QList<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)
            && !w->focusProxy())
            chain << w;
    }
    return chain;
}

inline QRect placeOnScreen(const QWidget* w)
{
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

inline QString accessibleText(QWidget* w, QAccessible::Text kind)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(kind) : QString();
}

inline std::string nameOf(const QWidget* w)
{
    return w->objectName().toStdString();
}

// Tab walks the controls as they stand on screen: top to bottom, and left to right within a
// row (controls whose heights overlap); every control it reaches has a name to read out.
inline void expectTabWalksTheScreenInOrderAndEveryStopIsNamed(QWidget* window)
{
    const QList<QWidget*> chain = tabChain(window);
    ASSERT_FALSE(chain.isEmpty());
    for (qsizetype i = 0; i < chain.size(); ++i) {
        EXPECT_FALSE(accessibleText(chain[i], QAccessible::Name).isEmpty()) << nameOf(chain[i]);
        if (i == 0)
            continue;
        const QRect before = placeOnScreen(chain[i - 1]);
        const QRect now = placeOnScreen(chain[i]);
        const bool sameRow = now.top() <= before.bottom() && before.top() <= now.bottom();
        const bool inOrder = sameRow ? now.left() > before.left() : now.top() > before.top();
        EXPECT_TRUE(inOrder) << nameOf(chain[i - 1]) << " then " << nameOf(chain[i]);
    }
}

// A label that shows a value reads out that value; what it is for is its description.
inline void expectValueLabelReadsItsValue(QWidget* label, const QString& shown)
{
    SCOPED_TRACE(nameOf(label));
    EXPECT_TRUE(label->accessibleName().isEmpty());
    EXPECT_EQ(accessibleText(label, QAccessible::Name).toStdString(), shown.toStdString());
    EXPECT_FALSE(accessibleText(label, QAccessible::Description).isEmpty());
}

// At the window's smallest size a value label is wide enough for the value it shows.
inline void expectValueShownWhole(QWidget* label)
{
    EXPECT_GE(label->width(), label->minimumSizeHint().width()) << nameOf(label);
}

} // namespace ves::test
