// The users book window: its controls, modes, make/save/view, update, undo, the phone entry,
// copy, help, exit, and how it meets a closed or unwritable Book.dat.
#include "FileSizeLimit.h"
#include "UsersBookTest.h"

#include "store/RecordFile.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

#include <cerrno>

namespace ves::test {

// Checks that the window exposes its controls under fixed object names, because the other tests
// here find every control by those names.
TEST_F(UsersBookTest, WindowHasItsNamedControlsCaptionsAndMenus)
{
    openBook();
    EXPECT_EQ(w()->objectName(), QStringLiteral("UsersBook"));
    EXPECT_EQ(w()->windowTitle(), QStringLiteral("Users Information Book"));
    EXPECT_EQ(textOf(w(), "pictureCaption"),
              QStringLiteral("Update  Delete    Sort       Find      Undo  Password          Help    Exit"));

    const std::pair<const char*, const char*> pictures[] = {
        {"updateButton", "Update"}, {"deleteButton", "Delete"},     {"sortButton", "Sort"}, {"findButton", "Find"},
        {"undoButton", "Undo"},     {"passwordButton", "Password"}, {"helpButton", "Help"}, {"exitButton", "Exit"},
    };
    // Each of the eight picture buttons needs an accessible name equal to its caption word, an
    // icon and a tooltip, since the button shows only a picture.
    for (const auto& [name, word] : pictures) {
        auto* picture = child<QToolButton>(w(), name);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->accessibleName(), QString::fromLatin1(word)) << name;
        EXPECT_FALSE(picture->icon().isNull()) << name;
        EXPECT_FALSE(picture->toolTip().isEmpty()) << name;
    }

    const std::pair<const char*, const char*> labels[] = {
        {"nameCaption", "nameEdit"},       {"addressCaption", "addressEdit"}, {"cityCaption", "cityEdit"},
        {"countryCaption", "countryEdit"}, {"phoneCaption", "phoneLabel"},
    };
    // Each caption label's buddy is the field it describes, so a keyboard mnemonic or screen
    // reader on the caption reaches that field, including the clickable phone label.
    for (const auto& [label, buddy] : labels)
        EXPECT_EQ(child<QLabel>(w(), label)->buddy(), child<QWidget>(w(), buddy)) << label;

    const std::pair<const char*, const char*> items[] = {
        {"printUsersAction", "Print Users' Records"},
        {"exitAction", "E&xit"},
        {"copyAddressAction", "&Copy Address"},
        {"findAction", "F&ind"},
        {"addAction", "&Add"},
        {"deleteAction", "&Delete"},
        {"sortAction", "&Sort"},
        {"undoAction", "&Undo Present Record Changes"},
        {"passwordAction", "Set &Password"},
        {"aboutAction", "&About"},
        {"helpAction", "&Help"},
        {"basicHelpAction", "&Basic Help"},
    };
    for (const auto& [name, caption] : items)
        EXPECT_EQ(child<QAction>(w(), name)->text(), QString::fromLatin1(caption)) << name;
    EXPECT_EQ(child<QAction>(w(), "helpAction")->shortcut(), QKeySequence(Qt::Key_F1));

    // Load leaves it idle.
    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|View User Records"));
    EXPECT_EQ(phoneLabel(), IdleText);
    EXPECT_EQ(status(), QStringLiteral("Add User Mode"));
    // While idle the bar's range is 1 to 1, so it cannot move to any user.
    EXPECT_EQ(scrollBar()->minimum(), 1);
    EXPECT_EQ(scrollBar()->maximum(), 1);
}

// With no Book.dat in the fresh working folder, loading creates an empty one. Viewing then shows a
// bar maximum of 0, and Delete has nothing to remove.
TEST_F(UsersBookTest, FirstStartCreatesAnEmptyBookAndRefusesWhatNeedsAUser)
{
    openBook();
    ASSERT_TRUE(QFile::exists(path("Book.dat")));

    click(w(), "viewOrStopButton");
    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|Stop View"));
    EXPECT_EQ(phoneLabel(), QStringLiteral("No Users"));
    EXPECT_EQ(status(), QStringLiteral("No Users!"));
    EXPECT_EQ(scrollBar()->maximum(), 0);

    click(w(), "sortButton"); // sort: silent
    click(w(), "findButton"); // find: asks nothing
    prompter.expectMessage("No records yet, so no Delete!", "No Records");
    click(w(), "deleteButton");
    // The refused Delete and the silent Sort and Find all leave the file empty.
    EXPECT_TRUE(bookBytes().isEmpty());
}

TEST_F(UsersBookTest, SavedUserIsAppendedAndTheWindowGoesIdle)
{
    seed({{.name = "Ann"}});
    openBook();
    // Make switches the left button to Finished/Save and clears the boxes for typing.
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), QStringLiteral("Finished/Save|View User Records"));
    EXPECT_EQ(phoneLabel(), NoNumberText);
    EXPECT_EQ(status(), QStringLiteral("Adding New Record!"));

    typeInto(w(), "nameEdit", "  Bob Stone ");
    typeInto(w(), "addressEdit", "12 Elm Street");
    typeInto(w(), "cityEdit", "Springfield IL 62701");
    typeInto(w(), "countryEdit", "A name much longer than twenty");
    expectNumberEntry("(555) 010-4477");
    click(w(), "phoneLabel");
    EXPECT_EQ(phoneLabel(), QStringLiteral("(555) 010-4477"));
    click(w(), "makeOrSaveButton");

    // The name is stored trimmed. The expected country has 21 characters, but stored() cuts each
    // field to its width, so the file holds only the first 20: "A name much longer t".
    EXPECT_EQ(bookBytes(),
              stored({{.name = "Ann"},
                      {.name = "Bob Stone",
                       .phone = "(555) 010-4477",
                       .address = "12 Elm Street",
                       .city = "Springfield IL 62701",
                       .country = "A name much longer th"}}));
    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|View User Records"));
    EXPECT_EQ(shownName(), QString());
    EXPECT_EQ(phoneLabel(), IdleText);
    EXPECT_EQ(status(), QStringLiteral("Add User Mode"));

    // Saving ends viewing, so the next View starts again at user 1 of the new count of 2.
    click(w(), "viewOrStopButton"); // viewing starts again at user 1
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
    EXPECT_EQ(status(), QStringLiteral("User No.  1 0f  2"));
}

// A name made only of blanks counts as no name, and a city alone does not make a record. After the
// refusal the window is idle again, so Make must be clicked again before the second try.
TEST_F(UsersBookTest, SavingWithoutNameAndAddressWritesNothingButANameAloneIsEnough)
{
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "cityEdit", "Springfield");
    typeInto(w(), "nameEdit", "   ");
    prompter.expectMessage("Insufficient information in the present record, it will not be saved");
    click(w(), "makeOrSaveButton");
    EXPECT_TRUE(bookBytes().isEmpty());
    EXPECT_EQ(status(), QStringLiteral("Add User Mode"));

    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Ann");
    expectNumberEntry("555");
    // No phone label click comes before this save, so the save itself asks for the number once,
    // using the queued answer "555".
    triggerMenu(w(), "addAction"); // the menu item saves as makeOrSaveButton does
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .phone = "555"}}));
}

// Three answers are queued for one save, because the save keeps asking for a number until it gets
// a valid one. The empty answer brings "No Number!" and "555.0104" is rejected. " 555-0104" is
// accepted and stored with its leading blank.
TEST_F(UsersBookTest, SaveWaitsUntilAValidNumberIsGiven)
{
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "addressEdit", "12 Elm Street");
    expectNumberEntry("");
    prompter.expectMessage("No Number!");
    expectNumberEntry("555.0104");
    prompter.expectMessage("Not a valid phone number, try again!");
    expectNumberEntry(" 555-0104");
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(bookBytes(), stored({{.phone = " 555-0104", .address = "12 Elm Street"}}));
}

// The phone label asks for a number even while idle, and the label then shows the answer
// untrimmed. While viewing, an empty answer leaves the prompt text, and neither case changes
// Book.dat.
TEST_F(UsersBookTest, PhoneEntryWorksInEveryModeAndNeverWrites)
{
    seed({{.name = "Ann", .phone = "555"}});
    openBook();
    expectNumberEntry(" (555) 010-4477 "); // idle too; shown exactly as typed
    click(w(), "phoneLabel");
    EXPECT_EQ(phoneLabel(), QStringLiteral(" (555) 010-4477 "));

    view();
    expectNumberEntry("");
    prompter.expectMessage("No Number!");
    click(w(), "phoneLabel");
    EXPECT_EQ(phoneLabel(), NoNumberText);
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .phone = "555"}}));
}

TEST_F(UsersBookTest, ScrollBarMovesThroughUsersWhileViewingOnly)
{
    QByteArray twelve;
    for (int n = 1; n <= 12; ++n)
        twelve += stored({.name = QStringLiteral("User %1").arg(n), .phone = "555", .address = "  Road  "});
    writeFile("Book.dat", twelve);
    openBook();

    // Widening the range and moving the bar by code while idle does not hold: the window puts the
    // bar back to 1 of 1 and shows no user.
    scrollBar()->setRange(1, 12); // moved while idle: snaps back, nothing shown
    scrollBar()->setValue(5);
    EXPECT_EQ(scrollBar()->maximum(), 1);
    EXPECT_EQ(scrollBar()->value(), 1);
    EXPECT_EQ(shownName(), QString());

    view(3);
    EXPECT_EQ(shownName(), QStringLiteral("User 3"));
    EXPECT_EQ(textOf(w(), "addressEdit"), QStringLiteral("Road"));
    EXPECT_EQ(status(), QStringLiteral("User No.  3 0f  12"));
    EXPECT_EQ(scrollBar()->maximum(), 12);

    // Adding also pins the bar at 1, so moving it cannot load a stored user over the new one being
    // typed.
    click(w(), "makeOrSaveButton"); // adding: the bar stays at 1
    scrollBar()->setRange(1, 12);
    scrollBar()->setValue(7);
    EXPECT_EQ(scrollBar()->value(), 1);
    EXPECT_EQ(scrollBar()->maximum(), 1);
    EXPECT_EQ(status(), QStringLiteral("Adding New Record!"));
    EXPECT_EQ(shownName(), QString());

    // Delete during an add cancels the add instead of removing a stored user. The two View clicks
    // that follow then start and stop viewing, which returns the window to idle.
    click(w(), "deleteButton"); // cancel the add
    click(w(), "viewOrStopButton");
    click(w(), "viewOrStopButton"); // stop view
    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|View User Records"));
    EXPECT_EQ(status(), QStringLiteral("Add User Mode"));
    EXPECT_EQ(phoneLabel(), IdleText);
}

// A click in the trough beside the handle steps one user, not a page of them.
TEST_F(UsersBookTest, TroughClickStepsOneUser)
{
    QByteArray twelve;
    for (int n = 1; n <= 12; ++n)
        twelve += stored({.name = QStringLiteral("User %1").arg(n)});
    writeFile("Book.dat", twelve);
    openBook();
    view(3);

    QScrollBar* bar = scrollBar();
    // Builds a style option from the bar's current range, position and steps, so the style returns
    // the same page areas the bar draws. The centre of an area is a point inside the trough beside
    // the handle.
    const auto troughPoint = [bar](QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar).center();
    };
    // From user 3, a click in the add-page area moves to user 4 and one in the sub-page area moves
    // back to 3, one user each time.
    QTest::mouseClick(bar, Qt::LeftButton, {}, troughPoint(QStyle::SC_ScrollBarAddPage));
    EXPECT_EQ(shownName(), QStringLiteral("User 4"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, troughPoint(QStyle::SC_ScrollBarSubPage));
    EXPECT_EQ(shownName(), QStringLiteral("User 3"));
    EXPECT_EQ(status(), QStringLiteral("User No.  3 0f  12"));
}

TEST_F(UsersBookTest, UpdateWritesTheBoxesAndKeepsThePassword)
{
    seed({{.name = "Ann", .phone = "555", .address = "Old Road", .password = "secret"}, {.name = "Bob"}});
    openBook();
    view(1);
    // typeInto adds to the text already in the box, so "Old Road" becomes "Old Roads End".
    typeInto(w(), "addressEdit", "s End");
    // Updating a user who has a password first asks for it as hidden input. The answer "secret"
    // matches the stored one, so the update goes ahead and the password field is written back
    // unchanged.
    prompter.expectHiddenInput(QStringLiteral("Input Password for 'Ann'"), ApplicationTitle, QStringLiteral("secret"));
    prompter.expectMessage("User info in this record updated");
    click(w(), "updateButton");
    EXPECT_EQ(
        bookBytes(),
        stored({{.name = "Ann", .phone = "555", .address = "Old Roads End", .password = "secret"}, {.name = "Bob"}}));
}

TEST_F(UsersBookTest, UpdateRefusesOutsideViewingAndWithoutNameAndAddress)
{
    seed({{.name = "Ann", .address = "Road"}});
    openBook();
    prompter.expectMessage("Update cancelled, only possible while Viewing User Records");
    click(w(), "updateButton");

    view(1);
    child<QLineEdit>(w(), "nameEdit")->clear();
    child<QLineEdit>(w(), "addressEdit")->clear();
    prompter.expectMessage("Insufficient information in the present record, it will not be saved/changed");
    click(w(), "updateButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .address = "Road"}}));
}

TEST_F(UsersBookTest, UndoShowsTheStoredUserAgain)
{
    seed({{.name = "Ann", .phone = "555", .address = "Road"}});
    openBook();
    prompter.expectMessage("Only available while viewing records", "No Undo");
    click(w(), "undoButton");

    // The name edit and the new phone number are both undone from the stored record.
    view(1);
    typeInto(w(), "nameEdit", "xyz");
    expectNumberEntry("999");
    click(w(), "phoneLabel");
    triggerMenu(w(), "undoAction");
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
    EXPECT_EQ(phoneLabel(), QStringLiteral("555"));
}

TEST_F(UsersBookTest, CopyAddressCopiesWhatIsShown)
{
    seed({{.name = "Ann", .phone = "555", .address = "Road", .city = "Town", .password = "secret"}});
    openBook();
    triggerMenu(w(), "copyAddressAction");
    // While idle the four boxes are empty, so the copy is four blank lines joined by CR LF,
    // followed by the phone label's idle text. The count shows the clipboard was cleared once
    // before the copy.
    EXPECT_EQ(clipboard.text(), QStringLiteral("\r\n\r\n\r\n\r\n") + IdleText);
    EXPECT_EQ(clipboard.clears, 1);

    view(1);
    triggerMenu(w(), "copyAddressAction");
    // The copied lines are the name, address, city, an empty country and the phone. The stored
    // password is never copied.
    EXPECT_EQ(clipboard.text(), QStringLiteral("Ann\r\nRoad\r\nTown\r\n\r\n555"));
}

TEST_F(UsersBookTest, HelpAboutAndHelpFile)
{
    openBook();
    const QString help = QStringLiteral(
        "This information is used to supply user names for the Phone Dialer user, Scribbet user, Address Book "
        "User. For envelope printing the address here is printed as the return address.\r\n"
        "Update: Updates info for a saved record.\r\n"
        "Delete: Removes a user and all associated records.\r\n"
        "Sort: Alphabetize all users by name & if necessary address.\r\n"
        "Undo: Undoes changes made to the current record.\r\n"
        "Find: Finds a desired text string within the records.\r\n"
        "Password: Allows a user to enter a unique password. This password will then be required to access "
        "their other records within the other program modules.\r\n"
        "File Menu, Print: Prints all user records.\r\n\r\n"
        "The scroll bar at the bottom allows navigation through records.  It works like a cassette deck, "
        "forward arrow goes to next record, etc.The information boxes are self explanatory. Enter the "
        "appropriate info.");
    const QString title = QStringLiteral("Users Information Book Help");
    // The same text is expected twice, because the Help button and Basic Help show the same
    // message. The final Help menu item opens the help viewer instead of a message.
    prompter.expectMessage(help, title, Buttons::Ok, Icon::Information);
    click(w(), "helpButton");
    prompter.expectMessage(help, title, Buttons::Ok, Icon::Information);
    triggerMenu(w(), "basicHelpAction");
    prompter.expectMessage("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database.",
                           "About the Vesmarin Program", Buttons::Ok, Icon::Information);
    triggerMenu(w(), "aboutAction");
    triggerMenu(w(), "helpAction");
    EXPECT_EQ(helpViewer.shown, 1);
}

TEST_F(UsersBookTest, ExitSavesTheAddAndClosesEveryFile)
{
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Ann");
    expectNumberEntry("555");
    click(w(), "exitButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .phone = "555"}}));
    EXPECT_FALSE(w()->isVisible());
    EXPECT_TRUE(copyFile("Book.dat", "Book.bak").ok()) << "Book.dat is still held open";
}

TEST_F(UsersBookTest, CloseControlDropsTheAddAndKeepsTheFileOpen)
{
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Ann");
    // Closing through the window's own close control does not save the add that is under way,
    // unlike the Exit button.
    w()->close();
    EXPECT_TRUE(bookBytes().isEmpty());
    EXPECT_FALSE(copyFile("Book.dat", "Book.bak").ok()) << "Book.dat was closed";
}

TEST_F(UsersBookTest, ReopensAfterAnotherWindowClosedEveryFile)
{
    seed({{.name = "Ann"}, {.name = "Bob"}});
    openBook();
    view(2);
    typeInto(w(), "nameEdit", "by");
    // After every file is closed, the update has to reopen Book.dat. It writes Bob plus the typed
    // "by" as "Bobby" into user 2.
    closeAllFiles(); // another window became active
    prompter.expectMessage("User info in this record updated");
    click(w(), "updateButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}, {.name = "Bobby"}}));

    click(w(), "viewOrStopButton");
    closeAllFiles();
    writeFile("Book.dat", stored({{.name = "Ann"}, {.name = "Bobby"}, {.name = "Cy"}}));
    // Stopping and starting viewing again rereads Book.dat, so the count takes in the third user
    // written while the file was closed.
    click(w(), "viewOrStopButton");
    EXPECT_EQ(status(), QStringLiteral("User No.  1 0f  3"));
}

TEST_F(UsersBookTest, UserGoneAfterARestoreIsNotTouched)
{
    seed({{.name = "Ann"}, {.name = "Bob"}, {.name = "Cy"}});
    openBook();
    view(3);
    closeAllFiles();
    // The rewrite leaves two users, so user 3, the one on show, no longer exists.
    writeFile("Book.dat", stored({{.name = "Ann"}, {.name = "Bob"}})); // a restore of an older copy
    prompter.expectMessage("Book.dat has changed since this user was read (it may have been restored). "
                           "The user now stored there is shown; please check it and try again.");
    // The window finds Book.dat has changed, so it deletes nothing and moves to the last user now
    // stored, 2 of 2, with the bar maximum reduced to match.
    click(w(), "deleteButton"); // must not delete Bob, whom the user never saw here
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}, {.name = "Bob"}}));
    EXPECT_EQ(shownName(), QStringLiteral("Bob"));
    EXPECT_EQ(status(), QStringLiteral("User No.  2 0f  2"));
    EXPECT_EQ(scrollBar()->maximum(), 2);
}

TEST_F(UsersBookTest, FailedSaveKeepsTheAddSoNothingTypedIsLost)
{
    seed({{.name = "Ann"}});
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Bob");
    expectNumberEntry("555");
    click(w(), "phoneLabel");
    {
        // The limit allows 135 bytes, exactly one record, so appending Bob fails with EFBIG. The
        // limit ends with the enclosing braces, before the second save.
        FileSizeLimit full(135); // no room for a second user
        prompter.expectMessage("The most recent 'Add' record failed\r\nBook.dat: " + qt_error_string(EFBIG));
        click(w(), "makeOrSaveButton");
    }
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}}));
    EXPECT_EQ(modeCaptions(), QStringLiteral("Finished/Save|View User Records"));
    // After the failure the window stays in add mode with the typed name kept. The retry needs no
    // new number entry, because it keeps the earlier "555".
    EXPECT_EQ(shownName(), QStringLiteral("Bob"));

    click(w(), "makeOrSaveButton"); // room again
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}, {.name = "Bob", .phone = "555"}}));
}

TEST_F(UsersBookTest, ReadOnlyBookRefusesAnUpdateWithAMessage)
{
    // A process running as the superuser can write despite the read-only permission, so the
    // refusal this test expects could not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may write to read-only files";
    seed({{.name = "Ann"}});
    QFile::setPermissions(path("Book.dat"), QFile::ReadOwner);
    openBook();
    view(1);
    typeInto(w(), "nameEdit", "e");
    prompter.expectMessage("The most recent change record failed\r\nBook.dat: The file can only be read, not written");
    click(w(), "updateButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}}));
    // typeInto added "e" to "Ann". The file still holds "Ann", but the box keeps "Anne".
    EXPECT_EQ(shownName(), QStringLiteral("Anne")); // still on show, ready for another try
}

} // namespace ves::test
