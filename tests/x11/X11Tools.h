#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <optional>

// Helpers for tests on a real X display with a window manager (see with-x11.sh).
namespace ves::test::x11 {

// Runs a command-line tool to its end; gives what it printed, or nothing when it failed.
std::optional<QString> run(const QString& program, const QStringList& arguments);

// Asks the window manager to activate the window, as a click on its frame or a pager would,
// and waits until the window manager reports it active.
bool activateThroughWindowManager(WId window);
bool activateThroughWindowManager(QWidget* window);

// The X window the window manager reports as active, if any.
std::optional<WId> activeWindow();

// Waits for a visible window whose name is exactly `name`.
std::optional<WId> waitForWindowNamed(const QString& name);

// Every window on the screen with its name, as `xwininfo -root -tree` lists them.
QString windowTree();

// Types keys into the window that has the keyboard focus (`xdotool key` syntax: "alt+x").
bool pressKeys(const QString& keys);

// Shows `window` and waits until it is on the screen.
bool showAndWait(QWidget* window);

// Another X client: `xmessage`, which the window manager activates when it appears.
class OtherApplication {
public:
    OtherApplication();
    ~OtherApplication();
    // Starts it and waits until it is the active window.
    bool startAndWaitActive();
    std::optional<WId> window() const { return m_window; }

private:
    QProcess m_process;
    std::optional<WId> m_window;
};

} // namespace ves::test::x11
