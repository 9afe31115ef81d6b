// How the real program starts: the command-line answers, one running copy per working folder
// (two real processes on one display), and the desktop menu's launch into the user's data folder.
#include "OtherUserProcess.h"
#include "ScriptedPrompter.h"
#include "X11Tools.h"
#include "shell/frame/HelpBoxes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace ves::test {
namespace {

const QString MainCaption = QStringLiteral("Vesmarin/Scribbet");
const QString LockFile = QStringLiteral("Vesmarin.lock");
constexpr int HandedOverStatus = 0;
constexpr int RefusedStatus = 3;

mode_t modeOf(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

// The socket a copy of the user `uid` listens on for `workFolder`, in `socketFolder`.
QString socketPath(const QString& socketFolder, uid_t uid, const QString& workFolder)
{
    const QByteArray digest =
        QCryptographicHash::hash(QDir(workFolder).canonicalPath().toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QDir(socketFolder).filePath(QStringLiteral("vesmarin-%1-%2").arg(uid).arg(QString::fromLatin1(digest)));
}

bool setMode(const QString& path, mode_t mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

class ProgramStartX11Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("work")));
        environment = QProcessEnvironment::systemEnvironment();
        // A home of its own, so that settings and data stay out of the tester's.
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath(".config"));
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
    }
    void TearDown() override
    {
        for (auto& program : programs) {
            if (program->state() != QProcess::NotRunning) {
                program->kill();
                program->waitForFinished(10000);
            }
        }
    }
    QString folder() const { return home.filePath("work"); }

    QProcess& start(const QStringList& arguments = {}, const QString& workingFolder = {})
    {
        auto& program = *programs.emplace_back(std::make_unique<QProcess>());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(workingFolder.isEmpty() ? folder() : workingFolder);
        if (runAs.isEmpty())
            program.start(QStringLiteral(VESMARIN_BINARY), arguments);
        else
            program.start(QStringLiteral("setpriv"), runAs + QStringList{QStringLiteral(VESMARIN_BINARY)} + arguments);
        EXPECT_TRUE(program.waitForStarted(10000)) << qPrintable(program.errorString());
        return program;
    }
    // The main windows on the screen.
    static QStringList mainWindows()
    {
        const auto listed = x11::run(QStringLiteral("xdotool"),
                                     {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                      QStringLiteral("--name"), QStringLiteral("^%1$").arg(MainCaption)});
        return listed ? listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
    }
    static bool waitForMainWindows(qsizetype count)
    {
        return QTest::qWaitFor([count] { return mainWindows().size() == count; }, 20000);
    }
    static bool endsWith(QProcess& program, int status)
    {
        return program.waitForFinished(20000) && program.exitStatus() == QProcess::NormalExit
            && program.exitCode() == status;
    }

    // Answers the message box that a refused start shows, and waits for the start to end.
    static bool answersRefusal(QProcess& program)
    {
        const auto box = x11::waitForWindowNamed(QStringLiteral("Vesmarin"));
        return box && mainWindows().isEmpty() && x11::activateThroughWindowManager(*box)
            && x11::pressKeys(QStringLiteral("Return")) && endsWith(program, RefusedStatus);
    }

    QTemporaryDir home;
    QProcessEnvironment environment;
    QStringList runAs; // setpriv's options that start the program as another user
    std::vector<std::unique_ptr<QProcess>> programs;
};

TEST_F(ProgramStartX11Test, VersionAndHelpAnswerWithoutADisplay)
{
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");

    QProcess& version = start({QStringLiteral("--version")});
    ASSERT_TRUE(endsWith(version, 0)) << version.readAllStandardError().constData();
    EXPECT_EQ(version.readAllStandardOutput(), QByteArray("Vesmarin " VESMARIN_VERSION "\n"));

    // An argument it does not know changes nothing; the first of the two it knows answers.
    QProcess& help = start({QStringLiteral("-x"), QStringLiteral("--help"), QStringLiteral("--version")});
    ASSERT_TRUE(endsWith(help, 0)) << help.readAllStandardError().constData();
    const QString text = QString::fromLocal8Bit(help.readAllStandardOutput());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Usage: vesmarin"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Book.dat"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("current folder: ") + folder() + QLatin1Char('\n'))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("data folder: ") + home.filePath("data/Vesmarin") + QLatin1Char('\n')))
        << qPrintable(text);
    EXPECT_FALSE(QFileInfo::exists(QDir(folder()).filePath(LockFile)));
}

// Every window's About box shows the same text, and its first line is the version the build gives.
TEST(AboutBoxTest, NamesTheVersionTheBuildGives)
{
    ScriptedPrompter prompter;
    prompter.expectMessage(QStringLiteral("Vesmarin v" VESMARIN_VERSION "\r\n"
                                          "This program is an easy to use phone dialer, address and note database."),
                           QStringLiteral("About the Vesmarin Program"), Buttons::Ok, Icon::Information);
    showAboutBox(prompter);
    prompter.verifyDone();
}

TEST_F(ProgramStartX11Test, SecondStartBringsTheFirstCopyToTheFrontAndEnds)
{
    start();
    ASSERT_TRUE(waitForMainWindows(1)) << qPrintable(x11::windowTree());
    const WId firstWindow = mainWindows().first().toULongLong();
    EXPECT_EQ(modeOf(QDir(folder()).filePath(LockFile)), 0600u);

    // Another program is in front, and the first copy's window is minimised.
    ASSERT_TRUE(x11::activateThroughWindowManager(firstWindow));
    ASSERT_TRUE(x11::run(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(firstWindow)}));
    x11::OtherApplication other;
    ASSERT_TRUE(other.startAndWaitActive());

    // Started through another spelling of the same folder.
    const QString sameFolder = home.filePath("link");
    ASSERT_TRUE(QFile::link(folder(), sameFolder));
    QProcess& second = start({}, sameFolder);
    EXPECT_TRUE(endsWith(second, HandedOverStatus)) << second.readAllStandardError().constData();
    EXPECT_TRUE(QTest::qWaitFor([&] { return x11::activeWindow() == firstWindow; }, 10000))
        << qPrintable(x11::windowTree());
    EXPECT_EQ(mainWindows().size(), 1);
}

TEST_F(ProgramStartX11Test, CopiesInOtherFoldersRunSideBySide)
{
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("other")));
    start();
    start({}, home.filePath("other"));
    EXPECT_TRUE(waitForMainWindows(2)) << qPrintable(x11::windowTree());
}

TEST_F(ProgramStartX11Test, LockOfAKilledCopyIsTakenOver)
{
    QProcess& killed = start();
    ASSERT_TRUE(waitForMainWindows(1)) << qPrintable(x11::windowTree());
    killed.kill(); // SIGKILL: the lock file and the socket stay behind
    ASSERT_TRUE(killed.waitForFinished(10000));
    ASSERT_TRUE(waitForMainWindows(0));
    ASSERT_TRUE(QFileInfo::exists(QDir(folder()).filePath(LockFile)));

    QProcess& next = start();
    ASSERT_TRUE(waitForMainWindows(1)) << qPrintable(x11::windowTree());
    EXPECT_EQ(next.state(), QProcess::Running);
    // It holds the folder now: a further start hands over to it.
    QProcess& further = start();
    EXPECT_TRUE(endsWith(further, HandedOverStatus)) << further.readAllStandardError().constData();
    EXPECT_EQ(next.state(), QProcess::Running);
}

TEST_F(ProgramStartX11Test, HeldLockWhoseOwnerDoesNotAnswerIsReportedInAMessage)
{
    // A live process (this test) holds the lock, and answers no one.
    QLockFile held(QDir(folder()).filePath(LockFile));
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));

    QProcess& refused = start();
    const auto box = x11::waitForWindowNamed(QStringLiteral("Vesmarin"));
    ASSERT_TRUE(box) << qPrintable(x11::windowTree());
    EXPECT_TRUE(mainWindows().isEmpty());
    ASSERT_TRUE(x11::activateThroughWindowManager(*box));
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("Return")));
    EXPECT_TRUE(endsWith(refused, RefusedStatus));
    EXPECT_TRUE(held.isLocked());
}

// A lock file that no running copy holds is taken over, whatever stands at the name.
TEST_F(ProgramStartX11Test, LockFilesLeftBehindAreTakenOver)
{
    const QString lock = QDir(folder()).filePath(LockFile);
    const auto writeLock = [&](const QByteArray& contents) {
        QFile file(lock);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    };
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"an empty file", [&] { return writeLock(""); }},
        {"garbage", [&] { return writeLock("\x01\xfe?\n\n\n\n"); }},
        {"a copy on another computer", [&] { return writeLock("4242\nvesmarin\nfaraway\n"); }},
        {"an empty folder", [&] { return QDir().mkdir(lock); }},
        {"a link to nowhere", [&] { return QFile::link(home.filePath("nowhere"), lock); }},
    };
    for (const auto& [what, plant] : cases) {
        SCOPED_TRACE(what);
        ASSERT_TRUE(plant());
        QProcess& program = start();
        EXPECT_TRUE(waitForMainWindows(1)) << qPrintable(x11::windowTree());
        EXPECT_EQ(program.state(), QProcess::Running);
        EXPECT_EQ(modeOf(lock), 0600u);
        program.kill();
        ASSERT_TRUE(program.waitForFinished(10000));
        ASSERT_TRUE(waitForMainWindows(0));
        ASSERT_TRUE(QFile::remove(lock));
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath("nowhere")));
}

// A pipe at the lock file's name is never opened (which would wait for a writer for good): the
// start says so in a message and ends.
TEST_F(ProgramStartX11Test, PipeAtTheLockFilesNameIsRefusedWithAMessage)
{
    const QString lock = QDir(folder()).filePath(LockFile);
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    QProcess& refused = start();
    EXPECT_TRUE(answersRefusal(refused)) << qPrintable(x11::windowTree());
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(lock).constData(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Without a runtime folder, another user binds the socket name a copy used in the shared
// temporary folder, and answers every start. The copies of this user never reach it: the first
// listens in a folder of its user's own, and the second start comes to the first.
TEST_F(ProgramStartX11Test, AnotherUsersSocketInTheTemporaryFolderIsNeverAsked)
{
    if (!canActAsAnotherUser())
        GTEST_SKIP() << "needs root, to run the program as one user (nobody) and answer as another";
    // The program runs as nobody, in a home of nobody's own; the other user here is root.
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid() && setMode(shared.path(), 0755));
    const QString temporary = shared.filePath("tmp");
    const QString nobodysHome = shared.filePath("home");
    const QString work = shared.filePath("home/work");
    ASSERT_TRUE(QDir().mkdir(temporary) && setMode(temporary, 01777));
    for (const QString& path : {nobodysHome, work})
        ASSERT_TRUE(QDir().mkdir(path) && ::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
    runAs = {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups")};
    environment.insert("HOME", nobodysHome);
    environment.insert("XDG_CONFIG_HOME", nobodysHome + "/.config");
    environment.insert("XDG_DATA_HOME", nobodysHome + "/data");
    environment.insert("TMPDIR", temporary);
    environment.remove("XDG_RUNTIME_DIR");

    OtherUserProcess other(QStringLiteral("root"), QStringLiteral("answer"), socketPath(temporary, 65534, work));
    ASSERT_TRUE(other.ready());

    QProcess& first = start({}, work);
    ASSERT_TRUE(waitForMainWindows(1)) << qPrintable(x11::windowTree());
    QProcess& second = start({}, work);
    EXPECT_TRUE(endsWith(second, HandedOverStatus)) << second.readAllStandardError().constData();
    EXPECT_FALSE(other.wasAsked());
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_EQ(modeOf(temporary + "/vesmarin-65534"), 0700u);
}

// Another user's process that answers at the socket's name (here planted in the runtime folder
// before it was closed) is not asked, and its answer does not end the start.
TEST_F(ProgramStartX11Test, AnswerFromAnotherUsersProcessDoesNotEndTheStart)
{
    if (!canActAsAnotherUser())
        GTEST_SKIP() << "needs root, to answer as another user (nobody)";
    QTemporaryDir shared;
    ASSERT_TRUE(shared.isValid() && setMode(shared.path(), 0755));
    const QString runtime = shared.filePath("runtime");
    ASSERT_TRUE(QDir().mkdir(runtime) && setMode(runtime, 0777));
    OtherUserProcess other(QStringLiteral("nobody"), QStringLiteral("answer"), socketPath(runtime, 0, folder()));
    ASSERT_TRUE(other.ready());
    ASSERT_TRUE(setMode(runtime, 0700));
    environment.insert("XDG_RUNTIME_DIR", runtime);

    // A live process of this user holds the folder and answers no one.
    QLockFile held(QDir(folder()).filePath(LockFile));
    ASSERT_TRUE(held.tryLock(0));

    QProcess& refused = start();
    EXPECT_TRUE(answersRefusal(refused)) << qPrintable(x11::windowTree());
    EXPECT_FALSE(other.wasAsked());
}

TEST_F(ProgramStartX11Test, MenuEntryKeepsTheDataInTheUsersDataFolder)
{
    // The entry as installed: its launcher and the program found on the search path.
    environment.insert("PATH",
                       QFileInfo(QStringLiteral(VESMARIN_BINARY)).absolutePath() + ":" + environment.value("PATH"));
    QProcess gio;
    gio.setProcessEnvironment(environment);
    gio.setWorkingDirectory(home.path()); // a desktop starts its programs in the home folder
    // The program outlives gio and keeps its output channels: files, not pipes that close.
    const QString output = home.filePath("launch.log");
    gio.setStandardOutputFile(output);
    gio.setStandardErrorFile(output);
    gio.start(QStringLiteral("gio"), {QStringLiteral("launch"), QStringLiteral(VESMARIN_DESKTOP_ENTRY)});
    ASSERT_TRUE(gio.waitForFinished(20000));
    const auto log = [&] {
        QFile file(output);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    ASSERT_EQ(gio.exitCode(), 0) << log().constData();
    ASSERT_TRUE(waitForMainWindows(1)) << log().constData() << qPrintable(x11::windowTree());

    // The users book opens (and makes) its file.
    ASSERT_TRUE(x11::activateThroughWindowManager(mainWindows().first().toULongLong()));
    ASSERT_TRUE(x11::pressKeys(QStringLiteral("alt+u")));
    const QString data = home.filePath("data/Vesmarin");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(QDir(data).filePath("Book.dat")); }, 10000))
        << qPrintable(QDir(data).entryList().join(' '));
    EXPECT_EQ(modeOf(data), 0700u);
    EXPECT_EQ(modeOf(QDir(data).filePath("Book.dat")), 0600u);
    EXPECT_EQ(modeOf(QDir(data).filePath(LockFile)), 0600u);
    EXPECT_TRUE(QDir(home.path()).entryList({"*.dat", "*.lock"}, QDir::Files).isEmpty());

    // The desktop started the program, not this test: end it by the process id its lock records.
    QFile lock(QDir(data).filePath(LockFile));
    ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
    const qint64 pid = lock.readLine().trimmed().toLongLong();
    ASSERT_GT(pid, 0);
    ::kill(pid_t(pid), SIGKILL);
}

} // namespace
} // namespace ves::test
