// Setting, changing and removing a user's password in the users book.
#include "UsersBookTest.h"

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
    prompter.expectMessage("Not viewing or adding a user, so no user for which to set password!",
                           "Password Cancelled");
    click(w(), "passwordButton");
    view();  // no users
    prompter.expectMessage("Not viewing or adding a user, so no user for which to set password!",
                           "Password Cancelled");
    triggerMenu(w(), "passwordAction");
}

TEST_F(PasswordTest, FirstPasswordIsWrittenAtOnceWithTheStoredFieldsOnly)
{
    seed({{.name = "Ann", .address = "Road"}, {.name = "Bob"}});
    openBook();
    view(1);
    typeInto(w(), "addressEdit", " changed");  // unsaved: stays in the box, not in the file
    expectHidden(prompter, "Enter New Password", "  secret ");
    expectHidden(prompter, "ReEnter Password to Verify", "secret");
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Ann", .address = "Road", .password = "secret"}, {.name = "Bob"}}));
    EXPECT_EQ(textOf(w(), "addressEdit"), QStringLiteral("Road changed"));

    click(w(), "undoButton");  // undo brings the boxes back, not the old password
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
        CloseAllFiles();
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
    click(w(), "deleteButton");  // cancel the add
    EXPECT_TRUE(bookBytes().isEmpty());

    click(w(), "makeOrSaveButton");  // a new add starts without a password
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
    EXPECT_EQ(bookBytes(), stored({{.name = "Bob", .phone = "555", .password = "bobs"},
                                   {.name = "Cy", .phone = "555"}}));
}

} // namespace ves::test
