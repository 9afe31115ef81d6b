#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ves {

class ProgramWindow;

// Decides when a program window's activation step runs, for the whole application: when the
// window becomes the active window and the program window active before it was a different
// one, or when the registry has just shown it (not loaded it) and it was not the last active one.
//
// Only tracked windows are program windows. Message boxes, input boxes, dialogs and the help
// window are not: their activation is ignored and leaves the last program window as it was,
// so closing them (the window manager hands activation back to the window below) runs no
// step. Leaving for another application and coming back is no activation either.
// A step never runs inside itself: a step that opens a message box does not start again
// when its window gets activation back.
// A window the registry has just shown is the active program window from then on, although the
// window manager activates it a moment later: activations of other program windows that arrive
// before its own (the window manager handing the focus back to the window below a box that the
// load closed) are no switch, so the new window's step does not run a second time.
class ActivationTracker : public QObject {
    Q_OBJECT
public:
    using Step = std::function<void()>;

    explicit ActivationTracker(QObject* parent = nullptr);
    ~ActivationTracker() override;

    // Makes `window` a program window with the given step. A destroyed window is forgotten.
    void track(QWidget* window, Step step);
    // A program window whose step is its own activationStep().
    void track(ProgramWindow* window);
    bool isTracked(const QWidget* window) const { return m_steps.contains(window); }

    // The registry has just shown `window`. A window it has just loaded for this showing becomes
    // the last active one without its step: the load has just read what the step would read.
    void shown(QWidget* window, bool justLoaded = false);

    // The program window that was active last, if it still exists.
    QWidget* lastActive() const { return m_last; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Tracked {
        Step step;
        bool running = false;
    };
    void becameActive(QWidget* window);
    // True for an activation of another window that arrives while the window just shown still
    // waits for its own.
    bool beforeShownWindowActivates(const QObject* window);
    void runStep(const QWidget* window);

    QHash<const QObject*, Tracked> m_steps;
    QPointer<QWidget> m_last;
    QPointer<QWidget> m_awaited; // shown by the registry, not yet activated by the window system
    QElapsedTimer m_awaitedSince;
};

} // namespace ves
