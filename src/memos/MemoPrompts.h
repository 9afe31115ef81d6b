#pragma once

#include "platform/Prompter.h"

#include <functional>

namespace ves {

// The memo window's message and input boxes: each is passed on to the program's prompter,
// and the window can tell whether one of its boxes (or its alarm dialog) still waits for the
// user. The alarm timer holds its tick back while one does.
class MemoPrompts : public Prompter {
public:
    explicit MemoPrompts(Prompter& prompter);

    // The same defaults as the prompter's own.
    Answer message(const QString& text, const QString& title = {}, Buttons buttons = Buttons::Ok,
                   Icon icon = Icon::None) override;
    QString input(const QString& prompt, const QString& title = {}, const QString& defaultText = {}) override;
    QString hiddenInput(const QString& prompt, const QString& title = {}) override;
    void beep() override;

    // Counts as a box waiting for the user for as long as it lives (the alarm dialog).
    class Wait {
    public:
        explicit Wait(MemoPrompts& prompts);
        ~Wait();
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

    private:
        MemoPrompts& m_prompts;
    };

    bool waitingForUser() const { return m_waiting > 0; }
    // Runs each time the last waiting box closes.
    void setAllClosed(std::function<void()> allClosed) { m_allClosed = std::move(allClosed); }

private:
    Prompter& m_prompter;
    int m_waiting = 0;
    std::function<void()> m_allClosed;
};

} // namespace ves
