#pragma once

#include <QString>
#include <QUrl>

namespace ves::sync {

// A user's account on a CardDAV/CalDAV server. The password lives in memory only: it comes from
// the secret store (or the user) for one sync and is never written anywhere.
struct ServerAccount {
    QUrl server;
    QString login;
    QString password;
};

// An address book or a task list (a calendar that holds VTODO) on the server.
struct Collection {
    enum class Kind { AddressBook, TaskList };
    Kind kind = Kind::AddressBook;
    QUrl url;
    QString displayName;
};

} // namespace ves::sync
