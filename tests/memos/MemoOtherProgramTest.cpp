// Another program changes Memos.dat while the memo window shows it: nothing is written over a
// memo the window did not show, the window reads the file again and says so once, and what the
// user typed stays for another try.
#include "MemoWindowTest.h"
#include "OtherProgram.h"

namespace ves::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Another program changes Memos.dat under the window

QString refused(const QString& what)
{
    return refusedElsewhere(what, QStringLiteral("Memos.dat"));
}

QByteArray memos(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += stored({QStringLiteral("All"), text});
    return bytes;
}

class MemoOtherProgramTest : public MemoWindowTest {
protected:
    // Memos m1, m2 and m3 for All; the window views m2.
    void viewSecondOfThreeMemos()
    {
        seed({{QStringLiteral("All"), QStringLiteral("m1")},
              {QStringLiteral("All"), QStringLiteral("m2")},
              {QStringLiteral("All"), QStringLiteral("m3")}});
        openWindow();
        view();
        moveTo(2);
    }
    // The same, m2's text changed to "m2 changed".
    void changeSecondOfThreeMemos()
    {
        viewSecondOfThreeMemos();
        setMemoText(QStringLiteral("m2 changed"));
    }
};

TEST_F(MemoOtherProgramTest, AnUpdateOfAMemoReorderedInPlaceFollowsItAndKeepsTheTypedText)
{
    changeSecondOfThreeMemos();
    rewriteInPlaceElsewhere(path(QStringLiteral("Memos.dat")), memos({"m2", "m1", "m3"}));
    prompter.expectMessage(refused(QStringLiteral("The most recent change record failed")));
    click(w(), "updateButton");
    EXPECT_EQ(textsOnDisk(), (QStringList{"m2", "m1", "m3"}));
    EXPECT_EQ(memoText(), QStringLiteral("m2 changed"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  3 For All"));

    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    click(w(), "updateButton");
    EXPECT_EQ(textsOnDisk(), (QStringList{"m2 changed", "m1", "m3"}));
}

// A memo that another program deleted while it was being changed cannot be followed: what was
// typed stays, as a new memo that Finished/Save adds, whether the other program renamed a new
// file over Memos.dat or rewrote it in place.
TEST_F(MemoOtherProgramTest, AnUpdateOfAMemoDeletedElsewhereKeepsWhatWasTypedAsANewMemo)
{
    for (const OtherProgramChange& deletion : {Replaced, RewrittenInPlace}) {
        SCOPED_TRACE(deletion.name);
        changeSecondOfThreeMemos();
        deletion.apply(path(QStringLiteral("Memos.dat")), memos({"m1", "m3"}));
        prompter.expectMessage(refused(QStringLiteral("The most recent change record failed")));
        click(w(), "updateButton");
        EXPECT_EQ(textsOnDisk(), (QStringList{"m1", "m3"}));
        EXPECT_EQ(memoText(), QStringLiteral("m2 changed"));
        EXPECT_EQ(captions(), Adding);
        EXPECT_EQ(status(), QStringLiteral("Adding New Memo Number 1!"));

        newMemo();
        EXPECT_EQ(textsOnDisk(), (QStringList{"m1", "m3", "m2 changed"}));
        prompter.verifyDone();
        window.reset();
        closeAllFiles();
    }
}

TEST_F(MemoOtherProgramTest, ANewMemoRefusedAfterAnotherProgramChangedTheFileIsKeptForAnotherTry)
{
    struct Case {
        OtherProgramChange change;
        QStringList theirs;
        QStringList before; // the memos once the other program is done
    };
    const Case cases[] = {
        {Appended, {"theirs"}, {"m1", "theirs"}},
        {Replaced, {"a", "b"}, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        seed({{QStringLiteral("All"), QStringLiteral("m1")}});
        openWindow();
        newMemo();
        setMemoText(QStringLiteral("mine"));
        c.change.apply(path(QStringLiteral("Memos.dat")), memos(c.theirs));
        prompter.expectMessage(refused(QStringLiteral("The most recent 'Add' record failed")));
        newMemo();
        EXPECT_EQ(textsOnDisk(), c.before);
        EXPECT_EQ(captions(), Adding);
        EXPECT_EQ(memoText(), QStringLiteral("mine"));

        newMemo();
        EXPECT_EQ(textsOnDisk(), c.before + QStringList{"mine"});
        prompter.verifyDone();
        window.reset();
        closeAllFiles();
    }
}

TEST_F(MemoOtherProgramTest, ADeleteAfterAnotherProgramChangedTheFileTakesOnlyTheMemoOnShow)
{
    struct Case {
        OtherProgramChange change;
        QStringList theirs;
        QStringList before; // the memos once the other program is done
        QString status;     // m2 on show, where it is now
        QStringList after;  // once m2 is deleted
    };
    const Case cases[] = {
        {Appended,
         {"theirs"},
         {"m1", "m2", "m3", "theirs"},
         QStringLiteral("Memo No.  2 0f  4 For All"),
         {"m1", "m3", "theirs"}},
        {RewrittenInPlace,
         {"m2", "m3", "m1"},
         {"m2", "m3", "m1"},
         QStringLiteral("Memo No.  1 0f  3 For All"),
         {"m3", "m1"}},
    };
    const auto expectDeleteQuestion = [this] {
        prompter.expectMessage(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                               Buttons::YesNo, Icon::None, Answer::Yes);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        viewSecondOfThreeMemos();
        c.change.apply(path(QStringLiteral("Memos.dat")), memos(c.theirs));
        expectDeleteQuestion();
        prompter.expectMessage(refused(QStringLiteral("The memo was not deleted; Memos.dat keeps all its memos.")));
        click(w(), "deleteButton");
        EXPECT_EQ(textsOnDisk(), c.before);
        EXPECT_EQ(memoText(), QStringLiteral("m2"));
        EXPECT_EQ(status(), c.status);

        expectDeleteQuestion();
        click(w(), "deleteButton");
        EXPECT_EQ(textsOnDisk(), c.after);
        prompter.verifyDone();
        window.reset();
        closeAllFiles();
    }
}

} // namespace
} // namespace ves::test
