// The users book and the main window on a 1024x768 screen under a real window manager: each
// opens wholly on the screen, also where the user last left it partly off the screen.
#include "WindowTest.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"
#include "users/UsersBookWindow.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace ves::test {
namespace {

class ScreenFitX11Test : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        registry.setFactory(WindowId::UsersBook, [this] { return new UsersBookWindow(platform); });
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1024, 768));
    }
    void keep(const char* window, const char* place)
    {
        settings.setValue(QStringLiteral("Vesmarin"), QStringLiteral("Windows"), QString::fromLatin1(window),
                          QString::fromLatin1(place));
    }
    // Waits until the window manager has framed and placed the window (its own placement
    // arrives as moves after the window shows), then gives its frame.
    static QRect framed(QWidget* window)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QRect last;
        int unchanged = 0;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                const QRect frame = window->windowHandle()->frameGeometry();
                unchanged = frame == last && frame != window->geometry() ? unchanged + 1 : 0;
                last = frame;
                QTest::qWait(100);
                return unchanged >= 3;
            },
            5000))
            << "the window's frame did not settle";
        return last;
    }
    static QString shown(const QRect& frame)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    }

    ActivationTracker tracker;
    WindowRegistry registry{tracker};
};

TEST_F(ScreenFitX11Test, UsersBookOpensWhollyOnTheScreen)
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* place : {"", "900,700,421,302", "-300,600,421,302"}) {
        SCOPED_TRACE(place);
        keep("UsersBook", place);
        QWidget* book = registry.show(WindowId::UsersBook);
        ASSERT_NE(book, nullptr);
        const QRect frame = framed(book);
        EXPECT_TRUE(available.contains(frame)) << shown(frame).toStdString();
        book->close();
        QTest::qWait(50);
    }
}

// Under a real frame the window opens again exactly where it was left, not a title bar higher.
TEST_F(ScreenFitX11Test, MovedUsersBookOpensThereAgain)
{
    QWidget* book = registry.show(WindowId::UsersBook);
    ASSERT_NE(book, nullptr);
    framed(book);
    // Moved as a user moves it, through the window manager, once it has the focus.
    ASSERT_TRUE(QTest::qWaitFor([&] { return book->isActiveWindow(); }, 10000));
    QTest::qWait(1200);
    QProcess move;
    move.start(
        QStringLiteral("xdotool"),
        {QStringLiteral("windowmove"), QString::number(book->winId()), QStringLiteral("200"), QStringLiteral("150")});
    ASSERT_TRUE(move.waitForFinished(10000) && move.exitCode() == 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return book->geometry().topLeft() == QPoint(200, 150); }, 10000));
    QTest::qWait(300);
    const QRect left = book->frameGeometry();
    book->close();
    QTest::qWait(50);

    book = registry.show(WindowId::UsersBook);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(framed(book), left);
}

TEST_F(ScreenFitX11Test, MainWindowOpensWhollyOnTheScreen)
{
    keep("MainWindow", "800,600,640,440");
    MainWindow main(platform, registry);
    main.show();
    const QRect frame = framed(&main);
    EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(frame)) << shown(frame).toStdString();
}

} // namespace
} // namespace ves::test
