#pragma once

#include "platform/Prompter.h"

#include <QPointer>
#include <QWidget>

namespace ves {

// Message and input boxes as QMessageBox and QInputDialog, modal over the active program
// window (or the window a BoxOwner names). Texts are shown as plain text, exactly as given; a
// CR LF pair breaks the line, and a line breaks nowhere else while the screen is wide enough for
// it. Every box is at least boxWidthForTitle() wide, so that a window manager shows its whole
// title.
class QtPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None) override;
    QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    QString hiddenInput(const QString& prompt, const QString& title = {}) override;
    void beep() override;
};

// While it exists, the boxes appear over `window` rather than over the active window: a window
// in the background that asks something of its own (the memo window's alarm) asks over itself.
class BoxOwner {
public:
    explicit BoxOwner(QWidget& window);
    ~BoxOwner();
    BoxOwner(const BoxOwner&) = delete;
    BoxOwner& operator=(const BoxOwner&) = delete;

private:
    QPointer<QWidget> m_previous;
};

// The narrowest width of a box whose title bar shows the whole of `title` beside the frame's
// icon and buttons.
int boxWidthForTitle(const QString& title);

} // namespace ves
