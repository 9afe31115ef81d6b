// Where program windows open under a real window manager: where the user left them, frame and
// all, and nowhere the window manager or the program alone put them.
#include "RegistryTestWindow.h"
#include "WindowTest.h"
#include "X11Tools.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

#include <memory>

namespace ves::test {
namespace {

class WindowPlacementX11Test : public WindowTest {
protected:
    std::unique_ptr<FakeProgramWindow> window()
    {
        auto made = std::make_unique<FakeProgramWindow>(platform);
        made->setObjectName(QStringLiteral("FakeWindow"));
        made->setWindowTitle(QStringLiteral("Placed window"));
        return made;
    }
    // Shows the window and waits until the window manager has framed and activated it, and the
    // placement has stopped watching it.
    static bool showFramedAndActive(QWidget& shown)
    {
        if (!x11::showAndWait(&shown))
            return false;
        const bool ready = QTest::qWaitFor(
            [&] { return shown.isActiveWindow() && !shown.windowHandle()->frameMargins().isNull(); }, 10000);
        QTest::qWait(1200);
        return ready;
    }
    // Moves the window (its top left corner inside the frame) and resizes it as a user does,
    // through the window manager.
    static bool moveAndResize(QWidget& moved, const QPoint& to, const QSize& size)
    {
        const QString id = QString::number(moved.winId());
        if (!x11::run("xdotool", {"windowmove", id, QString::number(to.x()), QString::number(to.y())})
            || !x11::run("xdotool", {"windowsize", id, QString::number(size.width()), QString::number(size.height())}))
            return false;
        return QTest::qWaitFor([&] { return moved.size() == size && moved.pos() != QPoint(0, 0); }, 10000);
    }
    QString kept() const
    {
        return settings.values.value(
            MemorySettings::keyOf(QStringLiteral("Vesmarin"), QStringLiteral("Windows"), QStringLiteral("FakeWindow")));
    }
};

// A window opened once, small because it had little to show, must not keep that size.
TEST_F(WindowPlacementX11Test, WindowNobodyMovedKeepsNoPlace)
{
    auto shown = window();
    ASSERT_TRUE(showFramedAndActive(*shown));
    shown->close();
    EXPECT_EQ(kept(), QString());
}

// Opened again and again, a window the user placed stands where he left it: frame, title bar
// and size as they were, with no drift from one run to the next, also against the screen's edges.
TEST_F(WindowPlacementX11Test, MovedWindowOpensWhereTheUserLeftIt)
{
    const QSize size(420, 310);
    auto probe = window();
    ASSERT_TRUE(showFramedAndActive(*probe));
    const QRect available = probe->screen()->availableGeometry();
    const QMargins frame = probe->windowHandle()->frameMargins();
    probe.reset();
    // Where the window goes inside its frame: anywhere, and with its frame against the top left
    // and the bottom right edges.
    const QPoint corners[] = {
        {200, 150},
        {available.left() + frame.left(), available.top() + frame.top()},
        {available.right() + 1 - size.width() - frame.right(), available.bottom() + 1 - size.height() - frame.bottom()},
    };
    for (const QPoint& corner : corners) {
        SCOPED_TRACE(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y()).toStdString());
        auto placed = window();
        ASSERT_TRUE(showFramedAndActive(*placed));
        ASSERT_TRUE(moveAndResize(*placed, corner, size));
        QTest::qWait(300);
        // The frame as the window system has it: a widget's own account of its frame can lag
        // behind while the window manager is still at work.
        const QRect left = placed->windowHandle()->frameGeometry();
        placed->close();
        EXPECT_NE(kept(), QString());

        for (int run = 1; run <= 2; ++run) {
            SCOPED_TRACE(run);
            auto again = window();
            ASSERT_TRUE(showFramedAndActive(*again));
            // On a slow machine the window manager's last configure can come after the window
            // is already active (under the sanitizers more than 5 s after it): a place that
            // drifted stays wrong however long it is waited for.
            (void)QTest::qWaitFor([&] { return again->windowHandle()->frameGeometry() == left; }, 20000);
            EXPECT_EQ(again->windowHandle()->frameGeometry(), left);
            EXPECT_EQ(again->size(), size);
        }
    }
}

} // namespace
} // namespace ves::test
