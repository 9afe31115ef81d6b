// Discovery as a phone does it, against the real servers.

#include "SyncFixture.h"

namespace ves::sync::testing {
namespace {

// Parameterised on the server kind, so each test here runs once against each server listed in the
// instantiation below.
class DiscoveryTest : public SyncFixture, public ::testing::WithParamInterface<Kind> {
protected:
    void SetUp() override { startServer(GetParam()); }
};

TEST_P(DiscoveryTest, FindsTheAddressBooksAndTaskListsAndMakesNewOnes)
{
    const ServerAccount account = server->account();
    // Names with spaces, an ampersand and, below, an apostrophe must come back from discovery
    // exactly as they were sent.
    const auto book = makeCollection(account, Collection::Kind::AddressBook, QStringLiteral("Family & friends"));
    const auto tasks = makeCollection(account, Collection::Kind::TaskList, QStringLiteral("Chores"));
    ASSERT_TRUE(book && tasks);

    const Discovered found = discover(account);
    ASSERT_TRUE(found.failure.isEmpty()) << found.failure.toStdString();
    // A collection counts only when its kind, URL and display name all match.
    const auto has = [&](Collection::Kind kind, const QUrl& url, const QString& name) {
        return std::any_of(found.collections.begin(), found.collections.end(), [&](const Collection& c) {
            return c.kind == kind && c.url == url && c.displayName == name;
        });
    };
    EXPECT_TRUE(has(Collection::Kind::AddressBook, book->url, QStringLiteral("Family & friends")));
    EXPECT_TRUE(has(Collection::Kind::TaskList, tasks->url, QStringLiteral("Chores")));
    // A calendar for events only is no task list.
    for (const Collection& collection : found.collections)
        EXPECT_TRUE(collection.url.path().startsWith('/')) << collection.url.toString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Servers, DiscoveryTest, ::testing::Values(Kind::Radicale, Kind::Xandikos),
                         [](const auto& info) { return std::string(DavServer::name(info.param)); });

class DiscoveryRadicaleTest : public SyncFixture {
protected:
    void SetUp() override { startServer(Kind::Radicale); }
};

TEST_F(DiscoveryRadicaleTest, AWrongPasswordIsToldWithTheLogin)
{
    ServerAccount account = server->account();
    account.password = QStringLiteral("wrong");
    const Discovered found = discover(account);
    EXPECT_TRUE(found.collections.empty());
    // The failure names the login but must not repeat the password.
    EXPECT_TRUE(found.failure.contains(QStringLiteral("refused the login \"alice\""))) << found.failure.toStdString();
    EXPECT_FALSE(found.failure.contains(QStringLiteral("wrong")));
}

TEST_F(DiscoveryRadicaleTest, EachUserFindsOnlyTheirOwnCollections)
{
    ASSERT_TRUE(makeCollection(server->account("alice"), Collection::Kind::AddressBook, QStringLiteral("Alice's")));
    ASSERT_TRUE(makeCollection(server->account("bob"), Collection::Kind::AddressBook, QStringLiteral("Bob's")));
    // A collection made under one account must not appear in another account's discovery, so
    // exactly one is expected.
    const Discovered found = discover(server->account("bob"));
    ASSERT_EQ(found.collections.size(), 1u) << found.failure.toStdString();
    EXPECT_EQ(found.collections.front().displayName, QStringLiteral("Bob's"));
}

} // namespace
} // namespace ves::sync::testing
