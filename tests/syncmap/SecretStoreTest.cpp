// The server passwords in a real Secret Service (gnome-keyring on a private session bus, see
// with-keyring.sh) through QtKeychain: kept, read back by another handle, removed, and never
// written into a settings file.

#include "platform/QtSecretStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <gtest/gtest.h>

using namespace ves;

namespace {

TEST(QtSecretStore, KeepsAPasswordInTheDesktopsSecretStoreOnly)
{
    const QString key = QStringLiteral("bob@https://dav.example.org");
    const QString password = QStringLiteral("s3cret-Pässword;with=signs");
    {
        QtSecretStore store;
        EXPECT_EQ(store.read(key).status, SecretStore::Status::NotFound);
        const SecretStore::Answer written = store.write(key, password);
        ASSERT_EQ(written.status, SecretStore::Status::Ok) << written.error.toStdString();
    }
    QtSecretStore again;
    const SecretStore::Answer read = again.read(key);
    ASSERT_EQ(read.status, SecretStore::Status::Ok) << read.error.toStdString();
    EXPECT_EQ(read.secret, password);
    // Another program's secrets are apart.
    EXPECT_EQ(QtSecretStore(QStringLiteral("Another")).read(key).status, SecretStore::Status::NotFound);

    // No settings file of the home holds it.
    QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString name = files.next();
        if (!name.contains(QStringLiteral("keyrings"))) {
            QFile file(name);
            if (file.open(QIODevice::ReadOnly)) {
                EXPECT_FALSE(file.readAll().contains(password.toUtf8())) << name.toStdString();
            }
        }
    }

    EXPECT_EQ(again.remove(key).status, SecretStore::Status::Ok);
    EXPECT_EQ(again.read(key).status, SecretStore::Status::NotFound);
    EXPECT_EQ(again.remove(key).status, SecretStore::Status::Ok);
}

} // namespace
