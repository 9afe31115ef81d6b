#pragma once

#include "platform/Platform.h"
#include "shell/WindowPlacement.h"

#include <QMainWindow>

namespace ves {

// A top-level window of the program (main window, users book, address records, dialer, phone
// log, memos). The window registry creates it, runs its load step once, and shows it; the
// activation tracker runs its activation step each time it becomes the active program window
// after another one was, and right after it was shown. It opens where the user last left it,
// and always wholly on its screen (WindowPlacement).
class ProgramWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ProgramWindow(Platform& platform, QWidget* parent = nullptr)
        : QMainWindow(parent), m_platform(platform)
    {
        new WindowPlacement(*this, platform.settings);
    }

    // Opens the window's data files and fills it. Runs once, before the window is first shown.
    virtual void load() {}
    // The windows with a user box reload themselves here.
    virtual void activationStep() {}
    // The program ends at once: a window that waits on something outside (the dialer on its
    // modem) stops waiting now, without finishing what it waited for. Runs before the windows
    // disappear.
    virtual void programEnding() {}

protected:
    Platform& platform() { return m_platform; }
    Prompter& prompter() { return m_platform.prompter; }

private:
    Platform& m_platform;
};

} // namespace ves
