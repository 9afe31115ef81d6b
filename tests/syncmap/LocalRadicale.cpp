#include "LocalRadicale.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace ves::test {

namespace {

quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

LocalRadicale::LocalRadicale()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("radicale"));
    if (program.isEmpty() || !m_dir.isValid())
        return;
    const quint16 port = freePort();
    QFile config(m_dir.filePath(QStringLiteral("config")));
    if (!config.open(QIODevice::WriteOnly))
        return;
    config.write(QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                                "[auth]\ntype = none\n"
                                "[rights]\ntype = owner_only\n"
                                "[storage]\nfilesystem_folder = %2\n"
                                "[logging]\nlevel = warning\n")
                     .arg(port)
                     .arg(m_dir.filePath(QStringLiteral("collections")))
                     .toUtf8());
    config.close();
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(program, {QStringLiteral("--config"), config.fileName()});
    if (!m_process.waitForStarted())
        return;
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, port);
        if (socket.waitForConnected(200)) {
            m_started = true;
            break;
        }
        QThread::msleep(100);
    }
    m_url = QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port));
}

LocalRadicale::~LocalRadicale()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(2000);
    }
}

QMap<QString, QByteArray> LocalRadicale::itemsOf(const QString& path) const
{
    QMap<QString, QByteArray> items;
    const QDir folder(m_dir.filePath(QStringLiteral("collections/collection-root") + path));
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            items.insert(name, file.readAll());
    }
    return items;
}

int LocalRadicale::request(const QUrl& url, const QByteArray& verb, const QByteArray& body, const QByteArray& contentType,
                           const QString& login)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Authorization", "Basic " + (login + QStringLiteral(":x")).toUtf8().toBase64());
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

} // namespace ves::test
