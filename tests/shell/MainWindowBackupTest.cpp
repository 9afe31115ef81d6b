// Backup and restore from the main window's File menu: the four data files and their backup
// copies in the temporary working folder, the messages exact, all four files copied or none.
#include "FileSizeLimit.h"
#include "WindowTest.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/MainWindow.h"
#include "shell/frame/WindowRegistry.h"
#include "store/RecordFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <cerrno>

namespace ves::test {
namespace {

const QStringList DataFiles = {"Memos.dat", "Phone.dat", "Book.dat", "Log.dat"};
const QStringList BackupFiles = {"Memos.bak", "Phone.bak", "Book.bak", "Log.bak"};

// One of the two commands: which files it copies from and to (in copy order), and what it says.
struct Direction {
    const char* menu;
    QStringList sources;
    QStringList destinations;
    QString missingText;
    QString cancelledTitle;
    QString inUseText;
    QString failedLead;
    QString nothingReplaced;
    QString doneText;
    QString doneTitle;
};
const Direction Backup{"backUpAction",
                       DataFiles,
                       BackupFiles,
                       "One or more of the files do not exist, so backup cancelled",
                       "Backup Cancelled",
                       "File backup cancelled because one or more of the data files are in use.  "
                       "Close all Vesmarin modules, then try again.",
                       "File backup cancelled because ",
                       "No backup copy was replaced; the last backup is kept whole.",
                       "BackUp Successful",
                       "BackUp Complete"};
const Direction Restore{"restoreAction",
                        BackupFiles,
                        DataFiles,
                        "Not All of the Backup files exist, so restore cancelled",
                        "Restore Cancelled",
                        "File restore cancelled because one or more of the data files are in use.  "
                        "Close all Vesmarin modules, then try again.",
                        "File restore cancelled because ",
                        "No data file was replaced; all four are as they were.",
                        "Restore Successful",
                        "Restore Complete"};
const Direction Directions[] = {Backup, Restore};
// Which window's opening creates each data file.
const QMap<QString, QString> CreatedBy{{"Memos.dat", "Scribbet (the memos)"},
                                       {"Phone.dat", "the address records"},
                                       {"Book.dat", "the users book"},
                                       {"Log.dat", "the Phone Log"}};

class MainWindowBackupTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        main = std::make_unique<MainWindow>(platform, registry);
        main->load();
    }
    void TearDown() override
    {
        main.reset();
        WindowTest::TearDown();
    }

    void run(const Direction& direction) { triggerMenu(main.get(), direction.menu); }
    // Each file gets a content of its own, marked with `tag`.
    static QByteArray contentOf(const QString& name, const QByteArray& tag) { return tag + ' ' + name.toLatin1(); }
    void writeFiles(const QStringList& names, const QByteArray& tag)
    {
        for (const QString& name : names)
            writeFile(name, contentOf(name, tag));
    }
    void removeAll()
    {
        for (const QString& name : DataFiles + BackupFiles)
            QFile::remove(path(name));
    }

    ActivationTracker tracker;
    WindowRegistry registry{tracker};
    std::unique_ptr<MainWindow> main;
};

TEST_F(MainWindowBackupTest, ACommandCopiesNothingUnlessAllFourSourcesExist)
{
    for (const Direction& direction : Directions) {
        for (const QString& missing : direction.sources) {
            SCOPED_TRACE(std::string(direction.menu) + " without " + missing.toStdString());
            removeAll();
            writeFiles(direction.sources, "new");
            writeFiles(direction.destinations, "old");
            QFile::remove(path(missing));

            // The fixed message, then the missing file by name (a data file with the window that
            // creates it).
            const QString told = &direction == &Directions[0]
                ? missing + " is missing: opening " + CreatedBy.value(missing) + " creates it."
                : missing + " is missing.";
            prompter.expectMessage(direction.missingText + "\r\n" + told, direction.cancelledTitle);
            run(direction);
            for (const QString& name : direction.destinations)
                EXPECT_EQ(fileBytes(name), contentOf(name, "old")) << name.toStdString();
        }
    }
}

TEST_F(MainWindowBackupTest, BackupBeforeThePhoneLogWasOpenedSaysWhatToDo)
{
    writeFiles({"Memos.dat", "Phone.dat", "Book.dat"}, "new");
    prompter.expectMessage("One or more of the files do not exist, so backup cancelled\r\n"
                           "Log.dat is missing: opening the Phone Log creates it.",
                           "Backup Cancelled");
    run(Backup);
    for (const QString& name : BackupFiles)
        EXPECT_FALSE(QFileInfo::exists(path(name))) << name.toStdString();
}

TEST_F(MainWindowBackupTest, EachRunReplacesEveryCopyWhole)
{
    for (const Direction& direction : Directions) {
        SCOPED_TRACE(direction.menu);
        removeAll();
        // Longer than what replaces it: a copy that only overwrote would leave a tail behind.
        for (const QString& name : direction.destinations)
            writeFile(name, QByteArray(500, 'x'));

        for (const QByteArray tag : {"first", "second"}) {
            writeFiles(direction.sources, tag);
            prompter.expectMessage(direction.doneText, direction.doneTitle);
            run(direction);
            for (int i = 0; i < direction.destinations.size(); ++i)
                EXPECT_EQ(fileBytes(direction.destinations[i]), contentOf(direction.sources[i], tag))
                    << direction.destinations[i].toStdString() << " after the " << tag.constData() << " run";
        }
    }
}

// A window holding a file open makes the copy of that file fail: the command replaces none of
// the four files, whichever of them is held (memos, phone records, users, call log).
TEST_F(MainWindowBackupTest, AFileHeldOpenStopsTheCommandAndReplacesNothing)
{
    struct Case {
        Direction direction;
        const char* heldOpen;
    };
    const Case cases[] = {
        {Backup, "Phone.dat"}, // the dialer or the address window is open
        {Backup, "Memos.bak"}, // a destination held open counts as well
        {Restore, "Book.dat"}, // the users book is open
        {Restore, "Log.dat"},  // the phone log is open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.direction.menu) + " while " + c.heldOpen + " is open");
        const Direction& direction = c.direction;
        removeAll();
        writeFiles(direction.sources, "new");
        writeFiles(direction.destinations, "old");
        RecordFile window(c.heldOpen, RecordFile::lengthOf<LogRecord>());
        ASSERT_TRUE(window.open());

        prompter.expectMessage(direction.inUseText, direction.cancelledTitle);
        run(direction);
        for (const QString& name : direction.destinations)
            EXPECT_EQ(fileBytes(name), contentOf(name, "old")) << name.toStdString();

        // The user closes the module window and tries again.
        window.close();
        prompter.expectMessage(direction.doneText, direction.doneTitle);
        run(direction);
        for (int i = 0; i < direction.destinations.size(); ++i)
            EXPECT_EQ(fileBytes(direction.destinations[i]), contentOf(direction.sources[i], "new"));
    }
}

// The disk fills up half-way: the small files would fit, the users' copy does not. Nothing is
// replaced, no part file stays, and the message says so.
TEST_F(MainWindowBackupTest, ACommandThatRunsOutOfSpaceReplacesNothing)
{
    for (const Direction& direction : Directions) {
        SCOPED_TRACE(direction.menu);
        removeAll();
        writeFiles(direction.sources, "new");
        writeFiles(direction.destinations, "old");
        const QString bigSource = direction.sources[2]; // Book.dat or Book.bak
        writeFile(bigSource, QByteArray(6000 * RecordFile::lengthOf<UserRecord>(), 'b'));

        const QString bigDestination = direction.destinations[2];
        prompter.expectMessage(direction.failedLead + bigSource + " could not be copied to " + bigDestination + ".\r\n"
                                   + bigDestination + ".part: " + qt_error_string(EFBIG) + "\r\n"
                                   + direction.nothingReplaced,
                               direction.cancelledTitle);
        {
            const FileSizeLimit diskFull(300 * 1024);
            run(direction);
        }
        for (const QString& name : direction.destinations)
            EXPECT_EQ(fileBytes(name), contentOf(name, "old")) << name.toStdString();
        EXPECT_EQ(QDir(path(".")).entryList({"*.part"}, QDir::Files), QStringList());
    }
}

// A copy that fails for another reason than a window of the program holding the file is not
// reported as "in use": the message names the copy and the system's reason.
TEST_F(MainWindowBackupTest, AnyOtherCopyFailureNamesTheFileAndTheReason)
{
    for (const Direction& direction : Directions) {
        SCOPED_TRACE(direction.menu);
        removeAll();
        writeFiles(direction.sources, "new");
        writeFiles(direction.destinations, "old");
        // The last destination cannot be replaced: a folder stands in its place.
        const QString blocked = direction.destinations.last();
        QFile::remove(path(blocked));
        ASSERT_TRUE(QDir(path(".")).mkdir(blocked));

        prompter.expectMessage(direction.failedLead + direction.sources.last() + " could not be copied to " + blocked
                                   + ".\r\n" + blocked + ": " + qt_error_string(EISDIR) + "\r\n"
                                   + direction.nothingReplaced,
                               direction.cancelledTitle);
        run(direction);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(fileBytes(direction.destinations[i]), contentOf(direction.destinations[i], "old"));
        EXPECT_TRUE(QFileInfo(path(blocked)).isDir());
        ASSERT_TRUE(QDir(path(".")).rmdir(blocked));
    }
}

TEST_F(MainWindowBackupTest, RestoreAfterDeletingAUserBringsBackTheStateOfTheBackup)
{
    {
        RecordFile book("Book.dat", RecordFile::lengthOf<UserRecord>());
        RecordFile log("Log.dat", RecordFile::lengthOf<LogRecord>());
        RecordFile phones("Phone.dat", RecordFile::lengthOf<PhoneRecord>());
        RecordFile memos("Memos.dat", RecordFile::lengthOf<MemoRecord>());
        for (const char* name : {"Ann", "Bob", "Cy"})
            ASSERT_TRUE(book.appendRecord(UserRecord{name, "555-0100", "1 Elm St", "Springfield", "", ""}));
        ASSERT_TRUE(log.appendRecord(LogRecord{"Bob", "Cy", "555-0199", "12/15/96 9:04:33 AM"}));
        ASSERT_TRUE(phones.open());
        ASSERT_TRUE(memos.open());
    } // the windows are closed
    const QByteArray bookBefore = fileBytes("Book.dat");
    const QByteArray logBefore = fileBytes("Log.dat");
    prompter.expectMessage("BackUp Successful", "BackUp Complete");
    run(Backup);

    {
        // Bob is deleted in the users book and another call is logged.
        RecordFile book("Book.dat", RecordFile::lengthOf<UserRecord>());
        ASSERT_TRUE(book.open());
        const auto left = replaceByRewrite(book, "book.tem", [](int n, QByteArrayView) { return n != 2; });
        ASSERT_TRUE(left);
        ASSERT_EQ(left.value(), 2);
        RecordFile log("Log.dat", RecordFile::lengthOf<LogRecord>());
        ASSERT_TRUE(log.appendRecord(LogRecord{"Ann", "Cy", "555-0199", "12/16/96 10:00:00 AM"}));
    }
    ASSERT_NE(fileBytes("Book.dat"), bookBefore);

    prompter.expectMessage("Restore Successful", "Restore Complete");
    run(Restore);
    EXPECT_EQ(fileBytes("Book.dat"), bookBefore);
    EXPECT_EQ(fileBytes("Log.dat"), logBefore);
    RecordFile book("Book.dat", RecordFile::lengthOf<UserRecord>());
    const auto users = book.readAll<UserRecord>();
    ASSERT_TRUE(users);
    ASSERT_EQ(users.value().size(), 3u);
    EXPECT_EQ(users.value()[1].Name.trimmed(), "Bob");
}

} // namespace
} // namespace ves::test
