// The tel: handover through the desktop's real opener (xdg-open and xdg-mime from xdg-utils) on a
// private X display, with a phone program registered in a private XDG folder: a desktop entry for
// x-scheme-handler/tel whose program writes the link it gets to a file.
#include "dialer/DialerWindow.h"
#include "dialer/PhoneProgramDial.h"
#include "platform/QtPhoneHandover.h"
#include "shell/settings/DialingSettings.h"
#include "store/Records.h"

#include "NoPhoneProgramText.h"
#include "WindowTest.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace ves {
namespace {

// Upper limit, in milliseconds, on waiting for xdg-mime and xdotool to finish and for a
// handed-over link to be written.
constexpr int ArrivalMsecs = 20000;

// Builds a private desktop for each test in a temporary folder, with a home folder, user and
// system data and config folders, and a bin folder for the scripts it writes. The prompter,
// settings, path() and child() members used below come from WindowTest.
class PhoneHandoverX11Test : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        ASSERT_TRUE(m_desktop.isValid());
        // Without a display, xdg-open does not hand the link on, so the tests cannot run.
        ASSERT_FALSE(qgetenv("DISPLAY").isEmpty()) << "xdg-open hands links over only with a display";
        const QDir root(m_desktop.path());
        for (const char* folder : {"home", "data/applications", "config", "system-data", "system-config", "bin"})
            ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));

        // A desktop of no known kind, seeing only this folder's programs and settings.
        setEnv("HOME", root.filePath(QStringLiteral("home")));
        setEnv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")));
        setEnv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")));
        setEnv("XDG_DATA_DIRS", root.filePath(QStringLiteral("system-data")));
        setEnv("XDG_CONFIG_DIRS", root.filePath(QStringLiteral("system-config")));
        // Each variable is saved before it is unset, so TearDown can put it back.
        for (const char* name : {"XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION",
                                 "KDE_SESSION_VERSION", "GNOME_DESKTOP_SESSION_ID", "MATE_DESKTOP_SESSION_ID",
                                 "XDG_MENU_PREFIX", "DEFAULT_BROWSER"})
            unsetEnv(name);
        // Where xdg-open sends a link that no program of its kind takes.
        setEnv("BROWSER", writeRecorder(QStringLiteral("record-browser"), browserFile()));
    }

    // Each variable the fixture touched is set back to its value from before the test, or unset if
    // it had none. This runs before the base TearDown.
    void TearDown() override
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                qputenv(name.c_str(), *value);
            else
                qunsetenv(name.c_str());
        }
        WindowTest::TearDown();
    }

    QString phoneFile() const { return m_desktop.filePath(QStringLiteral("phone-program-got")); }
    QString browserFile() const { return m_desktop.filePath(QStringLiteral("browser-got")); }

    // Installs the phone program and makes it the desktop's default for tel: links.
    void registerPhoneProgram() { registerTelHandler(writeRecorder(QStringLiteral("record-tel"), phoneFile())); }

    // Makes the desktop entry that runs `program` the default for tel: links.
    void registerTelHandler(const QString& program)
    {
        // The %u in Exec passes the link as the program's one argument. xdg-mime default then
        // makes this entry the tel: default inside the private config folders. The test fails if
        // xdg-mime runs past the limit or exits non-zero, and its error output is shown.
        QFile entry(m_desktop.filePath(QStringLiteral("data/applications/record-tel.desktop")));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("[Desktop Entry]\nType=Application\nName=Record Tel\nExec=" + program.toLocal8Bit()
                    + " %u\nMimeType=x-scheme-handler/tel;\n");
        entry.close();
        QProcess xdgMime;
        xdgMime.start(
            QStringLiteral("xdg-mime"),
            {QStringLiteral("default"), QStringLiteral("record-tel.desktop"), QStringLiteral("x-scheme-handler/tel")});
        ASSERT_TRUE(xdgMime.waitForFinished(ArrivalMsecs));
        ASSERT_EQ(xdgMime.exitCode(), 0) << xdgMime.readAllStandardError().toStdString();
    }

    // What the program behind `file` was handed, once it has written it.
    static QString arrived(const QString& file)
    {
        // Returns an empty string if the file does not appear within the limit or cannot be
        // opened. The recorder renames its file into place, so once it exists it holds the whole
        // link.
        if (!QTest::qWaitFor([&] { return QFile::exists(file); }, ArrivalMsecs))
            return {};
        QFile got(file);
        if (!got.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLocal8Bit(got.readAll());
    }

    // A path in bin that no helper writes, so the desktop entry names a program that cannot start.
    QString missingProgram() const { return m_desktop.filePath(QStringLiteral("bin/no-such-phone-program")); }

    // A phone program that adds every link it is handed to a file, a line each.
    QString writeCollector(const QString& target)
    {
        const QString script = m_desktop.filePath(QStringLiteral("bin/collect-tel"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // Appends with >> and ends each link with a newline, so a second handover would add a
        // second line.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" + target.toLocal8Bit() + "'\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }

    // A program that ends with the status `status` and does nothing else.
    QString writeFailingProgram(int status)
    {
        const QString script = m_desktop.filePath(QStringLiteral("bin/fail-tel"));
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit " + QByteArray::number(status) + "\n");
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }

private:
    QString writeRecorder(const QString& name, const QString& target)
    {
        const QString script = m_desktop.filePath(QStringLiteral("bin/") + name);
        QFile file(script);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // printf '%s' writes the link with no newline to target.part. mv then renames it to
        // target, so arrived() sees the file only once it is complete.
        file.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + target.toLocal8Bit() + ".part' && mv '" + target.toLocal8Bit()
                   + ".part' '" + target.toLocal8Bit() + "'\n");
        file.close();
        // Only the owner may read, write and run the script, and running it is what the desktop
        // entry needs.
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return script;
    }

    void setEnv(const char* name, const QString& value)
    {
        remember(name);
        qputenv(name, value.toLocal8Bit());
    }
    void unsetEnv(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }
    // Only the first change to a variable is recorded. Later calls keep the value from before the
    // test, and a variable that was not set is recorded as nullopt.
    void remember(const char* name)
    {
        if (m_saved.count(name))
            return;
        m_saved[name] = qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
    }

    QTemporaryDir m_desktop;
    // Each environment variable the fixture changed, with its value before the test.
    std::map<std::string, std::optional<QByteArray>> m_saved;
};

TEST_F(PhoneHandoverX11Test, ThePhoneProgramReceivesExactlyTheLinkOfTheDialedNumber)
{
    registerPhoneProgram();
    // telLinkProgram reports the name of the default desktop entry, not the script it runs.
    EXPECT_EQ(QtPhoneHandover::telLinkProgram(), QStringLiteral("record-tel.desktop"));

    QtPhoneHandover handover;
    PhoneProgramDial dialer(handover, prompter, settings);
    QSignalSpy handedOver(&dialer, &PhoneProgramDial::handedOver);
    // The outside line prefix "9," never reaches the link. The handedOver signal carries the
    // number as the user typed it.
    setOutsideLinePrefix(settings, QStringLiteral("9,"));

    EXPECT_EQ(dialer.dial(QStringLiteral("011 44 20 7946 0000")), PhoneProgramDial::Outcome::HandedOver);
    EXPECT_EQ(arrived(phoneFile()), QStringLiteral("tel:+442079460000"));
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver[0][0].toString(), QStringLiteral("011 44 20 7946 0000"));

    // The file is removed before each further dial so that arrived() waits for the new link
    // instead of reading the old one.
    QFile::remove(phoneFile());
    setOwnAreaCode(settings, QStringLiteral("555"));
    EXPECT_EQ(dialer.dial(QStringLiteral("(555) 123-4567")), PhoneProgramDial::Outcome::HandedOver);
    EXPECT_EQ(arrived(phoneFile()), QStringLiteral("tel:+15551234567"));
    QFile::remove(phoneFile());
    // A seven-digit number with own area code 555 becomes a local link with phone-context=+1555. A
    // ten-digit number becomes the global tel:+15551234567.
    EXPECT_EQ(dialer.dial(QStringLiteral("123-4567")), PhoneProgramDial::Outcome::HandedOver);
    EXPECT_EQ(arrived(phoneFile()), QStringLiteral("tel:1234567;phone-context=+1555"));
    // No browser file means xdg-open found the phone program and never fell back to BROWSER.
    EXPECT_FALSE(QFile::exists(browserFile()));
}

TEST_F(PhoneHandoverX11Test, APhoneProgramThatFailsOrCannotStartTakesNoCall)
{
    const struct {
        const char* what;
        QString program;
    } handlers[] = {
        {"ends with a failure", writeFailingProgram(1)},
        {"is not there", missingProgram()},
    };
    for (const auto& handler : handlers) {
        SCOPED_TRACE(handler.what);
        // Each pass rewrites the same desktop entry for a new program. The entry still names
        // record-tel.desktop, yet the dial must still end in NoPhoneProgram.
        registerTelHandler(handler.program);
        ASSERT_EQ(QtPhoneHandover::telLinkProgram(), QStringLiteral("record-tel.desktop"));

        QtPhoneHandover handover;
        PhoneProgramDial dialer(handover, prompter, settings);
        QSignalSpy handedOver(&dialer, &PhoneProgramDial::handedOver);
        prompter.expectMessage(test::NoPhoneProgramText, test::NoPhoneProgramTitle);
        EXPECT_EQ(dialer.dial(QStringLiteral("555-1234")), PhoneProgramDial::Outcome::NoPhoneProgram);
        prompter.verifyDone();
        EXPECT_EQ(handedOver.size(), 0); // so nothing is timed or logged
        EXPECT_FALSE(QFile::exists(browserFile()));
    }
}

// Two clicks on Dial 150 ms apart, sent through the X server while the desktop is still being
// asked: the second meets a disabled button, so one link and one logged call.
TEST_F(PhoneHandoverX11Test, ASecondClickOnDialWhileTheDesktopAnswersPlacesNoSecondCall)
{
    const QString collected = phoneFile() + QStringLiteral("-all");
    registerTelHandler(writeCollector(collected));
    QtPhoneHandover handover;
    // A real handover joined to the fixture's other platform members.
    Platform dialerPlatform{prompter,   clipboard, printer,  serialPort,  settings,
                            helpViewer, clock,     handover, fileChooser, notifier};
    setDialingWay(settings, DialingWay::PhoneProgram);
    DialerWindow window(dialerPlatform, [](WindowId) {});
    window.loadForShowing();
    window.activationStep();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    child<QLineEdit>(&window, QStringLiteral("numberEdit"))->setText(QStringLiteral("555-1234"));

    QWidget* dial = child<QWidget>(&window, QStringLiteral("dialButton"));
    // xdotool --window takes coordinates relative to the window, so the button's centre is mapped
    // to the window.
    const QPoint centre = dial->mapTo(&window, dial->rect().center());
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window.winId()),
                   QString::number(centre.x()), QString::number(centre.y()), QStringLiteral("click"),
                   QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("150"),
                   QStringLiteral("1")});
    ASSERT_TRUE(xdotool.waitForFinished(ArrivalMsecs));
    ASSERT_EQ(xdotool.exitCode(), 0);

    const auto loggedCalls = [this] {
        // The log's size divided by the record length gives the number of whole call records
        // written.
        return QFileInfo(path(QStringLiteral("Log.dat"))).size() / RecordTraits<LogRecord>::Length;
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return loggedCalls() >= 1; }, ArrivalMsecs));
    // Time enough for a second handover, had the second click started one.
    (void)QTest::qWaitFor([&] { return loggedCalls() >= 2; }, 8000);
    EXPECT_EQ(loggedCalls(), 1);
    QFile links(collected);
    ASSERT_TRUE(links.open(QIODevice::ReadOnly));
    // No area code is set here, so the seven digits get phone-context=+1. The single line shows
    // the program was started once.
    EXPECT_EQ(links.readAll(), QByteArray("tel:5551234;phone-context=+1\n"));
    // The button is enabled again once the first handover has finished.
    EXPECT_TRUE(dial->isEnabled());
}

TEST_F(PhoneHandoverX11Test, WithNoPhoneProgramNothingIsHandedOverAndTheUserIsTold)
{
    // No program is registered for tel:, so the desktop reports none.
    EXPECT_EQ(QtPhoneHandover::telLinkProgram(), QString());

    QtPhoneHandover handover;
    PhoneProgramDial dialer(handover, prompter, settings);
    QSignalSpy handedOver(&dialer, &PhoneProgramDial::handedOver);
    prompter.expectMessage(test::NoPhoneProgramText, test::NoPhoneProgramTitle);
    EXPECT_EQ(dialer.dial(QStringLiteral("555-1234")), PhoneProgramDial::Outcome::NoPhoneProgram);
    EXPECT_EQ(handedOver.size(), 0);
    // No Log.dat means no call was logged.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Log.dat"))));

    // Why the desktop is asked first: its opener says yes to the same link and passes it on
    // to the web browser.
    EXPECT_TRUE(QDesktopServices::openUrl(QUrl(QStringLiteral("tel:5551234"))));
    // The link reached the BROWSER recorder even though no tel: program exists.
    EXPECT_EQ(arrived(browserFile()), QStringLiteral("tel:5551234"));
}

} // namespace
} // namespace ves
