#pragma once

#include "platform/Prompter.h"

namespace ves {

// Message and input boxes as QMessageBox and QInputDialog, modal over the active program
// window. Texts are shown as plain text, exactly as given; a CR LF pair breaks the line. Every
// box is at least boxWidthForTitle() wide, so that a window manager shows its whole title.
class QtPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None) override;
    QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    QString hiddenInput(const QString& prompt, const QString& title = {}) override;
    void beep() override;
};

// The narrowest width of a box whose title bar shows the whole of `title` beside the frame's
// icon and buttons.
int boxWidthForTitle(const QString& title);

} // namespace ves
