/*
 * Runs a local WebDAV server, Radicale or Xandikos, as a child process for sync tests. start picks
 * a port, builds the server and calls run. For Radicale, run writes the configuration, a users
 * file and, when https is asked for, a self-signed certificate; for Xandikos it builds the
 * command-line arguments. It then starts the program with its output discarded and waits until the
 * port accepts connections. putItems copies item files into a collection's folder; for Xandikos it
 * stops the server first, commits the items with git and starts the server again.
 */
#include "DavServer.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace ves::sync::testing {

namespace {

// Listening on port 0 makes the system pick an unused port; the probe closes when it goes out of
// scope, leaving the port for the server.
int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Fails if the file cannot be opened or if fewer bytes are written than given.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

DavServer::DavServer(Kind kind, QString folder, int port, Options options)
    : m_kind(kind)
    , m_folder(std::move(folder))
    , m_port(port)
    , m_options(options)
{}

DavServer::~DavServer()
{
    stop();
}

void DavServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    // The process gets five seconds to exit after terminate before it is killed.
    if (!m_process.waitForFinished(5000))
        kill();
}

std::unique_ptr<DavServer> DavServer::start(Kind kind, const QString& folder, QString& why, Options options)
{
    std::unique_ptr<DavServer> server(new DavServer(kind, folder, freePort(), options));
    // On failure, why holds the reason and the caller gets a null pointer.
    if (!server->run(why))
        return nullptr;
    return server;
}

QUrl DavServer::url() const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/").arg(m_options.https ? "https" : "http").arg(m_port));
}

QString DavServer::password(const QString& login) const
{
    // Matches the users file that run writes: one login has its own password, and any other login
    // gets the shared one.
    return login == QLatin1String("bob") ? QStringLiteral("secret2") : QStringLiteral("secret");
}

ServerAccount DavServer::account(const QString& login) const
{
    // For Xandikos the account carries the URL with an empty login and password.
    if (m_kind == Kind::Xandikos)
        return {url(), {}, {}};
    return {url(), login, password(login)};
}

QString DavServer::collectionFolder(const QUrl& collection) const
{
    const QString root =
        m_kind == Kind::Radicale ? m_folder + QStringLiteral("/collections/collection-root") : m_folder;
    return QDir::cleanPath(root + collection.path());
}

bool DavServer::putItems(const QUrl& collection, const QString& itemsFolder, QString& why)
{
    const QDir items(itemsFolder);
    const QDir store(collectionFolder(collection));
    if (!store.exists()) {
        why = QStringLiteral("%1 keeps no collection at %2").arg(name(m_kind), store.path());
        return false;
    }
    // The Xandikos process is stopped before its repository changes; run at the end starts it
    // again.
    if (m_kind == Kind::Xandikos)
        stop();
    for (const QString& item : items.entryList(QDir::Files))
        if (!QFile::copy(items.filePath(item), store.filePath(item))) {
            why = QStringLiteral("cannot copy %1 into %2").arg(item, store.path());
            return false;
        }
    // Radicale serves the copied files as they are; Xandikos needs the commit and a restart before
    // they count.
    return m_kind == Kind::Radicale || (commitToXandikos(store.path(), why) && run(why));
}

// Xandikos lists a collection's items, and makes its sync token, from the git index of the
// collection's repository: the items count once they are committed. Its git library reads index
// versions 2 and 3 only, whatever git's own settings would choose.
bool DavServer::commitToXandikos(const QString& store, QString& why) const
{
    // These settings apply to these git calls only: index version 2 and no split index, as the
    // comment above requires, plus an author so that commit works without a global identity.
    const QStringList settings{"-c", "index.version=2",     "-c", "core.splitIndex=false",
                               "-c", "user.name=DavServer", "-c", "user.email=davserver@localhost"};
    const QStringList steps[] = {{"add", "--all"}, {"commit", "--quiet", "--message", "Items put in place"}};
    for (const QStringList& step : steps) {
        QProcess git;
        git.setWorkingDirectory(store);
        git.setStandardOutputFile(QProcess::nullDevice());
        git.start(QStringLiteral("git"), settings + step);
        // waitForFinished(-1) waits with no time limit; a crash, a nonzero exit code, or a failure
        // to start all end the steps.
        if (!git.waitForFinished(-1) || git.exitStatus() != QProcess::NormalExit || git.exitCode() != 0) {
            // FailedToStart means no git program could be run; otherwise git's own error output
            // becomes the reason.
            why = QStringLiteral("git %1 in %2 failed: %3")
                      .arg(step.first(), store,
                           git.error() == QProcess::FailedToStart ? QStringLiteral("git is not installed")
                                                                  : QString::fromLocal8Bit(git.readAllStandardError()));
            return false;
        }
    }
    return true;
}

void DavServer::kill()
{
    m_process.kill();
    // Waits up to five seconds for the killed process to finish.
    m_process.waitForFinished(5000);
}

bool DavServer::restart(QString& why)
{
    return run(why);
}

bool DavServer::run(QString& why)
{
    // Searches PATH for the program; nothing is started if it is not found.
    const QString program = QStandardPaths::findExecutable(m_kind == Kind::Radicale ? "radicale" : "xandikos");
    if (program.isEmpty()) {
        why = QStringLiteral("%1 is not installed (scripts/install-deps.sh --tests installs it)").arg(name(m_kind));
        return false;
    }
    QDir().mkpath(m_folder);
    QStringList arguments;
    if (m_kind == Kind::Radicale) {
        const QString config = QDir(m_folder).filePath("config");
        QByteArray text = QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n").arg(m_port).toUtf8();
        if (m_options.https)
            text += QStringLiteral("ssl = True\ncertificate = %1/cert.pem\nkey = %1/key.pem\n").arg(m_folder).toUtf8();
        // anyLogin turns authentication off; otherwise logins are checked against the plain-text
        // users file written below.
        text += m_options.anyLogin
            ? QByteArray("[auth]\ntype = none\n")
            : QStringLiteral("[auth]\ntype = htpasswd\nhtpasswd_filename = %1/users\nhtpasswd_encryption = plain\n")
                  .arg(m_folder)
                  .toUtf8();
        text += QStringLiteral("[storage]\nfilesystem_folder = %1/collections\n[rights]\ntype = owner_only\n"
                               "[logging]\nlevel = warning\n")
                    .arg(m_folder)
                    .toUtf8();
        if (!write(config, text) || !write(QDir(m_folder).filePath("users"), "alice:secret\nbob:secret2\n")) {
            why = QStringLiteral("cannot write the configuration of Radicale");
            return false;
        }
        // The certificate is made only when none exists yet, so later runs in the same folder
        // reuse it.
        if (m_options.https && !QFile::exists(QDir(m_folder).filePath("cert.pem"))) {
            QProcess openssl;
            openssl.setStandardOutputFile(QProcess::nullDevice());
            openssl.setStandardErrorFile(QProcess::nullDevice());
            openssl.start(QStringLiteral("openssl"),
                          {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                           "-keyout", QDir(m_folder).filePath("key.pem"), "-out", QDir(m_folder).filePath("cert.pem")});
            // openssl gets up to a minute to make the key and certificate.
            if (!openssl.waitForFinished(60000) || openssl.exitCode() != 0) {
                why = QStringLiteral("openssl did not make a certificate");
                return false;
            }
        }
        arguments << "--config" << config;
    } else {
        // Xandikos takes its folder, address and port as arguments instead of a configuration
        // file.
        arguments << "-d" << m_folder << "--defaults"
                  << "-l"
                  << "127.0.0.1"
                  << "-p" << QString::number(m_port);
    }
    // The servers' own logs would bury the test's output.
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    m_process.start(program, arguments);
    if (!m_process.waitForStarted(10000)) {
        why = QStringLiteral("%1 did not start").arg(name(m_kind));
        return false;
    }
    // Up to 200 tries, each a connect of at most 100 ms followed by a 50 ms pause, which is about
    // 30 seconds at most; the loop gives up at once if the process has ended.
    for (int attempt = 0; attempt < 200; ++attempt) {
        if (m_process.state() == QProcess::NotRunning) {
            why = QStringLiteral("%1 ended at once").arg(name(m_kind));
            return false;
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, quint16(m_port));
        if (socket.waitForConnected(100))
            return true;
        QThread::msleep(50);
    }
    why = QStringLiteral("%1 does not listen on port %2").arg(name(m_kind)).arg(m_port);
    return false;
}

} // namespace ves::sync::testing
