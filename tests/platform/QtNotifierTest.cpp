// The notices through the desktop's notification service, on a private session bus with a
// notification service of the test's own.
#include "platform/QtNotifier.h"
#include "NotificationService.h"

#include <QTest>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

constexpr int WaitMs = 5000;

class QtNotifierTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start"; }

    // The program's side: its notices, and how often each one's activation ran.
    void notify(const QString& summary, const QString& body)
    {
        const std::size_t index = activations.size();
        activations.push_back(0);
        notifier.notify({summary, body}, [this, index] { ++activations[index]; });
    }
    bool waitForCalls(std::size_t count)
    {
        return QTest::qWaitFor([&] { return service.calls.size() >= count; }, WaitMs);
    }
    // Signals take a trip through the bus: a short wait shows that nothing came of one.
    static void settle() { QTest::qWait(200); }

    PrivateSessionBus bus;
    NotificationService service{bus.connect(QStringLiteral("service"))};
    QtNotifier notifier{[this] { return bus.connect(QStringLiteral("program")); }};
    std::vector<int> activations;
};

TEST_F(QtNotifierTest, ANoticeCarriesTheProgramsNameIconUrgencyAndADefaultAction)
{
    ASSERT_TRUE(service.registered());
    notify(QStringLiteral("Alarm memo for Mary"), QStringLiteral("Call the plumber"));
    ASSERT_TRUE(waitForCalls(1));
    const NotifyCall& call = service.calls.front();
    EXPECT_EQ(call.appName, QStringLiteral("Vesmarin"));
    EXPECT_EQ(call.replacesId, 0u);
    EXPECT_EQ(call.appIcon, QStringLiteral("vesmarin"));
    EXPECT_EQ(call.summary, QStringLiteral("Alarm memo for Mary"));
    EXPECT_EQ(call.body, QStringLiteral("Call the plumber"));
    ASSERT_EQ(call.actions.size(), 2);
    EXPECT_EQ(call.actions.front(), QStringLiteral("default"));
    EXPECT_EQ(call.expireTimeout, -1);
    // The notification protocol wants the urgency as a byte: 1 is normal.
    const QVariant urgency = call.hints.value(QStringLiteral("urgency"));
    EXPECT_EQ(urgency.metaType(), QMetaType::fromType<uchar>());
    EXPECT_EQ(urgency.value<uchar>(), 1);
    EXPECT_EQ(call.hints.value(QStringLiteral("desktop-entry")).toString(), QStringLiteral("vesmarin"));
}

// A memo's text is plain text: a service that reads markup gets it escaped, one that does not
// gets it as it is. The summary is plain text for every service.
TEST_F(QtNotifierTest, TheBodyIsEscapedOnlyForAServiceThatReadsMarkup)
{
    ASSERT_TRUE(service.registered());
    const QString text = QStringLiteral("Milk & eggs <for Mary>, \"now\"");
    service.capabilities = {QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};
    notify(QStringLiteral("Alarm memo for Tom & Ann"), text);
    ASSERT_TRUE(waitForCalls(1));
    service.capabilities = {QStringLiteral("actions"), QStringLiteral("body")};
    notify(QStringLiteral("Alarm memo for Tom & Ann"), text);
    ASSERT_TRUE(waitForCalls(2));

    EXPECT_EQ(service.calls[0].body, QStringLiteral("Milk &amp; eggs &lt;for Mary&gt;, &quot;now&quot;"));
    EXPECT_EQ(service.calls[1].body, text);
    EXPECT_EQ(service.calls[0].summary, QStringLiteral("Alarm memo for Tom & Ann"));
    EXPECT_EQ(service.calls[1].summary, QStringLiteral("Alarm memo for Tom & Ann"));
}

TEST_F(QtNotifierTest, AClickOnANoticeRunsItsOwnActivationOnce)
{
    ASSERT_TRUE(service.registered());
    notify(QStringLiteral("first"), {});
    notify(QStringLiteral("second"), {});
    ASSERT_TRUE(waitForCalls(2));
    settle(); // the ids are back with the program

    service.invoke(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations[1] == 1; }, WaitMs));
    EXPECT_EQ(activations[0], 0);

    service.invoke(2); // a service that sends the click twice
    settle();
    EXPECT_EQ(activations, (std::vector<int>{0, 1}));
}

// What the service sends besides a click on a live notice of ours runs nothing.
TEST_F(QtNotifierTest, OtherActionsClosedNoticesAndSignalsFromOtherClientsRunNothing)
{
    ASSERT_TRUE(service.registered());
    notify(QStringLiteral("one"), {});
    notify(QStringLiteral("two"), {});
    notify(QStringLiteral("three"), {});
    ASSERT_TRUE(waitForCalls(3));
    settle();

    service.invoke(1, QStringLiteral("snooze")); // not the default action
    service.close(2);
    service.invoke(2);                                                   // closed before the click
    service.invoke(7);                                                   // no notice of ours
    sendForgedActionInvoked(bus.connect(QStringLiteral("intruder")), 3); // not the service
    settle();
    EXPECT_EQ(activations, (std::vector<int>{0, 0, 0}));

    service.invoke(3); // the real one still works
    ASSERT_TRUE(QTest::qWaitFor([&] { return activations[2] == 1; }, WaitMs));
}

TEST(QtNotifierWithoutService, NoticesGoNowhereAndNothingRuns)
{
    PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().isEmpty());
    int activations = 0;
    int connects = 0;
    QtNotifier onEmptyBus([&] {
        ++connects;
        return bus.connect(QStringLiteral("alone"));
    });
    onEmptyBus.notify({QStringLiteral("nobody listens"), {}}, [&] { ++activations; });
    onEmptyBus.notify({QStringLiteral("still nobody"), {}}, [&] { ++activations; });
    EXPECT_EQ(connects, 1); // one connection for every notice

    QtNotifier withoutBus([] {
        return QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none"));
    });
    withoutBus.notify({QStringLiteral("no bus"), {}}, [&] { ++activations; });
    QTest::qWait(200);
    EXPECT_EQ(activations, 0);
}

} // namespace
} // namespace ves::test
