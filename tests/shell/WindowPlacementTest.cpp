// Where program windows open: wholly on their screen, and where the user last left them.
#include "RegistryTestWindow.h"

#include "WindowTest.h"
#include "shell/frame/WindowPlacement.h"

#include <QScreen>
#include <QTest>

namespace ves::test {
namespace {

// fitted() moves the frame inside the available area and shrinks any side longer than the area.
// Off the bottom, 600 + 300 = 900 > 768, so y becomes 768 - 300 = 468. Off the right, 900 + 400 >
// 1024, so x becomes 1024 - 400 = 624.
TEST(WindowPlacementRule, FrameIsMovedAndShrunkOntoTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    // The area below a panel 24 pixels high; it still ends at 768.
    const QRect belowPanel(0, 24, 1024, 744);
    struct Case {
        const char* what;
        QRect frame;
        QRect available;
        QRect fitted;
    };
    const Case cases[] = {
        {"inside stays", {100, 100, 400, 300}, screen, {100, 100, 400, 300}},
        {"off the bottom", {100, 600, 400, 300}, screen, {100, 468, 400, 300}},
        {"off the right", {900, 100, 400, 300}, screen, {624, 100, 400, 300}},
        {"off the top left", {-50, -30, 400, 300}, screen, {0, 0, 400, 300}},
        {"under a panel", {10, 0, 400, 300}, belowPanel, {10, 24, 400, 300}},
        {"larger than the screen", {300, 200, 1280, 1024}, screen, {0, 0, 1024, 768}},
        {"exactly the screen", {0, 24, 1024, 744}, belowPanel, {0, 24, 1024, 744}},
    };
    // Each failure is reported with the case's name.
    for (const Case& c : cases)
        EXPECT_EQ(WindowPlacement::fitted(c.frame, c.available), c.fitted) << c.what;
}

class WindowPlacementTest : public WindowTest {
protected:
    // The object name matches the last part of the settings key that keep() and kept() use.
    std::unique_ptr<FakeProgramWindow> window()
    {
        auto made = std::make_unique<FakeProgramWindow>(platform);
        made->setObjectName(QStringLiteral("FakeWindow"));
        return made;
    }
    // Reads the stored string straight from the in-memory settings, without going through the
    // window.
    QString kept() const
    {
        return settings.values.value(
            MemorySettings::keyOf(QStringLiteral("Vesmarin"), QStringLiteral("Windows"), QStringLiteral("FakeWindow")));
    }
    void keep(const QString& place)
    {
        settings.setValue(QStringLiteral("Vesmarin"), QStringLiteral("Windows"), QStringLiteral("FakeWindow"), place);
    }
};

// The user's own moves are proven under a window manager (tests/x11): here the program moves the
// window, which is no reason to keep its place.
TEST_F(WindowPlacementTest, KeptPlaceOpensThereAndTheProgramsMovesAreNotKept)
{
    // A kept place is written as x,y,width,height, and the window opens with exactly that
    // geometry.
    keep(QStringLiteral("50,60,300,200"));
    auto first = window();
    first->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first.get()));
    EXPECT_EQ(first->geometry(), QRect(50, 60, 300, 200));
    // A move made by the program itself, followed by a close, must leave the kept string as it
    // was.
    first->setGeometry(70, 80, 320, 220);
    first->close();
    EXPECT_EQ(kept(), QStringLiteral("50,60,300,200"));
}

TEST_F(WindowPlacementTest, KeptPlaceOffTheScreenIsBroughtWhollyOntoIt)
{
    // Places far past the bottom right, off the top left, and larger than any screen.
    for (const char* place : {"5000,5000,300,200", "-400,-300,300,200", "10,10,9000,9000"}) {
        SCOPED_TRACE(place);
        keep(QString::fromLatin1(place));
        auto shown = window();
        shown->show();
        // The whole frame, decorations included, must fit, not just the client geometry.
        const QRect available = shown->screen()->availableGeometry();
        const QRect frame = shown->frameGeometry();
        EXPECT_TRUE(available.contains(frame))
            << frame.x() << ',' << frame.y() << ' ' << frame.width() << 'x' << frame.height();
    }
}

TEST_F(WindowPlacementTest, UnreadableKeptPlaceIsIgnored)
{
    // Text, too few fields, a zero width, and non-numbers: for each, the window falls back to 240
    // by 160.
    for (const char* place : {"junk", "1,2,3", "1,2,0,5", "a,b,c,d"}) {
        SCOPED_TRACE(place);
        keep(QString::fromLatin1(place));
        auto shown = window();
        shown->show();
        EXPECT_EQ(shown->size(), QSize(240, 160));
    }
}

} // namespace
} // namespace ves::test
