#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace ves {

namespace {

const QByteArray Request = "front\n";
const QByteArray Reply = "ok\n";

// How long a later start keeps trying: the copy that holds the lock may still be starting up.
constexpr int HandOverWaitMs = 5000;
constexpr int RetryPauseMs = 100;

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(QDir(folder).canonicalPath()), m_lock(QDir(folder).filePath(LockFileName))
{
    // The lock is never old enough to be taken from a live owner; a dead owner's lock is taken
    // over at once (QLockFile checks the process id it records).
    m_lock.setStaleLockTime(0);
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
    m_lock.unlock();
}

QString SingleInstance::serverName(const QString& canonicalFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    const QString name = QStringLiteral("vesmarin-%1-%2").arg(::getuid()).arg(QString::fromLatin1(digest));
    // The user's runtime folder is private to the user; without one the socket goes to the
    // temporary folder, where its mode keeps other users out.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists())
        return QDir(runtime).filePath(name);
    return name;
}

SingleInstance::Start SingleInstance::claim()
{
    if (m_lock.tryLock(0)) {
        QFile::setPermissions(m_lock.fileName(), QFile::ReadOwner | QFile::WriteOwner);
        listen();
        return Start::Holding;
    }
    if (handOver())
        return Start::HandedOver;
    // A folder where no lock file can be made (read-only, say) is used without one: the data
    // files give their own messages.
    if (m_lock.error() != QLockFile::LockFailedError)
        return Start::Holding;
    return Start::Unreachable;
}

void SingleInstance::listen()
{
    const QString name = serverName(m_folder);
    if (m_server.listen(name))
        return;
    // We hold the lock, so a socket of that name was left by a copy that died.
    QLocalServer::removeServer(name);
    m_server.listen(name);
}

bool SingleInstance::handOver() const
{
    const QString name = serverName(m_folder);
    const bool lockHeld = m_lock.error() == QLockFile::LockFailedError;
    QDeadlineTimer deadline(lockHeld ? HandOverWaitMs : 0);
    do {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(RetryPauseMs * 5)) {
            socket.write(Request);
            socket.flush();
            // The running copy answers from its event loop once its main window is up.
            while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()) + RetryPauseMs)) {
            }
            if (socket.canReadLine() && socket.readLine() == Reply)
                return true;
        }
        if (!deadline.hasExpired())
            QThread::msleep(RetryPauseMs);
    } while (!deadline.hasExpired());
    return false;
}

void SingleInstance::onSecondStart(std::function<void()> bringToFront)
{
    m_bringToFront = std::move(bringToFront);
    if (m_pendingRequest && m_bringToFront) {
        m_pendingRequest = false;
        m_bringToFront();
    }
}

void SingleInstance::answer()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() != Request) {
                socket->disconnectFromServer();
                return;
            }
            if (m_bringToFront)
                m_bringToFront();
            else
                m_pendingRequest = true;
            socket->write(Reply);
            socket->flush();
            socket->disconnectFromServer();
        });
    }
}

} // namespace ves
