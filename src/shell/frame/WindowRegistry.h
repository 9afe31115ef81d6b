#pragma once

#include "shell/frame/ProgramWindow.h"
#include "shell/frame/WindowId.h"

#include <QPointer>

#include <functional>
#include <map>

namespace ves {

class ActivationTracker;

// Owns the program's module windows: each exists at most once. Showing a window that is not
// open creates it through its factory and loads it; an open one is brought to the front. A
// closed window is deleted, so the next show creates and loads a fresh one.
class WindowRegistry {
public:
    using Factory = std::function<ProgramWindow*()>;

    explicit WindowRegistry(ActivationTracker& tracker);
    // Deletes the windows still open, without their exit steps.
    ~WindowRegistry();
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void setFactory(WindowId id, Factory factory);
    bool canShow(WindowId id) const { return m_factories.contains(id); }

    // Creates and loads the window when it is not open, shows it, brings it to the front and
    // makes it active. The activation step of a window that was open runs (see
    // ActivationTracker); a window loaded for this showing runs none, so that opening it reads
    // its files, and tells their failures, once. Null when the window has no factory.
    ProgramWindow* show(WindowId id);

    // The open window, or null.
    ProgramWindow* window(WindowId id) const;

    // Makes every open window disappear at once, without running its exit steps; each window's
    // programEnding() runs first.
    void hideAll();

private:
    ActivationTracker& m_tracker;
    std::map<WindowId, Factory> m_factories;
    std::map<WindowId, QPointer<ProgramWindow>> m_open;
};

} // namespace ves
