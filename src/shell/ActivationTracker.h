#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ves {

class ProgramWindow;

// Decides when a program window's activation step runs, for the whole application: when the
// window becomes the active window and the program window active before it was a different
// one, or when the registry has just shown it and it was not the last active one.
//
// Only tracked windows are program windows. Message boxes, input boxes, dialogs and the help
// window are not: their activation is ignored and leaves the last program window as it was,
// so closing them (the window manager hands activation back to the window below) runs no
// step. Leaving for another application and coming back is no activation either.
// A step never runs inside itself: a step that opens a message box does not start again
// when its window gets activation back.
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

    // The registry has just shown `window`.
    void shown(QWidget* window);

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
    void runStep(const QWidget* window);

    QHash<const QObject*, Tracked> m_steps;
    QPointer<QWidget> m_last;
};

} // namespace ves
