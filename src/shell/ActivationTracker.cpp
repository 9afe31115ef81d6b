#include "shell/ActivationTracker.h"

#include "shell/ProgramWindow.h"

#include <QCoreApplication>
#include <QEvent>

namespace ves {

ActivationTracker::ActivationTracker(QObject* parent) : QObject(parent)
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

void ActivationTracker::shown(QWidget* window)
{
    becameActive(window);
}

bool ActivationTracker::eventFilter(QObject* watched, QEvent* event)
{
    // Activation arrives at the top-level window itself; anything else passes untouched.
    if (event->type() == QEvent::WindowActivate && m_steps.contains(watched))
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
