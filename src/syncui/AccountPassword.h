#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace ves {

struct Platform;

// The password of a server account, for one sync or one search of the server: the secret
// store's, or, where the store has none (or the desktop has no store), asked with hidden entry
// when `mayAsk`. Nothing when it is not known and not asked, or the user gave none.
std::optional<QString> accountPassword(Platform& platform, const QUrl& server, const QString& login, bool mayAsk);

// Keeps the password in the secret store. False when the desktop has no secret store: the
// password is then asked at each sync and kept nowhere.
bool keepAccountPassword(Platform& platform, const QUrl& server, const QString& login, const QString& password);

// Forgets the account's password.
void forgetAccountPassword(Platform& platform, const QUrl& server, const QString& login);

// Whether the desktop has a secret store that answers.
bool hasSecretStore(Platform& platform);

} // namespace ves
