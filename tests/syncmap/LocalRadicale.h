#pragma once

#include "DavServer.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>

namespace ves::test {

// A Radicale server of the test's own on 127.0.0.1 (a free port, a temporary folder), which
// takes any login (started by the sync tests' DavServer); stopped when the object goes. `started()` is false when Radicale is not
// installed or did not come up.
class LocalRadicale {
public:
    LocalRadicale();
    LocalRadicale(const LocalRadicale&) = delete;
    LocalRadicale& operator=(const LocalRadicale&) = delete;

    bool started() const { return m_server != nullptr; }
    QUrl url() const { return m_server ? m_server->url() : QUrl(); }

    // The items of a collection as the server keeps them (file name -> contents); `path` is the
    // collection's path on the server ("/bob/contacts/").
    QMap<QString, QByteArray> itemsOf(const QString& path) const;

    // What a phone or another client does: one HTTP request as `login` (PUT an item, MKCOL or
    // MKCALENDAR a collection); gives the HTTP status.
    static int request(const QUrl& url, const QByteArray& verb, const QByteArray& body, const QByteArray& contentType,
                       const QString& login);

private:
    QTemporaryDir m_dir;
    std::unique_ptr<sync::testing::DavServer> m_server;
};

} // namespace ves::test
