#pragma once

#include "platform/SecretStore.h"

namespace ves {

// The secret store through QtKeychain (the Secret Service on Linux desktops). Each call waits
// for the store's answer in a local event loop. QtKeychain's fallback into a plain settings file
// is never used: without a Secret Service the answer is Unavailable.
class QtSecretStore : public SecretStore {
public:
    // `service` groups the program's secrets in the store ("Vesmarin").
    explicit QtSecretStore(const QString& service = QStringLiteral("Vesmarin"));

    Answer read(const QString& key) override;
    Answer write(const QString& key, const QString& secret) override;
    Answer remove(const QString& key) override;

private:
    QString m_service;
};

} // namespace ves
