#pragma once

#include "DavServer.h"

#include "store/Blanks.h"
#include "store/RecordFile.h"
#include "sync/Discovery.h"
#include "sync/SyncRun.h"

#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Readable texts in the test's failures.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '[' << texts.join(QStringLiteral(" | ")).toStdString() << ']';
}

namespace ves::sync::testing {

using Kind = DavServer::Kind;

// Runs phone.py (python3-caldav playing a phone); gives its output, or fails the test.
QByteArray phone(const ServerAccount& account, const QStringList& arguments, const QByteArray& input = {});

// Discovery to its end: the collections found, or the message.
struct Discovered {
    std::vector<Collection> collections;
    QString failure;
};
Discovered discover(const ServerAccount& account);
// A new collection, or the message in `failure`.
std::optional<Collection> makeCollection(const ServerAccount& account, Collection::Kind kind, const QString& name,
                                         QString* failure = nullptr);

// One sync to its end. `onProgress` sees each progress and may cancel, kill the server...
// `timeout` and `listingTimeout` as SyncRun's setTimeout and setListingTimeout.
SyncSummary syncNow(const QString& folder, const std::vector<SyncTarget>& targets,
                    const std::function<void(SyncRun&, int done, int total)>& onProgress = {}, int timeout = 30000,
                    int listingTimeout = 600000);

std::string describe(const SyncSummary& summary);

PhoneRecord address(const QString& name, const QString& number, const QString& owner, const QString& street = {},
                    const QString& city = {}, const QString& country = {});
MemoRecord memo(const QString& to, const QString& text, const QString& begun, const QString& alarmTime = {},
                const QString& alarmDate = {}, const QString& from = QStringLiteral("Mom"));

// A working folder with Phone.dat and Memos.dat, and a real server for it.
class SyncFixture : public ::testing::Test {
protected:
    void startServer(Kind kind);
    QString folder() const { return m_dir.filePath(QStringLiteral("data")); }
    QString serverFolder() const { return m_dir.filePath(QStringLiteral("server")); }

    // The user's address book and task list (made on Radicale, found on Xandikos).
    QUrl addressBook(const QString& login = QStringLiteral("alice"))
    {
        return collectionOf(Collection::Kind::AddressBook, login);
    }
    QUrl taskList(const QString& login = QStringLiteral("alice"))
    {
        return collectionOf(Collection::Kind::TaskList, login);
    }
    QUrl collectionOf(Collection::Kind kind, const QString& login);
    SyncTarget cardsOf(const QString& owner, const QString& login = QStringLiteral("alice"));
    SyncTarget memosTo(const QString& owner, const QString& login = QStringLiteral("alice"));

    template <class R>
    void add(const std::vector<R>& records)
    {
        RecordFile file(path<R>(), RecordTraits<R>::Length);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.count());
        for (const R& record : records)
            ASSERT_TRUE(file.appendRecord(record));
    }
    template <class R>
    std::vector<R> stored()
    {
        RecordFile file(path<R>(), RecordTraits<R>::Length);
        EXPECT_TRUE(file.open());
        auto all = file.readAll<R>();
        EXPECT_TRUE(all.ok());
        return all.ok() ? all.value() : std::vector<R>{};
    }
    template <class R>
    QString path() const
    {
        return folder() + QLatin1Char('/') + QLatin1String(RecordTraits<R>::DataFile);
    }
    // One field of the records of one owner, trimmed and sorted.
    template <class R>
    QStringList fieldOfRecordsOf(QString R::*ownerField, const QString& owner, QString R::*field)
    {
        QStringList texts;
        for (const R& record : stored<R>())
            if (trimBlanks(record.*ownerField) == owner)
                texts << trimBlanks(record.*field);
        texts.sort();
        return texts;
    }
    // Trimmed names of Phone.dat's records of one owner, sorted.
    QStringList namesOf(const QString& owner);
    QStringList memoTextsTo(const QString& owner);

    // The names of the cards on the server, sorted.
    QStringList cardNames(const QUrl& book, const QString& login = QStringLiteral("alice"));
    QJsonArray cards(const QUrl& book, const QString& login = QStringLiteral("alice"));
    QJsonArray todos(const QUrl& list, const QString& login = QStringLiteral("alice"));
    QString putCard(const QUrl& book, const QString& name, const QByteArray& card,
                    const QString& login = QStringLiteral("alice"));

    SyncSummary sync(const std::vector<SyncTarget>& targets,
                     const std::function<void(SyncRun&, int, int)>& onProgress = {})
    {
        return syncNow(folder(), targets, onProgress);
    }

    QTemporaryDir m_dir;
    std::unique_ptr<DavServer> server;
    std::map<QString, QUrl> m_collections;
};

} // namespace ves::sync::testing
