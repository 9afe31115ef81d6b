/*
 * Runs a Radicale server on a temporary folder and reads its stored items straight from disk, so a
 * test can compare what a sync sent with what the server wrote, and can act as another client
 * through single HTTP requests.
 */
#include "LocalRadicale.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace ves::test {

LocalRadicale::LocalRadicale()
{
    QString why;
    // If the temporary folder cannot be made, no server starts and `started()` reports false.
    if (m_dir.isValid())
        m_server = sync::testing::DavServer::start(sync::testing::DavServer::Kind::Radicale, m_dir.path(), why,
                                                   {.anyLogin = true});
}

QMap<QString, QByteArray> LocalRadicale::itemsOf(const QString& path) const
{
    QMap<QString, QByteArray> items;
    // Each collection is a folder of item files; a missing folder gives an empty map.
    const QDir folder(m_dir.filePath(QStringLiteral("collections/collection-root") + path));
    for (const QString& name : folder.entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            items.insert(name, file.readAll());
    }
    return items;
}

int LocalRadicale::request(const QUrl& url, const QByteArray& verb, const QByteArray& body,
                           const QByteArray& contentType, const QString& login)
{
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    request.setRawHeader("Authorization", "Basic " + (login + QStringLiteral(":x")).toUtf8().toBase64());
    QNetworkReply* reply = network.sendCustomRequest(request, verb, body);
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    // Blocks in a local event loop until the reply finishes. A reply without an HTTP status, such
    // as a refused connection, gives 0.
    wait.exec();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply->deleteLater();
    return status;
}

} // namespace ves::test
