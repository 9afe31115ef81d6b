// Message and input boxes under a real window manager (openbox on Xvfb): the frame leaves the
// whole title room beside its icon and buttons.
#include "platform/QtPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace ves {
namespace {

// Measures the box the prompt shows once the window manager has framed it, then closes it.
struct FramedBox {
    int frameWidth = 0;
    int titleBarHeight = 0;
};

void measureWhenFramed(FramedBox& seen)
{
    QTimer::singleShot(0, [&seen] {
        QWidget* box = nullptr;
        (void)QTest::qWaitFor([&box] { return (box = QApplication::activeModalWidget()) != nullptr; }, 5000);
        ASSERT_NE(box, nullptr) << "no box was shown";
        QWindow* handle = box->windowHandle();
        EXPECT_TRUE(QTest::qWaitFor([handle] { return handle->frameMargins().top() > 0; }, 5000)) << "no frame";
        seen = {handle->frameGeometry().width(), handle->frameMargins().top()};
        qobject_cast<QDialog*>(box)->reject();
    });
}

// openbox draws titles in "sans 8 bold"; the frame holds the window icon and the iconify,
// maximise and close buttons, each about as wide as the title bar is high.
int titleRoomNeeded(const QString& title, int titleBarHeight)
{
    QFont font(QStringLiteral("Sans"));
    font.setPointSize(8);
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * titleBarHeight;
}

TEST(BoxTitleX11Test, FrameShowsTheWholeTitle)
{
    QtPrompter prompter;
    const QString backup = QStringLiteral("BackUp Complete");
    const QString application = QStringLiteral("Vesmarin");
    const std::function<void()> shows[] = {
        [&] { prompter.message(QStringLiteral("BackUp Successful"), backup); },
        [&] { prompter.message(QStringLiteral("User Deleted")); },
        [&] { prompter.hiddenInput(QStringLiteral("Enter Password")); },
    };
    const QString titles[] = {backup, application, application};
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        FramedBox seen;
        measureWhenFramed(seen);
        shows[n]();
        ASSERT_GT(seen.titleBarHeight, 0) << "the window manager drew no frame";
        EXPECT_GE(seen.frameWidth, titleRoomNeeded(titles[n], seen.titleBarHeight));
    }
}

} // namespace
} // namespace ves
