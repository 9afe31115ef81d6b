// The real program on a real display: it starts on its main window, and ends when asked.
#include "X11Tools.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

const QString MainCaption = QStringLiteral("Vesmarin/Scribbet");

class ProgramX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // A home of its own, so that its settings stay out of the tester's.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(VESMARIN_BINARY), {});
        ASSERT_TRUE(program.waitForStarted(10000)) << qPrintable(program.errorString());
        ASSERT_TRUE(QTest::qWaitFor([] { return listsWindow(MainCaption); }, 20000)) << qPrintable(x11::windowTree());
    }
    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }
    static bool listsWindow(const QString& name)
    {
        return x11::windowTree().contains(QLatin1Char('"') + name + QLatin1Char('"'));
    }
    // Puts the keyboard focus on the main window.
    static bool activateMainWindow()
    {
        const auto window = x11::waitForWindowNamed(MainCaption);
        return window && x11::activateThroughWindowManager(*window);
    }
    bool endsNormally()
    {
        return program.waitForFinished(10000) && program.exitStatus() == QProcess::NormalExit
            && program.exitCode() == 0;
    }

    QTemporaryDir home;
    QProcess program;
};

TEST_F(ProgramX11Test, StartsOnItsMainWindowWithoutOpeningDataFiles)
{
    EXPECT_TRUE(QDir(home.path()).entryList({"*.dat"}, QDir::Files).isEmpty());

    // VESMARIN_SCREENSHOT names a picture file to keep of the main window as the program drew it.
    const QString screenshot = qEnvironmentVariable("VESMARIN_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        ASSERT_TRUE(activateMainWindow());
        QTest::qWait(300); // let the window finish drawing
        const auto window = x11::waitForWindowNamed(MainCaption);
        ASSERT_TRUE(window);
        const QPixmap picture = QGuiApplication::primaryScreen()->grabWindow(*window);
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(screenshot));
    }

    program.terminate();
    EXPECT_TRUE(program.waitForFinished(10000));
}

TEST_F(ProgramX11Test, ExitAskedAndConfirmedEndsTheProgram)
{
    ASSERT_TRUE(activateMainWindow());
    ASSERT_TRUE(x11::pressKeys("alt+x")); // E&xit
    ASSERT_TRUE(QTest::qWaitFor([] { return listsWindow("Quit"); }, 10000)) << qPrintable(x11::windowTree());
    ASSERT_TRUE(x11::pressKeys("Return")); // OK
    EXPECT_TRUE(endsNormally());
}

TEST_F(ProgramX11Test, CloseControlEndsTheProgramWithoutAQuestion)
{
    ASSERT_TRUE(activateMainWindow());
    ASSERT_TRUE(x11::pressKeys("alt+F4")); // the window manager closes the active window
    EXPECT_TRUE(endsNormally());
}

} // namespace
} // namespace ves::test
