/*
 * Reads, writes and removes a server account's password in the platform's secret store, keyed by
 * syncsettings::secretKeyOf of the server and login. When the store has nothing, it falls back to
 * a prompt with hidden entry. Every function skips the store when the platform has none.
 */
#include "syncui/AccountPassword.h"

#include "platform/Platform.h"
#include "syncui/SyncSettings.h"

#include <QCoreApplication>

namespace ves {

std::optional<QString> accountPassword(Platform& platform, const QUrl& server, const QString& login, bool mayAsk)
{
    if (platform.secretStore != nullptr) {
        const SecretStore::Answer kept = platform.secretStore->read(syncsettings::secretKeyOf(server, login));
        // A stored but empty secret counts as none, so the user is asked instead.
        if (kept.status == SecretStore::Status::Ok && !kept.secret.isEmpty())
            return kept.secret;
    }
    if (!mayAsk)
        return std::nullopt;
    const QString answer = platform.prompter.hiddenInput(
        QCoreApplication::translate("Vesmarin", "Password of %1 on %2:").arg(login, server.host()),
        QCoreApplication::translate("Vesmarin", "Server Password"));
    // An empty answer gives nothing rather than an empty password.
    if (answer.isEmpty())
        return std::nullopt;
    return answer;
}

bool keepAccountPassword(Platform& platform, const QUrl& server, const QString& login, const QString& password)
{
    return platform.secretStore != nullptr
        && platform.secretStore->write(syncsettings::secretKeyOf(server, login), password).status
        == SecretStore::Status::Ok;
}

void forgetAccountPassword(Platform& platform, const QUrl& server, const QString& login)
{
    if (platform.secretStore != nullptr)
        platform.secretStore->remove(syncsettings::secretKeyOf(server, login));
}

bool hasSecretStore(Platform& platform)
{
    // Reading a fixed probe key tells whether the store answers: any status but Unavailable
    // counts, whatever the key holds.
    return platform.secretStore != nullptr
        && platform.secretStore->read(QStringLiteral("whether the store answers")).status
        != SecretStore::Status::Unavailable;
}

} // namespace ves
