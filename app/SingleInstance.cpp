#include "SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves {

namespace {

const QByteArray Request = "front\n";
const QByteArray Reply = "ok\n";

// How long a later start keeps trying: the copy that holds the lock may still be starting up.
constexpr int HandOverWaitMs = 5000;
constexpr int RetryPauseMs = 100;

// A folder only this user can enter: a real folder (not a link) of the user's, closed to all others.
bool isPrivateFolder(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Where the socket goes. Without such a folder (another user made <tmp>/vesmarin-<uid> first),
// the copy runs without a socket, and a later start is told that it does not answer.
QString privateSocketFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && isPrivateFolder(runtime))
        return runtime;
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("vesmarin-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), S_IRWXU);
    return isPrivateFolder(own) ? own : QString();
}

// The process at the other end runs as this user. Only such a process can speak for a copy of
// this user's; any other is not asked, and its answer does not count.
bool peerIsThisUser(const QLocalSocket& socket)
{
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && peer.uid == ::geteuid();
}

QString nativePath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

SingleInstance::SingleInstance(const QString& folder, QObject* parent)
    : QObject(parent)
    , m_folder(QDir(folder).canonicalPath())
    , m_lock(folder)
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::answer);
}

SingleInstance::~SingleInstance()
{
    m_server.close();
}

QString SingleInstance::serverName(const QString& canonicalFolder)
{
    const QString folder = privateSocketFolder();
    if (folder.isEmpty())
        return {};
    const QByteArray digest =
        QCryptographicHash::hash(canonicalFolder.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return QDir(folder).filePath(QStringLiteral("vesmarin-%1-%2").arg(::geteuid()).arg(QString::fromLatin1(digest)));
}

SingleInstance::Start SingleInstance::claim()
{
    const FolderLock::Outcome outcome = m_lock.take();
    switch (outcome) {
    case FolderLock::Outcome::Taken:
        listen();
        return Start::Holding;
    case FolderLock::Outcome::NoLockFile:
        // A folder where no lock file can be made (read-only, say) is used without one: the data
        // files give their own messages.
        return handOver(0) ? Start::HandedOver : Start::Holding;
    case FolderLock::Outcome::HeldByThisUser:
        if (handOver(HandOverWaitMs))
            return Start::HandedOver;
        break;
    case FolderLock::Outcome::OtherUsersFile:
    case FolderLock::Outcome::NotPlainFile:
        break;
    }
    m_refusal = refusalFor(outcome);
    return Start::Refused;
}

QString SingleInstance::refusalFor(FolderLock::Outcome outcome) const
{
    const QString lockFile = nativePath(m_lock.path());
    if (outcome == FolderLock::Outcome::OtherUsersFile) {
        return QCoreApplication::translate(
                   "Vesmarin",
                   "The lock file of this folder belongs to another user (%1):\r\n"
                   "%2\r\n\r\n"
                   "Vesmarin may be running here for that user. If it is not, that user or the "
                   "computer's administrator can delete the file; or start Vesmarin in another folder.")
            .arg(m_lock.ownerName(), lockFile);
    }
    if (outcome == FolderLock::Outcome::NotPlainFile) {
        return QCoreApplication::translate(
                   "Vesmarin",
                   "The lock file of this folder is %1, not a plain file:\r\n"
                   "%2\r\n\r\n"
                   "Remove or rename it, then start Vesmarin again; or start Vesmarin in another folder.")
            .arg(m_lock.kindAtName(), lockFile);
    }
    const QString holder =
        m_lock.holder().isEmpty() ? QCoreApplication::translate("Vesmarin", "a running program") : m_lock.holder();
    return QCoreApplication::translate(
               "Vesmarin",
               "Vesmarin is already running in this folder, but it does not answer:\r\n"
               "%1\r\n\r\n"
               "Its lock file %2 is held by %3. Close that copy, or start Vesmarin in another folder.")
        .arg(nativePath(m_folder), lockFile, holder);
}

void SingleInstance::listen()
{
    const QString name = serverName(m_folder);
    if (name.isEmpty() || m_server.listen(name))
        return;
    // We hold the lock, so a socket of that name was left by a copy that died.
    QLocalServer::removeServer(name);
    m_server.listen(name);
}

bool SingleInstance::handOver(int waitMs) const
{
    const QString name = serverName(m_folder);
    if (name.isEmpty())
        return false;
    QDeadlineTimer deadline(waitMs);
    do {
        QLocalSocket socket;
        socket.connectToServer(name);
        if (socket.waitForConnected(RetryPauseMs * 5) && peerIsThisUser(socket)) {
            socket.write(Request);
            socket.flush();
            // The running copy answers from its event loop once its main window is up.
            while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()) + RetryPauseMs)) {}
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
