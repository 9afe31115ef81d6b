/*
 * Keeps one window per WindowId. show() builds a missing window from its registered factory, sets
 * it to delete itself on close, hands it to the activation tracker and loads it before showing.
 * The QPointer kept in m_open turns null once that window is deleted, so the next show builds and
 * loads a fresh one.
 */
#include "shell/frame/WindowRegistry.h"

#include "shell/frame/ActivationTracker.h"

namespace ves {

WindowRegistry::WindowRegistry(ActivationTracker& tracker)
    : m_tracker(tracker)
{}

WindowRegistry::~WindowRegistry()
{
    // A window already deleted on close leaves its QPointer null, and deleting null does nothing.
    for (auto& [id, window] : m_open)
        delete window.data();
}

void WindowRegistry::setFactory(WindowId id, Factory factory)
{
    m_factories[id] = std::move(factory);
}

ProgramWindow* WindowRegistry::show(WindowId id)
{
    const auto factory = m_factories.find(id);
    if (factory == m_factories.end())
        return nullptr;

    QPointer<ProgramWindow>& open = m_open[id];
    // Null means never shown, or closed and deleted since; only then is the window created and
    // loaded.
    const bool loading = !open;
    if (loading) {
        open = factory->second();
        open->setAttribute(Qt::WA_DeleteOnClose);
        m_tracker.track(open.data());
        open->load();
        if (!open) // the load step gave up and closed its window
            return nullptr;
    }

    ProgramWindow* window = open;
    if (window->isMinimized())
        window->showNormal();
    else
        window->show();
    window->raise();
    window->activateWindow();
    m_tracker.shown(window, loading);
    return open; // null when the activation step closed the window
}

ProgramWindow* WindowRegistry::window(WindowId id) const
{
    const auto open = m_open.find(id);
    return open == m_open.end() ? nullptr : open->second.data();
}

void WindowRegistry::hideAll()
{
    // Every open window's programEnding() runs before any of them is hidden.
    for (auto& [id, window] : m_open)
        if (window)
            window->programEnding();
    for (auto& [id, window] : m_open)
        if (window)
            window->hide();
}

} // namespace ves
