/*
 * Test helpers that block until asynchronous work ends, plus the SyncFixture methods that read the
 * local files and the server. phone runs a python3 script as a separate process, feeding it stdin
 * and returning its stdout. discover, makeCollection and syncNow each spin a local QEventLoop
 * until the object's ending signal arrives. SyncFixture methods other than folder and serverFolder
 * dereference server, so startServer must run first. collectionOf caches one collection URL per
 * kind and login in m_collections, so repeated targets share one collection.
 */
#include "SyncFixture.h"

#include <QDir>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>

namespace ves::sync::testing {

// The script's path comes from the VES_PHONE_SCRIPT macro, and login and password go before the
// caller's arguments. A nonzero exit only adds a non-fatal failure with the script's stderr, and
// whatever the script printed is still returned.
QByteArray phone(const ServerAccount& account, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral(VES_PHONE_SCRIPT), account.login, account.password} + arguments);
    // ADD_FAILURE rather than ASSERT_*, because gtest's fatal assertions only compile in functions
    // returning void.
    if (!process.waitForStarted()) {
        ADD_FAILURE() << "python3 did not start";
        return {};
    }
    process.write(input);
    // Closing stdin marks end of input, so a script that reads its input to the end does not sit
    // waiting until the 60000 ms wait below runs out.
    process.closeWriteChannel();
    // The wait's return value is not checked; only the exit code below is.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << arguments.join(' ').toStdString() << ": "
                                     << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput();
}

// Both found and failed quit the same loop, so exactly one of the two fields is filled: on failure
// collections stays empty; on success failure stays default-constructed. Using &wait as the
// receiver disconnects both lambdas once the loop is destroyed.
Discovered discover(const ServerAccount& account)
{
    Discovery discovery;
    Discovered result;
    QEventLoop wait;
    QObject::connect(&discovery, &Discovery::found, &wait, [&](std::vector<Collection> found) {
        result.collections = std::move(found);
        wait.quit();
    });
    QObject::connect(&discovery, &Discovery::failed, &wait, [&](QString message) {
        result.failure = message;
        wait.quit();
    });
    discovery.start(account);
    wait.exec();
    return result;
}

// A null failure pointer simply drops the message; the result is std::nullopt whenever failed
// arrived instead of created.
std::optional<Collection> makeCollection(const ServerAccount& account, Collection::Kind kind, const QString& name,
                                         QString* failure)
{
    Discovery discovery;
    std::optional<Collection> made;
    QEventLoop wait;
    QObject::connect(&discovery, &Discovery::created, &wait, [&](Collection collection) {
        made = collection;
        wait.quit();
    });
    QObject::connect(&discovery, &Discovery::failed, &wait, [&](QString message) {
        if (failure)
            *failure = message;
        wait.quit();
    });
    discovery.create(account, kind, name);
    wait.exec();
    return made;
}

// Timeouts are set before start so they apply to the whole run. onProgress receives the run by
// reference, so it can act on it mid-sync.
SyncSummary syncNow(const QString& folder, const std::vector<SyncTarget>& targets,
                    const std::function<void(SyncRun&, int, int)>& onProgress, int timeout, int listingTimeout)
{
    SyncRun run(folder, targets);
    run.setTimeout(timeout);
    run.setListingTimeout(listingTimeout);
    SyncSummary summary;
    int finishedTimes = 0;
    QEventLoop wait;
    QObject::connect(&run, &SyncRun::finished, &wait, [&](const SyncSummary& got) {
        summary = got;
        // Counting emissions lets the check below fail a run whose finished signal arrives more
        // than once before the loop stops.
        ++finishedTimes;
        wait.quit();
    });
    // Connected only when set, since calling an empty std::function throws std::bad_function_call.
    if (onProgress)
        QObject::connect(&run, &SyncRun::progress, &wait, [&](int done, int total) { onProgress(run, done, total); });
    run.start();
    wait.exec();
    EXPECT_EQ(finishedTimes, 1);
    return summary;
}

// Gives one line with every count and list, joined by " | ", used as the failure message.
// Comparing it with describe(SyncSummary{}) checks all fields at once.
std::string describe(const SyncSummary& s)
{
    // The four-argument arg fills %5 to %8 in one pass, so a percent sign inside an error or name
    // is not substituted again.
    return QStringLiteral("sent %1 received %2 deleted %3 cancelled %4 error [%5] conflicts [%6] came back [%7] "
                          "left [%8]")
        .arg(s.sent)
        .arg(s.received)
        .arg(s.deleted)
        .arg(s.cancelled)
        .arg(s.error, s.conflicts.join(" | "), s.cameBack.join(" | "), s.leftOnServer.join(" | "))
        .toStdString();
}

// Fields follow PhoneRecord's order. The rate is always "0.25" and the next field "0", and the
// owner goes last; SyncTest checks that this rate survives a sync.
PhoneRecord address(const QString& name, const QString& number, const QString& owner, const QString& street,
                    const QString& city, const QString& country)
{
    return {name, number, QStringLiteral("0.25"), QStringLiteral("0"), street, city, country, owner};
}

// Argument order differs from field order: from goes second in the record, and begun comes before
// text.
MemoRecord memo(const QString& to, const QString& text, const QString& begun, const QString& alarmTime,
                const QString& alarmDate, const QString& from)
{
    return {to, from, begun, text, alarmTime, alarmDate};
}

void SyncFixture::startServer(Kind kind)
{
    // A fatal assertion here returns from this function only; gtest still runs the test body
    // unless it checks for fatal failures.
    ASSERT_TRUE(m_dir.isValid());
    ASSERT_TRUE(QDir().mkpath(folder()));
    QString why;
    // On failure, server is null and why holds the message printed below.
    server = DavServer::start(kind, serverFolder(), why);
    ASSERT_TRUE(server) << why.toStdString();
}

QUrl SyncFixture::collectionOf(Collection::Kind kind, const QString& login)
{
    // The key is the kind's integer value, a space and the login, so each user has one address
    // book and one task list.
    const QString key = QString::number(int(kind)) + QLatin1Char(' ') + login;
    if (!m_collections.count(key)) {
        // On Xandikos the collections are looked up, and if several match the kind, the last one
        // found is kept. On other servers one is created, named by kind.
        if (server->kind() == Kind::Xandikos) {
            for (const Collection& found : discover(server->account(login)).collections)
                if (found.kind == kind)
                    m_collections[key] = found.url;
        } else {
            QString failure;
            const auto made = makeCollection(server->account(login), kind,
                                             kind == Collection::Kind::AddressBook ? QStringLiteral("Contacts")
                                                                                   : QStringLiteral("Reminders"),
                                             &failure);
            EXPECT_TRUE(made) << failure.toStdString();
            if (made)
                m_collections[key] = made->url;
        }
    }
    // If nothing was found or made, operator[] stores an empty QUrl. Later calls return that
    // cached value without trying again.
    return m_collections[key];
}

SyncTarget SyncFixture::cardsOf(const QString& owner, const QString& login)
{
    // addressBook makes or finds the collection on first use, so the target always names a real
    // URL once this returns.
    return {SyncTarget::Kind::AddressRecords, owner, server->account(login), addressBook(login)};
}

SyncTarget SyncFixture::memosTo(const QString& owner, const QString& login)
{
    return {SyncTarget::Kind::Memos, owner, server->account(login), taskList(login)};
}

QStringList SyncFixture::namesOf(const QString& owner)
{
    // Selects by the Owner field, while memoTextsTo selects memos by MemoTo.
    return fieldOfRecordsOf<PhoneRecord>(&PhoneRecord::Owner, owner, &PhoneRecord::Name);
}

QStringList SyncFixture::memoTextsTo(const QString& owner)
{
    return fieldOfRecordsOf<MemoRecord>(&MemoRecord::MemoTo, owner, &MemoRecord::MemoText);
}

QJsonArray SyncFixture::cards(const QUrl& book, const QString& login)
{
    // QJsonDocument::fromJson yields a null document on unparsable output, and array() of that is
    // empty, so a failing script gives an empty array.
    return QJsonDocument::fromJson(phone(server->account(login), {"cards", book.toString()})).array();
}

QStringList SyncFixture::cardNames(const QUrl& book, const QString& login)
{
    QStringList names;
    for (const QJsonValue& found : cards(book, login))
        names << found.toObject().value("fn").toString();
    // Sorting makes the comparison independent of the order the server lists cards in.
    names.sort();
    return names;
}

QJsonArray SyncFixture::todos(const QUrl& list, const QString& login)
{
    return QJsonDocument::fromJson(phone(server->account(login), {"todos", list.toString()})).array();
}

QString SyncFixture::putCard(const QUrl& book, const QString& name, const QByteArray& card, const QString& login)
{
    // The card bytes go to the script on stdin. Trimming drops the trailing newline of the
    // script's printed answer.
    return QString::fromUtf8(phone(server->account(login), {"put-card", book.toString(), name}, card)).trimmed();
}

} // namespace ves::sync::testing
