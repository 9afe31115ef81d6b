#pragma once

#include <QString>

namespace ves {

// The desktop's store of secrets (the Secret Service of GNOME or KDE): the server passwords of
// the sync live there and nowhere else. A secret is found by its key; the program never writes
// one to the settings file or a log. Where the desktop has no secret store every call says so
// (Unavailable), and the program asks for the password each time instead.
class SecretStore {
public:
    enum class Status { Ok, NotFound, Unavailable };
    struct Answer {
        Status status = Status::Unavailable;
        QString secret; // read: the secret when Ok
        QString error;  // Unavailable: what the store said
    };

    virtual ~SecretStore() = default;
    virtual Answer read(const QString& key) = 0;
    virtual Answer write(const QString& key, const QString& secret) = 0;
    // Removing a secret that is not there is Ok.
    virtual Answer remove(const QString& key) = 0;
};

} // namespace ves
