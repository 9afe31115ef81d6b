#pragma once

#include "sync/DavTypes.h"

#include <QProcess>
#include <QString>
#include <QUrl>

#include <memory>

namespace ves::sync::testing {

// A real CardDAV/CalDAV server from Debian, started on 127.0.0.1 at a free port with its data in
// a folder of the test's own (or the benchmark's): the one starter of the sync's tests and of its
// benchmark. Radicale asks for a login (alice/secret, bob/secret2, checked against a plain
// htpasswd file) unless it is to take any login; its items are in <folder>/collections. Xandikos
// asks for none and has an address book and a calendar ready; each of its collections is a git
// repository whose work tree holds the items.
class DavServer {
public:
    enum class Kind { Radicale, Xandikos };
    struct Options {
        bool https = false;    // Radicale over https, with a certificate of its own
        bool anyLogin = false; // Radicale takes any login and password
    };

    // Gives nothing, and says why in `why`, when the server is not installed or does not start.
    static std::unique_ptr<DavServer> start(Kind kind, const QString& folder, QString& why, Options options);
    static std::unique_ptr<DavServer> start(Kind kind, const QString& folder, QString& why)
    {
        return start(kind, folder, why, Options());
    }
    ~DavServer();

    Kind kind() const { return m_kind; }
    QUrl url() const;
    ServerAccount account(const QString& login = QStringLiteral("alice")) const;
    QString password(const QString& login) const;

    // The folder in which the server keeps the items of one of its collections, one file each.
    QString collectionFolder(const QUrl& collection) const;
    // Puts every file of `itemsFolder` into a collection's store directly, as the server keeps
    // its items, without a request: at the record limit an upload takes hours of the server's
    // time. Radicale takes the files while it runs; Xandikos is stopped, gets them in one commit
    // and is started again. False, with the reason in `why`, when they could not be put there.
    bool putItems(const QUrl& collection, const QString& itemsFolder, QString& why);

    // Ends the server at once, as a crash or a pulled plug would (SIGKILL).
    void kill();
    // Starts it again on the same port and folder.
    bool restart(QString& why);

    static const char* name(Kind kind) { return kind == Kind::Radicale ? "Radicale" : "Xandikos"; }

private:
    DavServer(Kind kind, QString folder, int port, Options options);
    bool run(QString& why);
    void stop();
    bool commitToXandikos(const QString& store, QString& why) const;

    Kind m_kind;
    QString m_folder;
    int m_port;
    Options m_options;
    QProcess m_process;
};

} // namespace ves::sync::testing
