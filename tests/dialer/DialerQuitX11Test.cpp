// The real program on a real display, with a modem on a pseudo-terminal: quitting while a dial
// waits for the modem ends the program at once and leaves the modem on-hook.
#include "PseudoModem.h"
#include "X11Tools.h"
#include "store/Records.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

// The tests find windows by these captions in the display's window tree.
const QString MainCaption = QStringLiteral("Vesmarin/Scribbet");
const QString DialerCaption = QStringLiteral("Phone Dialer");

bool listsWindow(const QString& name)
{
    // Matching the name between its double quotes requires the whole caption, so a short name such
    // as "Quit" does not match a longer caption that contains it.
    return x11::windowTree().contains(QLatin1Char('"') + name + QLatin1Char('"'));
}

bool runXdotool(const QStringList& arguments)
{
    // Success means only that x11::run returned a value.
    return x11::run(QStringLiteral("xdotool"), arguments).has_value();
}

// A left click at (x, y) inside the X window.
bool clickAt(WId window, int x, int y)
{
    // Moves the pointer to the point relative to the window's corner, then presses and releases
    // button 1.
    return runXdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window),
                       QString::number(x), QString::number(y), QStringLiteral("click"), QStringLiteral("1")});
}

class DialerQuitX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && data.isValid());
        ASSERT_TRUE(modem.ready()) << "cannot make a pseudo-terminal";
        // Port 1 is the modem; the settings live in a home of the test's own.
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral(".config/Vesmarin")));
        QFile ini(home.filePath(QStringLiteral(".config/Vesmarin/Vesmarin.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // The ini makes port 1 the program's port and maps port 1 to the pseudo-terminal's device,
        // so the dial goes to the test's modem.
        ini.write("[StartUp]\nCPort=1\n\n[Ports]\n1=" + modem.slavePath().toLocal8Bit() + "\n");
        ini.close();

        QFile phones(data.filePath(QStringLiteral("Phone.dat")));
        ASSERT_TRUE(phones.open(QIODevice::WriteOnly));
        // The phone file is the two encoded records back to back, placed in the folder that
        // becomes the program's working directory.
        phones.write(encodeRecord(phone("Adams", "555-0101")) + encodeRecord(phone("Baker", "555-0202")));
        phones.close();

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both HOME and XDG_CONFIG_HOME point into the temporary home, so the program finds the
        // ini written above through either variable.
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(data.path());
        program.start(QStringLiteral(VESMARIN_BINARY), {});
        ASSERT_TRUE(program.waitForStarted(10000)) << qPrintable(program.errorString());
        // Input is sent only once the main window is listed, for up to 20 seconds.
        ASSERT_TRUE(QTest::qWaitFor([] { return listsWindow(MainCaption); }, 20000)) << qPrintable(x11::windowTree());
    }

    void TearDown() override
    {
        // When a test stops early the program may still run; it is killed so it cannot outlive the
        // test.
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(10000);
        }
    }

    static PhoneRecord phone(const char* name, const char* number)
    {
        PhoneRecord record;
        record.Name = QString::fromLatin1(name);
        record.Telephone = QString::fromLatin1(number);
        record.Rate = QStringLiteral("0.10");
        record.RatePeriod = QStringLiteral("0");
        record.Owner = QStringLiteral("All");
        return record;
    }

    static std::optional<WId> activate(const QString& caption)
    {
        // Fails when the window never appears or the window manager will not activate it;
        // keystrokes go to the active window, so both are needed.
        const auto window = x11::waitForWindowNamed(caption);
        if (!window || !x11::activateThroughWindowManager(*window))
            return std::nullopt;
        return window;
    }

    QTemporaryDir home;
    QTemporaryDir data;
    PseudoModem modem;
    QProcess program;
};

TEST_F(DialerQuitX11Test, QuittingWhileADialWaitsEndsTheProgramAtOnceWithTheModemOnHook)
{
    ASSERT_TRUE(activate(MainCaption));
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("alt+d"))); // Phone &Dialer
    const auto dialer = activate(DialerCaption);
    ASSERT_TRUE(dialer) << qPrintable(x11::windowTree());

    // The first row (Adams) of the grid, which lists Baker chosen; then Operations > Dial.
    // The modem stays silent: the dial waits for its "OK".
    ASSERT_TRUE(clickAt(*dialer, 60, 148));
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("alt+o")));
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("Return")));
    const QByteArray dial("ATDT555-0101;\r");
    // Receiving the whole dial command shows the dial has started; the modem never answers, so the
    // dial keeps waiting.
    ASSERT_EQ(modem.receivedUntil(dial.size(), 10000), dial);

    ASSERT_TRUE(activate(MainCaption));
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("alt+x"))); // E&xit
    ASSERT_TRUE(QTest::qWaitFor([] { return listsWindow(QStringLiteral("Quit")); }, 10000))
        << qPrintable(x11::windowTree());
    // The timer starts just before OK is pressed, so it measures only the time from confirming the
    // quit to the exit.
    QElapsedTimer sinceQuit;
    sinceQuit.start();
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("Return"))); // OK

    // Waiting up to 5 seconds tells a slow exit apart from a hang; the next check then demands
    // under one second.
    ASSERT_TRUE(program.waitForFinished(5000)) << "the program went on after Quit";
    EXPECT_LT(sinceQuit.elapsed(), 1000);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // The next five bytes after the dial must be the hang-up command.
    EXPECT_EQ(modem.received(5), QByteArray("ATH0\r"));
    // The call never got its answer, so nothing is logged.
    EXPECT_FALSE(QFile::exists(data.filePath(QStringLiteral("Log.dat"))));
}

} // namespace
} // namespace ves::test
