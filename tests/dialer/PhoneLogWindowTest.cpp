/*
 * Tests the phone-log window against Log.dat and Book.dat files that each test writes byte by byte
 * in its working directory. The helpers at the top build the fixed-width records by hand. The
 * fixture opens the window the same way the registry does. Each test then drives the window with
 * clicks, menu actions and scripted prompter answers, and compares the grid, the clipboard,
 * printer jobs and the log's bytes. Prompter expectations are queued before the action that raises
 * the message. The tests cover listing by caller, passwords, copy, delete (including a log that
 * fails or that another program changed), closing, help and printing.
 */
#include "dialer/PhoneLogWindow.h"

#include "ScreenReading.h"

#include "OtherProgram.h"
#include "Printing.h"
#include "WindowTest.h"
#include "shell/widgets/PhoneGrid.h"
#include "store/RecordFile.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <initializer_list>
#include <memory>

namespace ves::test {
namespace {

// A logged call as Log.dat holds it.
struct Call {
    QString from;
    QString to;
    QString number;
    QString date;
};

// A field at its stored width, built here by hand rather than through the store's encoder.
QString padded(const QString& value, int width)
{
    // Passing true to leftJustified pads with spaces and also cuts longer values to width, so
    // every field is exactly width characters; padded("Mary", 25) is "Mary" followed by 21 spaces.
    return value.leftJustified(width, u' ', true);
}

QByteArray stored(const Call& call)
{
    // One call becomes 25 + 25 + 25 + 30 = 105 Latin-1 bytes, in the order caller, callee, number,
    // date.
    return (padded(call.from, 25) + padded(call.to, 25) + padded(call.number, 25) + padded(call.date, 30)).toLatin1();
}

// Records are concatenated with no separator, so a file of n calls is 105 * n bytes.
QByteArray stored(std::initializer_list<Call> calls)
{
    QByteArray bytes;
    for (const Call& call : calls)
        bytes += stored(call);
    return bytes;
}

// Users seeded without a password are never asked for one in these tests.
struct User {
    QString name;
    QString password{};
};

QByteArray storedUsers(std::initializer_list<User> users)
{
    QByteArray bytes;
    for (const User& user : users)
        bytes += (padded(user.name, 25) + padded({}, 100) + padded(user.password, 10)).toLatin1();
    return bytes;
}

// The calls used by most tests: two under "All", three of Mary's among names that only
// resemble hers, one of Bob's. Calls 2 and 6 were logged in the same second.
const Call AllFirst{"All", "Dentist", "555-0101", "12/15/96 9:04:33 AM"};
const Call MaryFirst{"Mary", "Bob Smith", "(555) 123-4567", "12/15/96 9:10:02 AM"};
const Call MaryAnn{"Maryann", "Grocer", "555-0199", "12/15/96 9:12:40 AM"};
const Call SmallMary{"mary", "Aunt Jo", "555-0142", "12/15/96 9:20:00 AM"};
// An empty callee and a number with a space show that the fields are listed and printed as stored,
// not reformatted.
const Call MarySecond{"Mary", "", "555 0175", "12/16/96 2:03:11 PM"};
// Its date matches MaryFirst's to the second, which the delete tests depend on.
const Call AllSameSecond{"All", "Plumber", "555-0110", "12/15/96 9:10:02 AM"};
const Call BobCall{"Bob", "Garage", "555-0120", "12/17/96 10:00:00 AM"};
const Call MaryThird{"Mary", "Doctor", "555-0188", "12/18/96 8:30:00 AM"};

// A grid row as the window lists it: the index, then the fields as stored.
QStringList rowOf(int index, const Call& call)
{
    // The index is the row's position within the chosen caller's list, counting from 1, not its
    // position in the file. The cells keep their trailing padding.
    return {QString::number(index), padded(call.from, 25), padded(call.to, 25), padded(call.number, 25),
            padded(call.date, 30)};
}

const QString Heading = QStringLiteral("Phone Log/Vesmarin v1.5");
// "Call To" starts at column 30 and "Number" at column 55, matching the 30-wide date and 25-wide
// callee fields. PrintOnceListsTheChosenCallersCallsInOneJob asserts these positions.
const QString ColumnHeading = QStringLiteral("Date                          Call To                  Number\r\n\r\n");
const QString Closing = QStringLiteral("\r\n\r\nPrinted with Vesmarin v1.5");

// The lines of a printed log for `user`, beginning with `heading`.
QStringList printedLog(const QString& heading, const QString& user, std::initializer_list<Call> calls)
{
    // A printed log has the heading, the title line for the user, the column heading, one line per
    // call and the closing.
    QStringList lines{heading, "\r\n\r\n\r\n\t\t\tPhone Log for " + user + "\r\n", ColumnHeading};
    for (const Call& call : calls)
        lines << padded(call.date, 30) + padded(call.to, 25) + padded(call.number, 25);
    lines << Closing;
    return lines;
}

const QString SureQuestion = QStringLiteral("Are you sure you want to Delete the selected record?");
const QString InvalidSetting = QStringLiteral("Invalid setting, try again");
const QString CopiesQuestion = QStringLiteral("How Many copies do you want to print");

class PhoneLogTest : public WindowTest {
protected:
    // The window is destroyed before the base class tears down, so the window and its files are
    // gone before the fixture's own teardown runs.
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    void seedLog(std::initializer_list<Call> calls) { writeFile(QStringLiteral("Log.dat"), stored(calls)); }
    void seedUsers(std::initializer_list<User> users) { writeFile(QStringLiteral("Book.dat"), storedUsers(users)); }
    QByteArray logBytes() const { return fileBytes(QStringLiteral("Log.dat")); }

    // Creates, loads and shows the window, and runs its activation step as the registry would.
    void openWindow()
    {
        window = std::make_unique<PhoneLogWindow>(platform);
        window->resize(900, 500);
        // The window is loaded before it is shown and activated after. An unreadable log is
        // therefore reported during opening, as UnreadableLogIsReportedAndTheWindowGoesOnEmpty
        // expects.
        window->loadForShowing();
        window->show();
        window->activationStep();
    }

    // Picks the user of that trimmed name from the user box's list.
    void pick(const QString& user)
    {
        auto* box = child<QComboBox>(w(), QStringLiteral("userBox"));
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).trimmed() == user) {
                // The box receives the item's padded text, so after a pick, user() returns a name
                // padded to 25 for book users but plain "All".
                box->setEditText(box->itemText(i)); // what a pick from the list puts into the box
                return;
            }
        }
        // The failure is not fatal: the test goes on with the box unchanged.
        ADD_FAILURE() << "The user box does not list " << user.toStdString();
    }

    // Clicks a cell of the grid's row (the blank row is gridRows() + 1).
    void clickRow(int row)
    {
        PhoneGrid* g = grid();
        // Grid rows count from 1, with row 0 being the header, so the model row is one less.
        // Column 1 is the caller cell.
        const QRect cell = g->visualRect(g->model()->index(row - 1, 1));
        // An ASSERT inside a void helper only returns from the helper. The calling test still goes
        // on.
        ASSERT_TRUE(cell.isValid());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
    }

    // Every data row of the grid, cell by cell.
    std::vector<QStringList> listedRows()
    {
        std::vector<QStringList> rows;
        // gridRows() counts data rows only, so the trailing blank row is left out.
        for (int row = 1; row <= grid()->gridRows(); ++row)
            rows.push_back(grid()->rowCells(row));
        return rows;
    }

    // "selected row, selection start..end, current row": where the choice stands.
    QString choice()
    {
        PhoneGrid* g = grid();
        const bool anything = g->selectionModel()->hasSelection();
        // For example, "2, 2..2, 2" means row 2 is selected and current, and "0, none, 1" means
        // nothing is selected while the current row sits on the blank row.
        return QStringLiteral("%1, %2, %3")
            .arg(g->selectedRow())
            .arg(anything ? QStringLiteral("%1..%2").arg(g->selectionStartRow()).arg(g->selectionEndRow())
                          : QStringLiteral("none"))
            .arg(g->currentRow());
    }

    PhoneGrid* grid() { return child<PhoneGrid>(w(), QStringLiteral("callGrid")); }
    QString user() { return textOf(w(), "userBox"); }
    QWidget* w() { return window.get(); }

    std::unique_ptr<PhoneLogWindow> window;
};

// ---------------------------------------------------------------------------------------------
// The window

TEST_F(PhoneLogTest, ShowsItsControlsMenusAndGrid)
{
    seedUsers({{"Mary"}, {"Bob"}});
    openWindow();

    EXPECT_EQ(w()->objectName(), "PhoneLogWindow");
    EXPECT_EQ(w()->windowTitle(), "Phone Log");
    EXPECT_EQ(textOf(w(), "logCommandsCaption"), "Delete    Print");
    EXPECT_EQ(textOf(w(), "windowCommandsCaption"), "  Help      Exit");
    auto* userLabel = child<QLabel>(w(), "userCaption");
    ASSERT_TRUE(userLabel);
    EXPECT_EQ(userLabel->text(), "User Log:");
    EXPECT_EQ(userLabel->buddy(), child<QComboBox>(w(), "userBox"));
    EXPECT_EQ(userLabel->font().pointSizeF(), 9.75);

    const std::pair<const char*, const char*> pictures[] = {
        {"deleteButton", "Delete"}, {"printButton", "Print"}, {"helpButton", "Help"}, {"exitButton", "Exit"}};
    for (const auto& [name, word] : pictures) {
        auto* picture = child<QToolButton>(w(), name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->accessibleName(), word);
        EXPECT_FALSE(picture->icon().isNull()) << name;
    }
    EXPECT_FALSE(child<QToolButton>(w(), "printButton")->autoRaise()); // the bordered one

    // Menus in order, separators included, as (name, caption) pairs.
    const auto itemsOf = [](const QList<QAction*>& actions) {
        QStringList items;
        for (const QAction* action : actions)
            items << action->objectName() + u'=' + action->text();
        return items;
    };
    auto* bar = child<QMenuBar>(w(), "menubar");
    ASSERT_TRUE(bar);
    // Top-level menus have no object name, so they appear as "=&File". Delete is an action
    // directly on the bar.
    EXPECT_EQ(itemsOf(bar->actions()), QStringList({"=&File", "=&Edit", "deleteAction=&Delete", "=&Help"}));
    EXPECT_EQ(itemsOf(child<QMenu>(w(), "fileMenu")->actions()),
              QStringList({"printLogAction=&Print Phone Log for this User", "exportCallsAction=&Export Calls...",
                           "exitSeparator=", "exitAction=E&xit"}));
    EXPECT_EQ(itemsOf(child<QMenu>(w(), "editMenu")->actions()), QStringList({"copyAction=&Copy"}));
    EXPECT_EQ(itemsOf(child<QMenu>(w(), "helpMenu")->actions()),
              QStringList({"aboutAction=&About", "helpSeparator=", "helpAction=&Help", "basicHelpAction=&Basic Help"}));
    EXPECT_EQ(child<QAction>(w(), "helpAction")->shortcut(), QKeySequence(Qt::Key_F1));

    EXPECT_EQ(grid()->rowCells(0), QStringList({"Index", "Call From (User)", "Call To", "Phone Number", "Date"}));
    auto* box = child<QComboBox>(w(), "userBox");
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    // "All" comes first and unpadded. The book's names follow in file order, padded to their
    // stored 25 characters.
    EXPECT_EQ(listed, QStringList({"All", padded("Mary", 25), padded("Bob", 25)}));
    EXPECT_EQ(user(), "All");
}

TEST_F(PhoneLogTest, ScreenReadersNameEveryControlAndTabFollowsTheScreen)
{
    // This call has the widest number and date, and the column width checks below measure against
    // it.
    const Call longest{"All", "Bob Smith", "(555) 123-4567", "12/16/26 9:03:11 AM"};
    seedLog({AllFirst, longest});
    openWindow();
    QStringList names;
    for (QWidget* control : tabSequence(w()))
        names << control->objectName();
    EXPECT_EQ(unnamedTabStops(w()), QStringList());
    EXPECT_EQ(names, (QStringList{"deleteButton", "printButton", "userBox", "helpButton", "exitButton", "callGrid"}));
    EXPECT_EQ(screenOrderFault(w()), QString());
    EXPECT_EQ(labelledBy(child<QComboBox>(w(), "userBox")), QStringList{"User Log:"});

    // The grid's columns show their values whole: the window opens as wide as they are.
    EXPECT_LE(w()->minimumSizeHint().width(), 1000);
    EXPECT_LE(w()->minimumSizeHint().height(), 700);
    const QFontMetrics metrics(grid()->font());
    EXPECT_GT(grid()->columnWidth(3), metrics.horizontalAdvance(QStringLiteral("(555) 123-4567")));
    EXPECT_GT(grid()->columnWidth(4), metrics.horizontalAdvance(QStringLiteral("12/16/26 9:03:11 AM")));
    QHeaderView* header = grid()->horizontalHeader();
    // The right edge of the last column lies inside the viewport, so every column shows without
    // scrolling sideways.
    EXPECT_LE(header->sectionViewportPosition(4) + header->sectionSize(4), grid()->viewport()->width());
}

TEST_F(PhoneLogTest, ListsOnlyTheCallsOfExactlyThatCallerOldestFirstWithTheNewestChosen)
{
    seedUsers({{"Mary"}, {"Bob"}, {"Ann"}});
    seedLog({AllFirst, MaryFirst, MaryAnn, SmallMary, MarySecond, AllSameSecond, BobCall});
    openWindow();

    struct Case {
        const char* user;
        std::vector<QStringList> rows;
        const char* choice;
    };
    // The cases run in order on one window, each pick replacing the list. After a load, the newest
    // (last) call is chosen.
    const Case cases[] = {
        // "All" lists the calls made under "All" only, not everybody's.
        {"All", {rowOf(1, AllFirst), rowOf(2, AllSameSecond)}, "2, 2..2, 2"},
        // Neither "Maryann" nor "mary" is Mary.
        {"Mary", {rowOf(1, MaryFirst), rowOf(2, MarySecond)}, "2, 2..2, 2"},
        {"Bob", {rowOf(1, BobCall)}, "1, 1..1, 1"},
        // No calls: the header and the blank row, nothing chosen.
        {"Ann", {}, "0, none, 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        pick(c.user);
        EXPECT_EQ(listedRows(), c.rows);
        EXPECT_EQ(choice(), c.choice);
        // Column 0 of the row after the last call is empty, whether or not there are calls.
        EXPECT_EQ(grid()->cellText(grid()->gridRows() + 1, 0), ""); // the trailing blank row
    }
}

TEST_F(PhoneLogTest, EmptyOrPartlyWrittenLogListsItsWholeRecordsOnly)
{
    seedUsers({{"Mary"}});
    openWindow(); // no Log.dat yet: it is created empty
    EXPECT_EQ(logBytes(), QByteArray());
    pick("Mary");
    EXPECT_EQ(grid()->gridRows(), 0);

    window.reset();
    // The 16 trailing bytes are shorter than a 105-byte record and are not listed.
    writeFile(QStringLiteral("Log.dat"), stored({MaryFirst, MarySecond}) + QByteArray("Mary  half a rec"));
    openWindow();
    pick("Mary");
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, MaryFirst), rowOf(2, MarySecond)}));
}

TEST_F(PhoneLogTest, UserWithAPasswordIsAskedForIt)
{
    seedUsers({{"Mary", "Secret"}});
    seedLog({AllFirst, MaryFirst});
    openWindow();

    // The answer matches despite its surrounding spaces, but case counts, as the wrong-case answer
    // below shows.
    prompter.expectHiddenInput("Input Password for 'Mary'", {}, " Secret ");
    pick("Mary");
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, MaryFirst)}));

    prompter.expectHiddenInput("Input Password for 'Mary'", {}, "secret");
    prompter.expectMessage("Invalid Password");
    // Picking "All" first makes the next pick of Mary a real change that asks again.
    pick("All");
    pick("Mary");
    // A rejected password puts the box back on "All", and the grid shows the calls under "All".
    EXPECT_EQ(user(), "All");
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, AllFirst)}));
}

TEST_F(PhoneLogTest, ActivationGoesBackToAllAndShowsCallsLoggedMeanwhile)
{
    seedUsers({{"Mary"}});
    seedLog({MaryFirst});
    openWindow();
    pick("Mary");

    // The log is replaced while the window is open. The next activation rereads it and goes back
    // to "All".
    writeFile(QStringLiteral("Log.dat"), stored({MaryFirst, AllFirst, MarySecond}));
    window->activationStep();
    EXPECT_EQ(user(), "All");
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, AllFirst)}));
    pick("Mary");
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, MaryFirst), rowOf(2, MarySecond)}));
}

TEST_F(PhoneLogTest, ClickingARowChoosesItAndTheBlankRowFallsBackToTheLastCall)
{
    // "All" has three calls here. BobCall is in the log but not in the list.
    seedLog({AllFirst, AllSameSecond, BobCall, {"All", "Vet", "555-0130", "12/19/96 1:00:00 PM"}});
    openWindow();

    clickRow(1);
    EXPECT_EQ(choice(), "1, 1..1, 1");
    clickRow(4); // the blank row, behind the three calls of "All"
    // The selection falls back to the last call, row 3, while the current row stays on the blank
    // row, 4.
    EXPECT_EQ(choice(), "3, 3..3, 4");
}

// ---------------------------------------------------------------------------------------------
// Copy

TEST_F(PhoneLogTest, CopyPutsTheCurrentRowsCellsJoinedWithoutSeparators)
{
    seedLog({MaryFirst, MarySecond, MaryThird});
    seedUsers({{"Mary"}});
    openWindow();
    pick("Mary");

    clickRow(2);
    triggerMenu(w(), "copyAction");
    EXPECT_EQ(clipboard.text(),
              "2" + padded("Mary", 25) + padded("", 25) + padded("555 0175", 25) + padded("12/16/96 2:03:11 PM", 30));

    // On the blank row the highlight moves up, and the clipboard is emptied.
    clickRow(4);
    const int clearsBefore = clipboard.clears;
    triggerMenu(w(), "copyAction");
    EXPECT_EQ(clipboard.clears, clearsBefore + 1);
    EXPECT_EQ(clipboard.text(), "");
    EXPECT_EQ(grid()->selectionStartRow(), 2);
    EXPECT_EQ(grid()->selectedRow(), 3);
}

// ---------------------------------------------------------------------------------------------
// Delete

TEST_F(PhoneLogTest, DeleteDropsEveryCallOfThatDateAndTimeWhoeverMadeIt)
{
    seedUsers({{"Mary"}});
    seedLog({AllFirst, MaryFirst, BobCall, AllSameSecond, MarySecond});
    openWindow();
    pick("Mary");
    clickRow(1); // MaryFirst, logged in the same second as AllSameSecond

    prompter.expectMessage(SureQuestion, "Delete?", Buttons::OkCancel, Icon::None, Answer::Ok);
    click(w(), "deleteButton");

    // Deleting MaryFirst also drops AllSameSecond, the call under "All" with the same date and
    // time, while Bob's and Mary's other calls stay.
    EXPECT_EQ(logBytes(), stored({AllFirst, BobCall, MarySecond}));
    // The rewrite goes through Log.new, which must not be left behind.
    EXPECT_FALSE(QDir::current().exists(QStringLiteral("Log.new")));
    // The box keeps Mary's padded name, and the list is reread with the newest remaining call
    // chosen.
    EXPECT_EQ(user(), padded("Mary", 25));
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, MarySecond)}));
    EXPECT_EQ(choice(), "1, 1..1, 1");
}

TEST_F(PhoneLogTest, DeletingTheOnlyCallEmptiesTheLogAndThenThereIsNothingToDelete)
{
    seedLog({AllFirst});
    openWindow();

    prompter.expectMessage(SureQuestion, "Delete?", Buttons::OkCancel, Icon::None, Answer::Ok);
    // No row is clicked: the only call is already chosen after loading.
    triggerMenu(w(), "deleteAction");
    EXPECT_EQ(logBytes(), QByteArray());
    EXPECT_EQ(grid()->gridRows(), 0);

    // On an empty log, a delete reports this at once without asking to confirm.
    prompter.expectMessage("No records yet", "No records!");
    triggerMenu(w(), "deleteAction");
}

TEST_F(PhoneLogTest, DeleteThatFindsNothingToDeleteChangesNothing)
{
    struct Case {
        const char* what;
        const char* user;
        int clickedRow; // 0: none
        Answer confirmation;
    };
    // Each case confirms or cancels a delete that has nothing to act on. In every case the log's
    // bytes stay as seeded.
    const Case cases[] = {
        {"cancelled", "All", 0, Answer::Cancel},
        {"user without calls", "Bob", 0, Answer::Ok},
        {"blank row of a one-call list", "Mary", 2, Answer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        seedUsers({{"Mary"}, {"Bob"}});
        seedLog({AllFirst, MaryFirst});
        // Each case reseeds the files and opens a fresh window, which the loop's final reset
        // destroys.
        openWindow();
        pick(c.user);
        if (c.clickedRow)
            clickRow(c.clickedRow);

        prompter.expectMessage(SureQuestion, "Delete?", Buttons::OkCancel, Icon::None, c.confirmation);
        if (c.confirmation == Answer::Ok)
            prompter.expectMessage("No record selected", "No record!");
        click(w(), "deleteButton");
        // The check that all expected messages were raised runs before the bytes are compared.
        prompter.verifyDone();
        EXPECT_EQ(logBytes(), stored({AllFirst, MaryFirst}));
        window.reset();
    }
}

TEST_F(PhoneLogTest, DeleteThatCannotReplaceTheLogSaysSoAndKeepsEveryCall)
{
    seedLog({AllFirst, AllSameSecond});
    openWindow();
    // A non-empty directory named Log.new blocks the replacement file, so the rewrite fails after
    // the confirmation.
    ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("Log.new/in the way")));

    prompter.expectMessage(SureQuestion, "Delete?", Buttons::OkCancel, Icon::None, Answer::Ok);
    prompter.expectMessage("The call was not deleted; Log.dat keeps all its records.\r\nLog.new: Is a directory");
    click(w(), "deleteButton");

    EXPECT_EQ(logBytes(), stored({AllFirst, AllSameSecond}));
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, AllFirst), rowOf(2, AllSameSecond)}));
}

TEST_F(PhoneLogTest, UnreadableLogIsReportedAndTheWindowGoesOnEmpty)
{
    // A directory named Log.dat cannot be read as a file.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Log.dat")));
    const QString failure = QStringLiteral("The phone log could not be read.\r\nLog.dat: Is a directory");
    prompter.expectMessage(failure); // once for the opening: its load and its activation
    openWindow();
    EXPECT_EQ(grid()->gridRows(), 0);

    // A delete on the window left empty still tries to rewrite the log and reports the failure in
    // the delete's own words.
    prompter.expectMessage("The call was not deleted; Log.dat keeps all its records.\r\n"
                           "Log.dat: Is a directory");
    click(w(), "deleteButton");
}

// ---------------------------------------------------------------------------------------------
// Exit, help

TEST_F(PhoneLogTest, ExitAndClosingCloseEveryRecordFileOfTheProgram)
{
    // The toolbar picture, the File menu and a plain close are three ways to close the window.
    // Each must close every record file.
    const std::function<void()> ways[] = {
        [this] { click(w(), "exitButton"); },
        [this] { triggerMenu(w(), "exitAction"); },
        [this] { w()->close(); },
    };
    for (const auto& closeWindow : ways) {
        seedLog({AllFirst});
        openWindow();
        // A record file opened outside the window must also be closed when the window closes.
        RecordFile otherWindowsFile(QStringLiteral("Phone.dat"), RecordTraits<PhoneRecord>::Length);
        ASSERT_TRUE(otherWindowsFile.open());
        // While the window holds Log.dat open, copying it is expected to fail.
        ASSERT_FALSE(copyFile(QStringLiteral("Log.dat"), QStringLiteral("Log.bak"))); // held open

        closeWindow();
        EXPECT_FALSE(w()->isVisible());
        EXPECT_FALSE(otherWindowsFile.isOpen());
        // After closing, both the log and the user book can be copied, showing the window released
        // them.
        EXPECT_TRUE(copyFile(QStringLiteral("Log.dat"), QStringLiteral("Log.bak")));
        EXPECT_TRUE(copyFile(QStringLiteral("Book.dat"), QStringLiteral("Book.bak")));
        window.reset();
    }
}

TEST_F(PhoneLogTest, BasicHelpAboutAndF1)
{
    openWindow();
    const QString help =
        QStringLiteral("The big grid here lists all logged phone calls for the User displayed in the 'User Log:' box.  "
                       "The current record is darkened.\r\n\r\n"
                       "To change 'User' select the desired one from the drop down list box.\r\n"
                       "Delete: Deletes the currently selected (darkened in the grid) log record.\r\n"
                       "Print: Prints the log file for the selected user.\r\n"
                       "File Menu: Allows user to print one or all log records.\r\n\r\n"
                       "User Log: This allows a choice of users and their respective phone log files.");
    prompter.expectMessage(help, "Phone Log Help", Buttons::Ok, Icon::Information);
    click(w(), "helpButton");
    // The Basic Help menu item shows the same message as the help picture.
    prompter.expectMessage(help, "Phone Log Help", Buttons::Ok, Icon::Information);
    triggerMenu(w(), "basicHelpAction");

    prompter.expectMessage("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database.",
                           "About the Vesmarin Program", Buttons::Ok, Icon::Information);
    triggerMenu(w(), "aboutAction");

    // F1's action opens the help viewer instead of a message box.
    triggerMenu(w(), "helpAction");
    EXPECT_EQ(helpViewer.shown, 1);
}

// ---------------------------------------------------------------------------------------------
// Printing

TEST_F(PhoneLogTest, PrintOnceListsTheChosenCallersCallsInOneJob)
{
    // Where the column heading's words stand: over CallDate (30) and CallTo (25).
    ASSERT_EQ(ColumnHeading.indexOf("Call To"), 30);
    ASSERT_EQ(ColumnHeading.indexOf("Number"), 55);

    seedUsers({{"Mary"}, {"Ann"}});
    seedLog({AllFirst, MaryFirst, MaryAnn, BobCall, MarySecond, AllSameSecond});
    openWindow();

    struct Case {
        const char* user;
        QStringList lines;
    };
    // A user without calls still prints the heading, title, column heading and closing.
    const Case cases[] = {
        {"Mary", printedLog(Heading, "Mary", {MaryFirst, MarySecond})},
        {"All", printedLog(Heading, "All", {AllFirst, AllSameSecond})},
        {"Ann", printedLog(Heading, "Ann", {})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.user);
        // Jobs are cleared per case so that each print is checked as exactly one job.
        printer.jobs.clear();
        pick(c.user);
        const QString chosenBefore = choice();
        triggerMenu(w(), "printLogAction");
        ASSERT_EQ(printer.jobs.size(), 1u);
        EXPECT_EQ(printer.jobs[0], c.lines);
        // The job must be finished, with no pending printer lines left behind.
        EXPECT_TRUE(printer.pending.isEmpty());
        EXPECT_EQ(choice(), chosenBefore);
    }
    // Printing never changes the log.
    EXPECT_EQ(logBytes(), stored({AllFirst, MaryFirst, MaryAnn, BobCall, MarySecond, AllSameSecond}));
}

TEST_F(PhoneLogTest, PrintWithCopiesPrintsEachCopyAsAJobOfItsOwn)
{
    seedUsers({{"Mary"}});
    seedLog({AllFirst, MaryFirst, MarySecond});
    openWindow();
    pick("Mary");
    // Copies printed from the Print picture start with two extra blank lines before the heading,
    // unlike the menu print.
    const QStringList copy = printedLog("\r\n\r\n" + Heading, "Mary", {MaryFirst, MarySecond});

    struct Case {
        const char* answer;
        std::size_t jobs;
        bool invalid;
    };
    const Case cases[] = {
        {"3", 3, false},   {"2.5", 2, false},  {"3.5", 4, false}, // halves go to the even neighbour
        {" 1 ", 1, false}, {"0", 0, false},    {"-2", 0, false},
        {"", 0, false}, // empty or cancelled: nothing, and nothing said
        {"abc", 0, true},  {"40000", 0, true}, {"1e9", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        printer.jobs.clear();
        // The copies question offers "1" as its default answer.
        prompter.expectInput(CopiesQuestion, "Print", "1", c.answer);
        if (c.invalid)
            prompter.expectMessage(InvalidSetting);
        click(w(), "printButton");
        prompter.verifyDone();
        ASSERT_EQ(printer.jobs.size(), c.jobs);
        for (const QStringList& job : printer.jobs)
            EXPECT_EQ(job, copy);
    }
}

TEST_F(PhoneLogTest, FailingPrinterIsReportedAndTheWindowGoesOn)
{
    seedLog({AllFirst});
    openWindow();
    // The printer now fails every job until it is reset.
    printer.failing = true;

    prompter.expectMessage("The phone log was not printed.\r\nNo printer is installed.");
    triggerMenu(w(), "printLogAction");
    prompter.expectInput(CopiesQuestion, "Print", "1", "3");
    prompter.expectMessage(InvalidSetting); // once: the command stops at the first failure
    click(w(), "printButton");
    prompter.verifyDone();
    EXPECT_TRUE(printer.jobs.empty());

    // The window still lists its calls after the failures, and printing works again.
    printer.failing = false;
    prompter.expectInput(CopiesQuestion, "Print", "1", "1");
    click(w(), "printButton");
    EXPECT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(listedRows(), std::vector<QStringList>({rowOf(1, AllFirst)}));
}

// ---------------------------------------------------------------------------------------------
// Another program changes Log.dat under the window

// The call the user chose is deleted only while its record still holds it: a log another program
// reordered or changed in place (same file, same size) loses nothing, not even a call of the
// same date and time.
TEST_F(PhoneLogTest, ADeleteAfterAnotherProgramChangedTheLogListsItAgainAndKeepsTheirCalls)
{
    const Call allLater{"All", "Vet", "555-0130", "12/19/96 1:00:00 PM"};
    // Same date and time as AllSameSecond, but a different callee and number.
    const Call otherAtSecond{"All", "Locksmith", "555-0140", AllSameSecond.date};
    struct Case {
        OtherProgramChange change;
        QByteArray theirs;
        QByteArray before;               // the log once the other program is done
        // When the other program replaced the file, the window notices before asking. Otherwise it
        // notices only when writing.
        bool askedFirst;                 // the change is found when the log is rewritten, after the question
        std::vector<QStringList> listed; // once the log was read again
        QByteArray left;                 // once the first listed call is deleted
    };
    // The first delete targets AllSameSecond, the newest call chosen after loading. The second
    // targets row 1 of the reread list.
    const Case cases[] = {
        {Appended,
         stored({allLater}),
         stored({AllFirst, AllSameSecond, allLater}),
         true,
         {rowOf(1, AllFirst), rowOf(2, AllSameSecond), rowOf(3, allLater)},
         stored({AllSameSecond, allLater})},
        {Replaced,
         stored({AllFirst, allLater}),
         stored({AllFirst, allLater}),
         false,
         {rowOf(1, AllFirst), rowOf(2, allLater)},
         stored({allLater})},
        {RewrittenInPlace,
         stored({AllSameSecond, AllFirst}),
         stored({AllSameSecond, AllFirst}),
         true,
         {rowOf(1, AllSameSecond), rowOf(2, AllFirst)},
         stored({AllFirst})},
        {{"another call of the same moment in its place", rewriteInPlaceElsewhere},
         stored({AllFirst, otherAtSecond}),
         stored({AllFirst, otherAtSecond}),
         true,
         {rowOf(1, AllFirst), rowOf(2, otherAtSecond)},
         stored({otherAtSecond})},
    };
    const QString refused = refusedElsewhere(QStringLiteral("The call was not deleted; Log.dat keeps all its records."),
                                             QStringLiteral("Log.dat"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        seedLog({AllFirst, AllSameSecond});
        openWindow();
        // The change happens after the window has read the log and before it deletes anything.
        c.change.apply(path(QStringLiteral("Log.dat")), c.theirs);
        if (c.askedFirst)
            prompter.expectMessage(SureQuestion, "Delete?", Buttons::OkCancel, Icon::None, Answer::Ok);
        prompter.expectMessage(refused);
        // The refused delete leaves the other program's log untouched.
        click(w(), "deleteButton");
        EXPECT_EQ(logBytes(), c.before);
        // After a refusal the window lists the log again as the other program left it.
        EXPECT_EQ(listedRows(), c.listed);

        // On the reread list, a delete of a call that is still in its record goes through.
        clickRow(1);
        prompter.expectMessage(SureQuestion, "Delete?", Buttons::OkCancel, Icon::None, Answer::Ok);
        click(w(), "deleteButton");
        EXPECT_EQ(logBytes(), c.left);
        prompter.verifyDone();
        window.reset();
    }
}

} // namespace
} // namespace ves::test
