// Another program changes Book.dat while the users book shows it: nothing is written over a
// user the window did not show, the window reads the file again and says so once, and what the
// user typed stays in the boxes for another try.
#include "OtherProgram.h"
#include "UsersBookTest.h"

namespace ves::test {

namespace {
const StoredUser Ann{.name = "Ann", .phone = "1"};
const StoredUser Bob{.name = "Bob", .phone = "2"};
const StoredUser Cy{.name = "Cy", .phone = "3"};
const StoredUser Eve{.name = "Eve", .phone = "5"};

QString refused(const QString& what)
{
    return refusedElsewhere(what, QStringLiteral("Book.dat"));
}
} // namespace

using OtherProgramTest = UsersBookTest;

// Bob's update and his password go to Bob where he is now, never over Ann who took his place.
TEST_F(OtherProgramTest, AChangeOfAUserReorderedInPlaceFollowsHim)
{
    const QByteArray reordered = stored({Bob, Ann, Cy});
    seed({Ann, Bob, Cy});
    openBook();
    view(2);
    typeInto(w(), "nameEdit", "by");
    rewriteInPlaceElsewhere(path("Book.dat"), reordered);
    prompter.expectMessage(refused("The most recent change record failed"));
    click(w(), "updateButton");
    EXPECT_EQ(bookBytes(), reordered);
    EXPECT_EQ(shownName(), QStringLiteral("Bobby"));
    EXPECT_EQ(status(), QStringLiteral("User No.  1 0f  3"));

    prompter.expectMessage("User info in this record updated");
    click(w(), "updateButton");
    EXPECT_EQ(bookBytes(), stored({{.name = "Bobby", .phone = "2"}, Ann, Cy}));

    rewriteInPlaceElsewhere(path("Book.dat"), stored({Ann, {.name = "Bobby", .phone = "2"}, Cy}));
    prompter.expectHiddenInput("Enter New Password", ApplicationTitle, "pw");
    prompter.expectHiddenInput("ReEnter Password to Verify", ApplicationTitle, "pw");
    prompter.expectMessage(refused("The password was not changed."));
    click(w(), "passwordButton");
    EXPECT_EQ(bookBytes(), stored({Ann, {.name = "Bobby", .phone = "2"}, Cy}));
    EXPECT_EQ(status(), QStringLiteral("User No.  2 0f  3"));
}

TEST_F(OtherProgramTest, AnAddRefusedAfterAnotherProgramChangedTheBookIsKeptForAnotherTry)
{
    struct Case {
        OtherProgramChange change;
        QByteArray theirs;
        QByteArray before; // the file once the other program is done
    };
    const Case cases[] = {
        {Appended, stored({Eve}), stored({Ann, Eve})},
        {Replaced, stored({Bob, Cy}), stored({Bob, Cy})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        seed({Ann});
        openBook();
        click(w(), "makeOrSaveButton");
        typeInto(w(), "nameEdit", "Dan");
        expectNumberEntry("4");
        click(w(), "phoneLabel");
        c.change.apply(path("Book.dat"), c.theirs);
        prompter.expectMessage(refused("The most recent 'Add' record failed"));
        click(w(), "makeOrSaveButton");
        EXPECT_EQ(bookBytes(), c.before);
        EXPECT_EQ(modeCaptions(), QStringLiteral("Finished/Save|View User Records"));
        EXPECT_EQ(shownName(), QStringLiteral("Dan"));

        click(w(), "makeOrSaveButton");
        EXPECT_EQ(bookBytes(), c.before + stored({{.name = "Dan", .phone = "4"}}));
        prompter.verifyDone();
        window.reset();
    }
}

TEST_F(OtherProgramTest, ADeleteAfterAnotherProgramChangedTheBookTakesOnlyTheUserOnShow)
{
    struct Case {
        OtherProgramChange change;
        QByteArray theirs; // what the other program writes
        QByteArray before; // the file once it is done
        const char* bobAt;
        QByteArray after; // once Bob is deleted
    };
    const Case cases[] = {
        {Appended, stored({Eve}), stored({Ann, Bob, Cy, Eve}), "User No.  2 0f  4", stored({Ann, Cy, Eve})},
        {RewrittenInPlace, stored({Bob, Cy, Ann}), stored({Bob, Cy, Ann}), "User No.  1 0f  3", stored({Cy, Ann})},
        {Replaced, stored({Cy, Bob}), stored({Cy, Bob}), "User No.  2 0f  2", stored({Cy})},
    };
    const QString notDeleted = refused("The user was not deleted; Book.dat keeps all its users.");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        seed({Ann, Bob, Cy});
        openBook();
        view(2);
        c.change.apply(path("Book.dat"), c.theirs);
        prompter.expectMessage(notDeleted);
        click(w(), "deleteButton");
        EXPECT_EQ(bookBytes(), c.before);
        EXPECT_EQ(shownName(), QStringLiteral("Bob"));
        EXPECT_EQ(status(), QString::fromLatin1(c.bobAt));

        prompter.expectMessage("User Deleted");
        click(w(), "deleteButton");
        EXPECT_EQ(bookBytes(), c.after);
        prompter.verifyDone();
        window.reset();
    }
}

TEST_F(OtherProgramTest, ASortAfterAnotherProgramAddedAUserKeepsHim)
{
    seed({Cy, Ann});
    openBook();
    view(1);
    appendElsewhere(path("Book.dat"), stored({Bob}));
    prompter.expectMessage(refused("The users were not sorted; Book.dat keeps its order."));
    click(w(), "sortButton");
    EXPECT_EQ(bookBytes(), stored({Cy, Ann, Bob}));
    EXPECT_EQ(status(), QStringLiteral("User No.  1 0f  3"));

    prompter.expectMessage("Users sorted");
    click(w(), "sortButton");
    EXPECT_EQ(bookBytes(), stored({Ann, Bob, Cy}));
}

// A user that another program deleted while he was being changed cannot be followed: what was
// typed stays in the boxes, as a new user that Finished/Save adds, whether the other program
// renamed a new file over Book.dat or rewrote it in place.
TEST_F(OtherProgramTest, AnUpdateOfAUserDeletedElsewhereKeepsWhatWasTypedAsANewUser)
{
    for (const OtherProgramChange& deletion : {Replaced, RewrittenInPlace}) {
        SCOPED_TRACE(deletion.name);
        seed({Ann, Bob, Cy});
        openBook();
        view(2);
        typeInto(w(), "nameEdit", "by");
        deletion.apply(path("Book.dat"), stored({Ann, Cy}));
        prompter.expectMessage(refused("The most recent change record failed"));
        click(w(), "updateButton");
        EXPECT_EQ(bookBytes(), stored({Ann, Cy}));
        EXPECT_EQ(shownName(), QStringLiteral("Bobby"));
        EXPECT_EQ(modeCaptions(), QStringLiteral("Finished/Save|View User Records"));
        EXPECT_EQ(status(), QStringLiteral("Adding New Record!"));

        click(w(), "makeOrSaveButton");
        EXPECT_EQ(bookBytes(), stored({Ann, Cy, {.name = "Bobby", .phone = "2"}}));
        prompter.verifyDone();
        window.reset();
    }
}

TEST_F(OtherProgramTest, ABookPastTheRecordLimitIsToldOnLoad)
{
    {
        QFile book(path("Book.dat"));
        ASSERT_TRUE(book.open(QIODevice::WriteOnly));
        ASSERT_TRUE(book.resize(qint64(MaxRecords + 1) * 135)); // sparse: no disk space taken
    }
    prompter.expectMessage("Book.dat holds more records than the program can use; only the first 32767 are "
                           "shown, and the file is not rewritten.");
    openBook();
}

} // namespace ves::test
