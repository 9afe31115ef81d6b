#pragma once

#include "platform/Prompter.h"

namespace ves {

// Message and input boxes as QMessageBox and QInputDialog, modal over the active program
// window. Texts are shown as plain text, exactly as given; a CR LF pair breaks the line.
class QtPrompter : public Prompter {
public:
    Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None) override;
    QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    QString hiddenInput(const QString& prompt, const QString& title = {}) override;
    void beep() override;
};

} // namespace ves
