// How the main window draws: its background is painted on the program's one thread. Qt's raster
// painter shares a large translucent fill, or a copy through a clip of several rectangles, out to
// its thread pool and starts the pool's threads for it.
#include "WindowTest.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <QThreadPool>

namespace ves::test {
namespace {

// The threads of this process that Qt's thread pool started (it names them so).
int pooledThreads()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)")
            ++count;
    }
    return count;
}

class MainWindowDrawingTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Threads an earlier drawing of this process left idle in the pool are ended first (a
        // thread just ended may stay listed for a moment).
        QThreadPool::globalInstance()->waitForDone();
        QTRY_COMPARE_WITH_TIMEOUT(pooledThreads(), 0, 2000);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }

    ActivationTracker tracker;
    WindowRegistry registry{tracker};
    MainWindow main{platform, registry};
};

TEST_F(MainWindowDrawingTest, BackgroundIsPaintedWithoutTheThreadPool)
{
    // As it opens, resized by the user to other sizes and back.
    for (const QSize size : {QSize(780, 700), QSize(500, 600), main.size()}) {
        main.resize(size);
        main.repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(pooledThreads(), 0);
}

TEST_F(MainWindowDrawingTest, BackgroundUncoveredInPiecesIsPaintedWithoutTheThreadPool)
{
    QCoreApplication::processEvents();
    // The background around the controls, a region of many rectangles, uncovered at once.
    QWidget* area = main.centralWidget();
    QRegion around(area->rect());
    for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        around -= control->geometry();
    ASSERT_GT(around.rectCount(), 1);
    area->repaint(around);
    EXPECT_EQ(pooledThreads(), 0);
}

} // namespace
} // namespace ves::test
