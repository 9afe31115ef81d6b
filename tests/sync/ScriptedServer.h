#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

namespace ves::sync::testing {

// A server that answers each whole request as the test says: with an error, a canned answer,
// or not at all (an empty answer); at once, or slowly as its Pace says.
class ScriptedServer : public QTcpServer {
public:
    using Answer = std::function<QByteArray(const QByteArray& request)>;
    // How an answer goes out: its first bytes after `firstBytesMs`, then in pieces of `pieceBytes`
    // (0: whole) `betweenMs` apart; with `thenClose` the connection is closed after the last one.
    struct Pace {
        int firstBytesMs = 0;
        qsizetype pieceBytes = 0;
        int betweenMs = 0;
        bool thenClose = false;
    };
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
                        send(socket, answer);
                });
            }
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(serverPort())); }
    void setPace(Pace pace) { m_pace = pace; }

private:
    void send(QTcpSocket* socket, const QByteArray& answer) const
    {
        const qsizetype piece = m_pace.pieceBytes > 0 ? m_pace.pieceBytes : answer.size();
        int at = m_pace.firstBytesMs;
        for (qsizetype from = 0; from < answer.size(); from += piece, at += m_pace.betweenMs) {
            const bool last = from + piece >= answer.size();
            QTimer::singleShot(at, socket, [socket, bytes = answer.mid(from, piece), last, close = m_pace.thenClose] {
                socket->write(bytes);
                if (last && close)
                    socket->disconnectFromHost();
            });
        }
    }

    Answer m_answer;
    Pace m_pace;
};

inline QByteArray multistatus(const QByteArray& responses)
{
    const QByteArray body = "<?xml version=\"1.0\"?><d:multistatus xmlns:d=\"DAV:\">" + responses + "</d:multistatus>";
    return "HTTP/1.1 207 Multi-Status\r\nContent-Type: application/xml\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace ves::sync::testing
