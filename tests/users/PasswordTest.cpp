// Setting, changing and removing a user's password in the users book.
#include "UsersBookTest.h"

#include <QLineEdit>

namespace ves::test {

namespace {
void expectHidden(ScriptedPrompter& prompter, const char* prompt, const QString& answer)
{
    prompter.expectHiddenInput(QString::fromLatin1(prompt), ApplicationTitle, answer);
}
} // namespace

using PasswordTest = UsersBookTest;

TEST_F(PasswordTest, RefusedWithoutAUserOnShowOrBeingAdded)
{
    openBook();
    prompter.expectMessage("Not viewing or adding a user, so no user for which to set password!", "Password Cancelled");
    click(w(), "passwordButton");
    view(); // no users
    prompter.expectMessage("Not viewing or adding a user, so no user for which to set password!", "Password Cancelled");
    triggerMenu(w(), "passwordAction");
}

TEST_F(PasswordTest, FirstPasswordIsWrittenAtOnceWithTheStoredFieldsOnly)
{
    seed({{.name = "Ann", .address = "Road"}, {.name = "Bob"}});
    openBook();
    view(1);
    typeInto(w(), "addressEdit", " changed"); // unsaved: stays in the box, not in the file
    expectHidden(prompter, "Enter New Password", "  secret ");
    expectHidden(prompter, "ReEnter Password to Verify", "secret");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .address = "Road", .password = "secret"}, {.name = "Bob"}}));
    EXPECT_EQ(textOf(w(), "addressEdit"), QStringLiteral("Road changed"));

    click(w(), "undoButton"); // undo brings the boxes back, not the old password
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .address = "Road", .password = "secret"}, {.name = "Bob"}}));
}

TEST_F(PasswordTest, ChangeNeedsTheExistingPassword)
{
    seed({{.name = "Ann", .password = "old"}});
    openBook();
    view(1);
    expectHidden(prompter, "Enter Existing Password", "OLD");
    prompter.expectMessage("Incorrect Password, Access Denied", "Incorrect Password");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .password = "old"}}));

    expectHidden(prompter, "Enter Existing Password", " old ");
    expectHidden(prompter, "Enter New Password", "new");
    expectHidden(prompter, "ReEnter Password to Verify", "new");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .password = "new"}}));
}

TEST_F(PasswordTest, EmptyNewAnswersRemoveThePassword)
{
    seed({{.name = "Ann", .password = "old"}});
    openBook();
    view(1);
    expectHidden(prompter, "Enter Existing Password", "old");
    expectHidden(prompter, "Enter New Password", "");
    expectHidden(prompter, "ReEnter Password to Verify", "   ");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}}));
}

TEST_F(PasswordTest, MismatchedRepetitionChangesNothing)
{
    struct Case {
        const char* stored;
        const char* message;
    };
    for (const Case& c : {Case{"", "Verification Failed, Password not set!"},
                          Case{"old", "Verification Failed, Password not changed!"}}) {
        SCOPED_TRACE(c.stored);
        seed({{.name = "Ann", .password = c.stored}});
        openBook();
        view(1);
        if (*c.stored)
            expectHidden(prompter, "Enter Existing Password", c.stored);
        expectHidden(prompter, "Enter New Password", "one");
        expectHidden(prompter, "ReEnter Password to Verify", "One");
        prompter.expectMessage(c.message);
        click(w(), "passwordButton");
        EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .password = c.stored}}));
        window.reset();
        closeAllFiles();
    }
}

TEST_F(PasswordTest, LongPasswordIsCutToTenCharacters)
{
    seed({{.name = "Ann"}});
    openBook();
    view(1);
    expectHidden(prompter, "Enter New Password", "abcdefghijkl");
    expectHidden(prompter, "ReEnter Password to Verify", "abcdefghijkl");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .password = "abcdefghij"}}));

    // Only the ten stored characters open it again.
    expectHidden(prompter, "Enter Existing Password", "abcdefghij");
    expectHidden(prompter, "Enter New Password", "");
    expectHidden(prompter, "ReEnter Password to Verify", "");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann"}}));
}

TEST_F(PasswordTest, PasswordSetWhileAddingGoesWithTheSaveOrTheCancel)
{
    openBook();
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Ann");
    expectHidden(prompter, "Enter New Password", "pw");
    expectHidden(prompter, "ReEnter Password to Verify", "pw");
    click(w(), "passwordButton");
    EXPECT_TRUE(bookBytes().isEmpty());
    click(w(), "deleteButton"); // cancel the add
    EXPECT_TRUE(bookBytes().isEmpty());

    click(w(), "makeOrSaveButton"); // a new add starts without a password
    typeInto(w(), "nameEdit", "Bob");
    expectHidden(prompter, "Enter New Password", "bobs");
    expectHidden(prompter, "ReEnter Password to Verify", "bobs");
    click(w(), "passwordButton");
    expectNumberEntry("555");
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Bob", .phone = "555", .password = "bobs"}}));

    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Cy");
    expectNumberEntry("555");
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(bookBytes(),
              stored({{.name = "Bob", .phone = "555", .password = "bobs"}, {.name = "Cy", .phone = "555"}}));
}

// Renaming a protected user would lift his password in the user boxes, which look users up by
// name: an update of a protected user asks his password first, and only a right answer writes.
TEST_F(PasswordTest, UpdatingAProtectedUserNeedsHisPassword)
{
    const StoredUser mary{.name = "Mary Smith", .address = "Road", .password = "pw"};
    struct Case {
        const char* answer;
        const char* message;
        QByteArray left;
    };
    const Case cases[] = {
        {"PW", "Invalid Password, the user was not updated", stored({mary})},
        {"", "No password was given for 'Mary Smith', so the user was not updated", stored({mary})},
        {" pw ", "User info in this record updated", stored({{.name = "Mary X", .address = "Road", .password = "pw"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        seed({mary});
        openBook();
        view(1);
        child<QLineEdit>(w(), "nameEdit")->setText("Mary X");
        expectHidden(prompter, "Input Password for 'Mary Smith'", QString::fromLatin1(c.answer));
        prompter.expectMessage(QString::fromLatin1(c.message));
        click(w(), "updateButton");
        prompter.verifyDone();
        EXPECT_EQ(bookBytes(), c.left);
        window.reset();
    }
}

// A second user of a protected user's name, sorted before him, would be the one the phone log
// and the memo window ask about: giving a user that name, by an add or an update, asks the
// protected user's password.
TEST_F(PasswordTest, GivingAProtectedUsersNameToAnotherNeedsHisPassword)
{
    const StoredUser mary{.name = "Mary Smith", .address = "Road", .password = "pw"};
    const StoredUser bob{.name = "Bob", .address = "Lane"};
    seed({mary, bob});
    openBook();

    // An add under her name, with an address that would sort first.
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Mary Smith ");
    typeInto(w(), "addressEdit", "A");
    expectHidden(prompter, "Input Password for 'Mary Smith'", "guess");
    prompter.expectMessage("Invalid Password, the user was not saved");
    click(w(), "makeOrSaveButton");
    prompter.verifyDone();
    EXPECT_EQ(bookBytes(), stored({mary, bob}));
    EXPECT_EQ(status(), QStringLiteral("Adding New Record!")); // the add goes on: the name can change
    click(w(), "deleteButton");                                // cancels it

    // Bob renamed to her name.
    view(2);
    child<QLineEdit>(w(), "nameEdit")->setText("Mary Smith");
    expectHidden(prompter, "Input Password for 'Mary Smith'", "");
    prompter.expectMessage("No password was given for 'Mary Smith', so the user was not updated");
    click(w(), "updateButton");
    prompter.verifyDone();
    EXPECT_EQ(bookBytes(), stored({mary, bob}));

    // Whoever knows her password may: a second Mary Smith is added.
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", "Mary Smith");
    typeInto(w(), "addressEdit", "Lane");
    expectHidden(prompter, "Input Password for 'Mary Smith'", "pw");
    expectNumberEntry("555");
    click(w(), "makeOrSaveButton");
    prompter.verifyDone();
    EXPECT_EQ(bookBytes(), stored({mary, bob, {.name = "Mary Smith", .phone = "555", .address = "Lane"}}));
}

} // namespace ves::test
