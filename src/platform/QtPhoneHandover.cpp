#include "platform/QtPhoneHandover.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

namespace ves {

namespace {

constexpr int QueryMsecs = 5000;
constexpr int OpenerMsecs = 8000;

enum class Run { Ended, StillRunning, NotStarted };

// Starts the program and waits up to `msecs` for its end. The events of the windows are handled
// meanwhile, so that a click that comes during the wait meets the window as it is then (a Dial
// button disabled) rather than waiting its turn for afterwards.
Run runWithin(QProcess& process, const QString& program, const QStringList& arguments, int msecs)
{
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, [&loop](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            loop.quit();
    });
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments);
    if (process.state() != QProcess::NotRunning) {
        bound.start(msecs);
        loop.exec();
    }
    if (process.state() == QProcess::Running)
        return Run::StillRunning;
    return process.error() == QProcess::FailedToStart ? Run::NotStarted : Run::Ended;
}

} // namespace

std::optional<QString> QtPhoneHandover::telLinkProgram()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess query;
    const Run run = runWithin(
        query, xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/tel")},
        QueryMsecs);
    if (run == Run::StillRunning) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (run == Run::NotStarted || query.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool QtPhoneHandover::handOver(const QUrl& telLink)
{
    // Without xdg-mime the desktop cannot be asked; its opener's own answer is all there is.
    const std::optional<QString> program = telLinkProgram();
    if (program && program->isEmpty())
        return false;
    const QString xdgOpen = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (xdgOpen.isEmpty())
        return QDesktopServices::openUrl(telLink);

    // Kept when it outlives the wait: the phone program it runs must not be ended with it.
    auto* opener = new QProcess;
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    const Run run = runWithin(*opener, xdgOpen, {telLink.toString(QUrl::FullyEncoded)}, OpenerMsecs);
    if (run == Run::StillRunning) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    const bool taken = run == Run::Ended && opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return taken;
}

} // namespace ves
