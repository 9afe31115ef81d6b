// Deleting, sorting and finding users through the users book window.
#include "UsersBookTest.h"

#include <QFile>

namespace ves::test {

namespace {
// Each user has a distinct phone, so every stored record differs and a wrong record left in the
// book shows up in the byte comparisons.
const StoredUser Ann{.name = "Ann", .phone = "1"};
const StoredUser Bob{.name = "Bob", .phone = "2"};
const StoredUser Cy{.name = "Cy", .phone = "3"};

// The %1 in the question counts the matches found so far, not the record number: in the first find
// test the second question is about Blacksmith, who is record 4.
QString findQuestion(int matches, const QString& text)
{
    return QStringLiteral("Displayed is User Record Number  %1 containing the Text '%2'\r\n"
                          "Would you like to find the next user containing this Text?")
        .arg(matches)
        .arg(text);
}
// Title of each Yes/No question in a find; it must match the window's text exactly, spacing
// included.
const QString FindTitle = QStringLiteral("User found,  Find next?");
} // namespace

using DeleteTest = UsersBookTest;
using SortTest = UsersBookTest;
using FindTest = UsersBookTest;

TEST_F(DeleteTest, RemovesTheShownUserAndShowsTheNeighbour)
{
    // deleted is the 1-based record on show when Delete is clicked; userCount is how many of Ann,
    // Bob and Cy are seeded; left, shown and status are what the book, name box and status line
    // must hold afterwards.
    struct Case {
        int deleted;
        int userCount;
        QByteArray left;
        const char* shown;
        const char* status;
    };
    // The next user moves up into the deleted slot and is shown. When the last record is deleted,
    // the one before it is shown: deleting 3 of 3 shows Bob as 2 of 2. Deleting the only user
    // leaves an empty name and "No Users!".
    const Case cases[] = {
        {1, 3, stored({Bob, Cy}), "Bob", "User No.  1 0f  2"},
        {2, 3, stored({Ann, Cy}), "Ann", "User No.  1 0f  2"},
        {3, 3, stored({Ann, Bob}), "Bob", "User No.  2 0f  2"},
        {1, 1, QByteArray(), "", "No Users!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deleted);
        // Cutting the three-user book to userCount*135 bytes seeds only the first userCount users,
        // so a count of 1 leaves Ann alone.
        writeFile("Book.dat", stored({Ann, Bob, Cy}).left(c.userCount * 135));
        openBook();
        view(c.deleted);
        prompter.expectMessage("User Deleted");
        click(w(), "deleteButton");
        EXPECT_EQ(bookBytes(), c.left);
        EXPECT_EQ(shownName(), QString::fromLatin1(c.shown));
        EXPECT_EQ(status(), QString::fromLatin1(c.status));
        // A delete must leave no book.tem behind in the book's folder.
        EXPECT_FALSE(QFile::exists(path("book.tem")));
        // Dropping the window lets the next case open a fresh one on the file it has just written.
        window.reset();
    }
}

// Deleting through the menu action instead of the button; with no users left, the scroll bar is
// given no range.
TEST_F(DeleteTest, LastUserDeletedShowsNoUsers)
{
    seed({Ann});
    openBook();
    view(1);
    prompter.expectMessage("User Deleted");
    triggerMenu(w(), "deleteAction");
    EXPECT_EQ(phoneLabel(), QStringLiteral("No Users"));
    EXPECT_EQ(scrollBar()->maximum(), 0);
}

// A protected user is deleted only by his password: otherwise anyone could delete him and then
// pass the gate under his name. The name asked for is the stored one, not an edited box.
TEST_F(DeleteTest, ProtectedUserNeedsHisPassword)
{
    // Only Ann is protected, so an unprotected Bob is kept in each expected book.
    const QByteArray both = stored({{.name = "Ann", .password = "pw"}, Bob});
    struct Case {
        const char* answer;
        const char* message; // after the answer; null for none
        QByteArray left;
    };
    // "PW" is refused, so the comparison is case-sensitive. The empty answer is taken as a cancel.
    // " pw " succeeds, so the spaces around the answer are trimmed.
    const Case cases[] = {
        {"PW", "Invalid Password, the user was not deleted", both},
        {"", "No password was given for 'Ann', so the user was not deleted", both}, // cancelled
        {" pw ", "User Deleted", stored({Bob})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        writeFile("Book.dat", both);
        openBook();
        view(1);
        typeInto(w(), "nameEdit", " edited");
        prompter.expectHiddenInput(QStringLiteral("Input Password for 'Ann'"), ApplicationTitle,
                                   QString::fromLatin1(c.answer));
        if (c.message)
            prompter.expectMessage(c.message);
        click(w(), "deleteButton");
        // Fails if any scripted prompt was never shown.
        prompter.verifyDone();
        EXPECT_EQ(bookBytes(), c.left);
        window.reset();
    }
}

TEST_F(DeleteTest, CancelsAnAddWithoutWritingAndRefusesWhileIdle)
{
    seed({Ann, Bob});
    openBook();
    // With no add or view under way, a delete only shows this message and writes nothing.
    prompter.expectMessage("Not adding or viewing records, delete not possible");
    click(w(), "deleteButton");

    view(2);
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Cy");
    // While adding, Delete cancels the add: the typed Cy is never written, and the window goes
    // back to idle with the idle captions.
    click(w(), "deleteButton");
    EXPECT_EQ(bookBytes(), stored({Ann, Bob}));
    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|View User Records"));
    EXPECT_EQ(shownName(), QString());
    EXPECT_EQ(phoneLabel(), IdleText);
    EXPECT_EQ(status(), QStringLiteral("Add User Mode"));

    click(w(), "viewOrStopButton");
    // After the cancelled add, viewing starts again at record 1, not at record 2 that was on show
    // before the add.
    EXPECT_EQ(status(), QStringLiteral("User No.  1 0f  2"));
}

TEST_F(DeleteTest, StaleTemporaryFileDoesNotBringUsersBack)
{
    seed({Ann, Bob});
    // A book.tem with three Cys is left over before the book opens. The delete must build its
    // result from Book.dat alone.
    writeFile("book.tem", stored({Cy, Cy, Cy}));
    openBook();
    view(1);
    prompter.expectMessage("User Deleted");
    click(w(), "deleteButton");
    EXPECT_EQ(bookBytes(), stored({Bob}));
}

TEST_F(SortTest, OrdersByCharacterCodeAndShowsTheSameRecordNumber)
{
    // "Zeta" sorts before "adams" because upper-case letters have lower character codes. Ann's
    // password moves with her record.
    seed({{.name = "adams"}, {.name = "Zeta"}, {.name = "Ann", .password = "pw"}});
    openBook();
    view(2);
    prompter.expectMessage("Users sorted");
    click(w(), "sortButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .password = "pw"}, {.name = "Zeta"}, {.name = "adams"}}));
    // Record 2 stays on show after the sort, and here it holds Zeta both before and after.
    EXPECT_EQ(shownName(), QStringLiteral("Zeta"));
    EXPECT_EQ(status(), QStringLiteral("User No.  2 0f  3"));
}

TEST_F(SortTest, RefusedOutsideViewingAndSilentWithOneUser)
{
    seed({Bob});
    openBook();
    prompter.expectMessage("Sorting only possible while viewing user records", "Sorting Cancelled");
    triggerMenu(w(), "sortAction");

    view(1);
    // With a single user the sort does nothing and shows no prompt.
    click(w(), "sortButton"); // one user: nothing, no message

    click(w(), "makeOrSaveButton"); // an add is saved first, which leaves the window idle: refused
    typeInto(w(), "nameEdit", "Ann");
    // Saving the add asks for the phone number; Ann is stored with phone "1".
    expectNumberEntry("1");
    prompter.expectMessage("Sorting only possible while viewing user records", "Sorting Cancelled");
    click(w(), "sortButton");
    // Ann is appended after Bob, not sorted in: the save happened and the sort was refused.
    EXPECT_EQ(bookBytes(), stored({Bob, Ann}));
}

TEST_F(FindTest, NumbersTheQuestionsByMatchesAndEndsWithTheLastMatchShown)
{
    // Only two questions are expected, so Cy's password "smith" is never a match. "Smith" matching
    // "smith" shows the find ignores case.
    seed({{.name = "Ann"}, {.name = "Smith"}, {.name = "Cy", .password = "smith"}, {.name = "Blacksmith"}});
    openBook(); // idle: find starts viewing
    prompter.expectInput("Enter Text for which to search.", "Enter Text for search", "", "smith");
    prompter.expectMessage(findQuestion(1, "smith"), FindTitle, Buttons::YesNo, Icon::None, Answer::Yes);
    prompter.expectMessage(findQuestion(2, "smith"), FindTitle, Buttons::YesNo, Icon::None, Answer::Yes);
    // Answering Yes after the last match ends the find with this message, and Blacksmith stays on
    // show.
    prompter.expectMessage("No further users found containing the Text 'smith'", "No Further Matching Users Found.");
    click(w(), "findButton");
    EXPECT_EQ(shownName(), QStringLiteral("Blacksmith"));
    EXPECT_EQ(status(), QStringLiteral("User No.  4 0f  4"));
    // A find started while idle leaves the window viewing, so the second caption is "Stop View".
    EXPECT_EQ(modeCaptions(), QStringLiteral("Make New User|Stop View"));
}

TEST_F(FindTest, NoStopsAtTheMatchAndTheUserKeepsHisOwnRecord)
{
    seed({{.name = "Ann", .password = "a"}, {.name = "Bob", .address = "Mill Lane", .password = "b"}, Cy});
    openBook();
    view(3);
    prompter.expectInput("Enter Text for which to search.", "Enter Text for search", "", "LANE");
    // "LANE" matches Bob's address "Mill Lane", and the find reaches record 2 although record 3
    // was on show.
    prompter.expectMessage(findQuestion(1, "LANE"), FindTitle, Buttons::YesNo, Icon::None, Answer::No);
    triggerMenu(w(), "findAction");
    EXPECT_EQ(shownName(), QStringLiteral("Bob"));
    EXPECT_EQ(status(), QStringLiteral("User No.  2 0f  3"));

    // The password and the update act on the found user only.
    prompter.expectHiddenInput("Enter Existing Password", ApplicationTitle, "b");
    prompter.expectHiddenInput("Enter New Password", ApplicationTitle, "bb");
    prompter.expectHiddenInput("ReEnter Password to Verify", ApplicationTitle, "bb");
    click(w(), "passwordButton");
    // Only Bob's password changes; Ann's "a" and Cy's record are untouched.
    EXPECT_EQ(
        bookBytes(),
        stored({{.name = "Ann", .password = "a"}, {.name = "Bob", .address = "Mill Lane", .password = "bb"}, Cy}));
}

TEST_F(FindTest, NothingFoundLeavesTheShownUser)
{
    seed({{.name = "Ann", .password = "a"}, {.name = "Bob", .password = "b"}});
    openBook();
    view(2);
    // The message quotes 'zz', so the search text is trimmed first.
    prompter.expectInput("Enter Text for which to search.", "Enter Text for search", "", " zz ");
    prompter.expectMessage("No users found containing the Text 'zz'", "No Matching Users Found.");
    click(w(), "findButton");
    EXPECT_EQ(shownName(), QStringLiteral("Bob"));

    // The typed text is appended to "Bob", giving "Bobby". Since Bob is protected, the update asks
    // for his password.
    typeInto(w(), "nameEdit", "by");
    prompter.expectHiddenInput("Input Password for 'Bob'", ApplicationTitle, "b");
    prompter.expectMessage("User info in this record updated");
    click(w(), "updateButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .password = "a"}, {.name = "Bobby", .password = "b"}}));
}

TEST_F(FindTest, EmptyAnswerEndsTheFind)
{
    seed({Ann, Bob});
    openBook();
    view(2);
    prompter.expectInput("Enter Text for which to search.", "Enter Text for search", "", "");
    // An empty search text ends the find with no message and leaves Bob on show.
    click(w(), "findButton");
    EXPECT_EQ(shownName(), QStringLiteral("Bob"));
    EXPECT_EQ(status(), QStringLiteral("User No.  2 0f  2"));
}

} // namespace ves::test
