#include "shell/frame/ActivationTracker.h"

#include "shell/frame/ProgramWindow.h"

#include <QCoreApplication>
#include <QEvent>

namespace ves {

namespace {
// How long a window just shown waits for the window manager's activation at most: a window
// manager that keeps the focus elsewhere (focus-stealing prevention) lets other windows count
// again after it.
constexpr qint64 AwaitActivationMsecs = 2000;
} // namespace

ActivationTracker::ActivationTracker(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

ActivationTracker::~ActivationTracker()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void ActivationTracker::track(QWidget* window, Step step)
{
    const bool known = m_steps.contains(window);
    m_steps.insert(window, Tracked{std::move(step), false});
    if (!known)
        connect(window, &QObject::destroyed, this, [this](QObject* gone) { m_steps.remove(gone); });
}

void ActivationTracker::track(ProgramWindow* window)
{
    track(window, [window] { window->activationStep(); });
}

void ActivationTracker::shown(QWidget* window, bool justLoaded)
{
    if (!m_steps.contains(window))
        return;
    if (!window->isActiveWindow()) {
        m_awaited = window;
        m_awaitedSince.start();
    }
    if (justLoaded)
        m_last = window;
    else
        becameActive(window);
}

bool ActivationTracker::beforeShownWindowActivates(const QObject* window)
{
    if (!m_awaited)
        return false;
    if (window == m_awaited || !m_awaited->isVisible() || m_awaitedSince.hasExpired(AwaitActivationMsecs)) {
        m_awaited = nullptr;
        return false;
    }
    return true;
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Activation arrives at the top-level window itself; anything else passes untouched.
    if (event->type() == QEvent::WindowActivate && m_steps.contains(watched) && !beforeShownWindowActivates(watched))
        becameActive(static_cast<QWidget*>(watched));
    return false;
}

void ActivationTracker::becameActive(QWidget* window)
{
    if (!m_steps.contains(window) || window == m_last)
        return;
    m_last = window;
    runStep(window);
}

void ActivationTracker::runStep(const QWidget* window)
{
    auto entry = m_steps.find(window);
    if (entry->running)
        return;
    entry->running = true;
    // The step may open boxes, activate other windows or even close its own window: keep a
    // copy, and look the entry up again afterwards.
    const Step step = entry->step;
    step();
    entry = m_steps.find(window);
    if (entry != m_steps.end())
        entry->running = false;
}

} // namespace ves
