#include "platform/QtPhoneHandover.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace ves {

namespace {

constexpr int QueryMsecs = 5000;

} // namespace

std::optional<QString> QtPhoneHandover::telLinkProgram()
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return std::nullopt;
    QProcess query;
    query.setStandardInputFile(QProcess::nullDevice());
    query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("x-scheme-handler/tel")});
    if (!query.waitForFinished(QueryMsecs)) {
        query.kill();
        query.waitForFinished();
        return std::nullopt;
    }
    if (query.exitStatus() != QProcess::NormalExit)
        return std::nullopt;
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

bool QtPhoneHandover::handOver(const QUrl& telLink)
{
    // Without xdg-mime the desktop cannot be asked; its opener's own answer is all there is.
    const std::optional<QString> program = telLinkProgram();
    if (program && program->isEmpty())
        return false;
    return QDesktopServices::openUrl(telLink);
}

} // namespace ves
