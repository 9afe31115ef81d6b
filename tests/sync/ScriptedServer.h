#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>
#include <memory>

namespace ves::sync::testing {

// A server that answers each whole request as the test says: with an error, a canned answer,
// or not at all (an empty answer).
class ScriptedServer : public QTcpServer {
public:
    using Answer = std::function<QByteArray(const QByteArray& request)>;
    explicit ScriptedServer(QByteArray answer)
        : ScriptedServer([answer](const QByteArray&) { return answer; })
    {}
    explicit ScriptedServer(Answer answer)
        : m_answer(std::move(answer))
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = nextPendingConnection()) {
                auto received = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, received] {
                    *received += socket->readAll();
                    const qsizetype headersEnd = received->indexOf("\r\n\r\n");
                    if (headersEnd < 0)
                        return;
                    const QByteArray headers = received->left(headersEnd).toLower();
                    const qsizetype at = headers.indexOf("content-length:");
                    const int length = at < 0 ? 0 : headers.mid(at + 15).split('\r').first().trimmed().toInt();
                    if (received->size() < headersEnd + 4 + length)
                        return;
                    const QByteArray answer = m_answer(received->left(headersEnd + 4 + length));
                    received->remove(0, headersEnd + 4 + length);
                    if (!answer.isEmpty())
                        socket->write(answer);
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort())); }

private:
    Answer m_answer;
};

inline QByteArray multistatus(const QByteArray& responses)
{
    const QByteArray body = "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\">" + responses + "</d:multistatus>";
    return "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace ves::sync::testing
