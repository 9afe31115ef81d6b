/*
 * Drives a live X display through command-line tools (xdotool, xwininfo, xmessage), each started
 * by run(), which yields the tool's output or nothing. Every other helper builds on run() and,
 * because the window manager acts asynchronously, polls until the display reports the wanted state
 * or WaitMs passes. OtherApplication owns an xmessage process, finds its window by title, and
 * kills it on destruction.
 */
#include "X11Tools.h"

#include <QTest>

namespace ves::test::x11 {

namespace {
// Bound in milliseconds for each tool run and for each poll.
constexpr int WaitMs = 10000;
}

std::optional<QString> run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A timeout, crash or nonzero exit all count as failure, so error output is never taken as a
    // result.
    if (!process.waitForFinished(WaitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool activateThroughWindowManager(WId window)
{
    if (!run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(window)}))
        return false;
    // xdotool returning does not mean the window manager has acted yet, so this polls until it
    // reports this window active.
    return QTest::qWaitFor([window] { return activeWindow() == window; }, WaitMs);
}

bool activateThroughWindowManager(QWidget* window)
{
    // Qt's own notion of the active window can lag behind the X one, so it is awaited separately.
    return activateThroughWindowManager(window->winId())
        && QTest::qWaitFor([window] { return window->isActiveWindow(); }, WaitMs);
}

std::optional<WId> activeWindow()
{
    const auto printed = run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    if (!printed)
        return std::nullopt;
    bool ok = false;
    const WId window = printed->trimmed().toULongLong(&ok);
    // Output that is not a number, such as an empty line, gives nothing.
    return ok ? std::optional<WId>(window) : std::nullopt;
}

std::optional<WId> waitForWindowNamed(const QString& name)
{
    std::optional<WId> found;
    const bool listed = QTest::qWaitFor(
        [&] {
            const auto listed = run(QStringLiteral("xdotool"),
                                    {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                     QStringLiteral("--name"), QStringLiteral("^%1$").arg(name)});
            if (listed && !listed->trimmed().isEmpty())
                found = listed->trimmed().section(QLatin1Char('\n'), 0, 0).toULongLong();
            return found.has_value();
        },
        WaitMs);
    return listed ? found : std::nullopt;
}

QString windowTree()
{
    return run(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}).value_or(QString());
}

bool pressKeys(const QString& keys)
{
    return run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}).has_value();
}

bool showAndWait(QWidget* window)
{
    window->show();
    return QTest::qWaitForWindowExposed(window, WaitMs);
}

OtherApplication::OtherApplication() = default;

OtherApplication::~OtherApplication()
{
    // Ends xmessage so it never outlives the test that started it.
    m_process.kill();
    m_process.waitForFinished(WaitMs);
}

bool OtherApplication::startAndWaitActive()
{
    const QString title = QStringLiteral("another application");
    m_process.start(QStringLiteral("xmessage"), {QStringLiteral("-title"), title, title});
    if (!m_process.waitForStarted(WaitMs))
        return false;
    // xmessage names its window with the title; the window manager activates new windows.
    m_window = waitForWindowNamed(title);
    if (!m_window)
        return false;
    // Gives the window manager 2 s to activate the new window itself before asking it to.
    if (QTest::qWaitFor([&] { return activeWindow() == m_window; }, 2000))
        return true;
    return activateThroughWindowManager(*m_window);
}

} // namespace ves::test::x11
