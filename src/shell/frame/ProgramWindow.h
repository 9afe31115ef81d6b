#pragma once

#include "platform/Platform.h"
#include "shell/frame/WindowPlacement.h"

#include <QMainWindow>
#include <QTimer>

#include <utility>

namespace ves {

// A top-level window of the program (main window, users book, address records, dialer, phone
// log, memos). The window registry creates it, runs its load step once (loadForShowing), and
// shows it; the activation tracker runs its activation step each time it becomes the active
// program window after another one was, and when the registry shows it again while it is open. It opens where the user
// last left it, and always wholly on its screen (WindowPlacement).
class ProgramWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ProgramWindow(Platform& platform, QWidget* parent = nullptr)
        : QMainWindow(parent)
        , m_platform(platform)
    {
        new WindowPlacement(*this, platform.settings);
    }

    // Opens the window's data files and fills it. Runs once, before the window is first shown.
    virtual void load() {}
    // The windows with a user box reload themselves here.
    virtual void activationStep() {}
    // A load that the activation step follows at once, before events are handled again (the
    // registry runs no step after its own load): a window whose step only loads again skips
    // that step (takeJustLoaded), so that it reads its files once and tells a failure once.
    void loadForShowing()
    {
        load();
        m_justLoaded = true;
        QTimer::singleShot(0, this, [this] { m_justLoaded = false; });
    }

    // The program ends at once: a window that waits on something outside (the dialer on its
    // modem) stops waiting now, without finishing what it waited for. Runs before the windows
    // disappear.
    virtual void programEnding() {}

protected:
    Platform& platform() { return m_platform; }
    Prompter& prompter() { return m_platform.prompter; }

    // True once, for the activation step that follows loadForShowing() (until the next turn of
    // the event loop); clears the mark. Any later step loads again.
    bool takeJustLoaded() { return std::exchange(m_justLoaded, false); }

private:
    Platform& m_platform;
    bool m_justLoaded = false;
};

} // namespace ves
