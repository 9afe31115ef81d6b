// The desktop's notice of an alarm memo under a real window manager (Xvfb + openbox), sent over
// a real D-Bus (a private bus with a notification service of the test's own): a click on the
// notice brings the memo window to the front, from behind another program or from minimized.
#include "NotificationService.h"
#include "WindowTest.h"
#include "X11Tools.h"
#include "memos/MemoWindow.h"
#include "platform/QtNotifier.h"

#include <QTest>

namespace ves::test {
namespace {

constexpr int WaitMs = 10000;

// A memo to "All" whose alarm rings every day at 09:04 AM, as Memos.dat holds it.
QByteArray memoRingingAt904(const QString& text)
{
    const auto field = [](const QString& value, int width) { return value.toLatin1().leftJustified(width, ' ', true); };
    return field(QStringLiteral("All"), 25) + field({}, 25) + field(QStringLiteral("12/13/96 8:00:00 AM"), 30)
        + field(text, 940) + field(QStringLiteral("09:04 AM"), 30) + field({}, 30);
}

class NotificationX11Test : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_FALSE(bus.address().isEmpty()) << "dbus-daemon did not start";
        ASSERT_TRUE(service.registered());
        writeFile(QStringLiteral("Memos.dat"), memoRingingAt904(QStringLiteral("Water the plants\r\nthen the garden")));
        memos = std::make_unique<MemoWindow>(withNotices);
        memos->setGeometry(60, 60, 700, 560);
        memos->load();
        ASSERT_TRUE(x11::showAndWait(memos.get()));
        memos->activationStep();
    }
    void TearDown() override
    {
        memos.reset();
        WindowTest::TearDown();
    }

    // The alarm rings while the user is elsewhere; its boxes are answered (scripted), and the
    // notice stays on the desktop.
    void ringAlarm()
    {
        clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
        prompter.expectMessage(QStringLiteral("There is an Alarm Memo for All!"),
                               QStringLiteral("Incoming Alarm Memo!"));
        prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                               QStringLiteral("Alarm Memo Displayed!"));
        memos->alarmTick();
        prompter.verifyDone();
    }
    std::optional<WId> memoWindow() const { return memos->winId(); }

    PrivateSessionBus bus;
    NotificationService service{bus.connect(QStringLiteral("service"))};
    QtNotifier realNotifier{[this] { return bus.connect(QStringLiteral("program")); }};
    Platform withNotices{prompter,   clipboard, printer,       serialPort,  settings,
                         helpViewer, clock,     phoneHandover, fileChooser, realNotifier};
    std::unique_ptr<MemoWindow> memos;
};

TEST_F(NotificationX11Test, AClickOnTheAlarmsNoticeBringsTheMemoWindowFromBehindAnotherProgram)
{
    x11::OtherApplication other;
    ASSERT_TRUE(other.startAndWaitActive());
    ringAlarm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.calls.size() == 1; }, WaitMs));
    EXPECT_EQ(service.calls.front().summary, QStringLiteral("Alarm memo for All"));
    EXPECT_EQ(service.calls.front().body, QStringLiteral("Water the plants"));
    QTest::qWait(300); // the notice's id is back with the program; the user is still elsewhere
    ASSERT_EQ(x11::activeWindow(), other.window());

    service.invoke(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::activeWindow() == memoWindow(); }, WaitMs))
        << x11::windowTree().toStdString();
    EXPECT_EQ(textOf(memos.get(), "memoTextEdit"), QStringLiteral("Water the plants\nthen the garden"));
}

TEST_F(NotificationX11Test, AClickOnTheAlarmsNoticeRestoresTheMinimizedMemoWindow)
{
    memos->showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return memos->isMinimized() && x11::activeWindow() != memoWindow(); }, WaitMs));
    ringAlarm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return service.calls.size() == 1; }, WaitMs));
    QTest::qWait(300);

    service.invoke(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !memos->isMinimized() && x11::activeWindow() == memoWindow(); }, WaitMs))
        << x11::windowTree().toStdString();
}

} // namespace
} // namespace ves::test
