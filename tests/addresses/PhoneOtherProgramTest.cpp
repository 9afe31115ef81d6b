// Another program changes Phone.dat while the address window shows it: nothing is written over a
// record the window did not show, the window reads the file again and says so once, and what the
// user typed stays in the boxes for another try.
#include "AddressRecordsTest.h"
#include "OtherProgram.h"

#include <QFile>

namespace ves::test {

namespace {

using PhoneOtherProgram = AddressRecordsTest;

const StoredPhone Ann{"Ann", "1"};
const StoredPhone Bob{"Bob", "2"};
const StoredPhone Cy{"Cy", "3"};
const StoredPhone Eve{"Eve", "5"};

QString refused(const QString& what)
{
    return refusedElsewhere(what, QStringLiteral("Phone.dat"));
}

const QString SureQuestion = QStringLiteral("Are you sure you wish to delete this address record?");

} // namespace

// Bob's update goes to Bob where he is now, never over Ann who took his place.
TEST_F(PhoneOtherProgram, AnUpdateOfARecordReorderedInPlaceFollowsIt)
{
    const QByteArray reordered = stored({Bob, Ann, Cy});
    seed({Ann, Bob, Cy});
    openWindow();
    view();
    moveTo(2);
    typeInto(w(), "nameEdit", QStringLiteral("by"));
    rewriteInPlaceElsewhere(path("Phone.dat"), reordered);
    prompter.expectMessage(refused(QStringLiteral("The most recent change record failed")));
    click(w(), "updateButton");
    EXPECT_EQ(phoneBytes(), reordered);
    EXPECT_EQ(shownName(), QStringLiteral("Bobby"));
    EXPECT_EQ(status(), QStringLiteral("Record No.  1 0f  3 For All"));

    prompter.expectMessage(QStringLiteral("Update successful"), QStringLiteral("Record updated"));
    click(w(), "updateButton");
    EXPECT_EQ(phoneBytes(), stored({{"Bobby", "2"}, Ann, Cy}));
}

// A record that another program deleted while it was being changed cannot be followed: what was
// typed stays in the boxes, as a new record that Finished/Save adds, whether the other program
// renamed a new file over Phone.dat or rewrote it in place.
TEST_F(PhoneOtherProgram, AnUpdateOfARecordDeletedElsewhereKeepsWhatWasTypedAsANewRecord)
{
    for (const OtherProgramChange& deletion : {Replaced, RewrittenInPlace}) {
        SCOPED_TRACE(deletion.name);
        seed({Ann, Bob, Cy});
        openWindow();
        view();
        moveTo(2);
        typeInto(w(), "nameEdit", QStringLiteral("by"));
        deletion.apply(path("Phone.dat"), stored({Ann, Cy}));
        prompter.expectMessage(refused(QStringLiteral("The most recent change record failed")));
        click(w(), "updateButton");
        EXPECT_EQ(phoneBytes(), stored({Ann, Cy}));
        EXPECT_EQ(shownName(), QStringLiteral("Bobby"));
        EXPECT_EQ(modeCaptions(), Adding);
        EXPECT_EQ(status(), QStringLiteral("Adding New Record!"));

        click(w(), "makeOrSaveButton");
        EXPECT_EQ(phoneBytes(), stored({Ann, Cy, {"Bobby", "2"}}));
        EXPECT_EQ(modeCaptions(), Idle);
        prompter.verifyDone();
        window.reset();
    }
}

TEST_F(PhoneOtherProgram, AnAddRefusedAfterAnotherProgramChangedTheFileIsKeptForAnotherTry)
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
        openWindow();
        startAdd(QStringLiteral("Dan"), QStringLiteral("4 Elm"), QStringLiteral("4"));
        c.change.apply(path("Phone.dat"), c.theirs);
        prompter.expectMessage(refused(QStringLiteral("The most recent 'Add' record failed")));
        click(w(), "makeOrSaveButton");
        EXPECT_EQ(phoneBytes(), c.before);
        EXPECT_EQ(modeCaptions(), Adding);
        EXPECT_EQ(shownName(), QStringLiteral("Dan"));

        click(w(), "makeOrSaveButton");
        EXPECT_EQ(phoneBytes(), c.before + stored({{"Dan", "4", "4 Elm"}}));
        EXPECT_EQ(modeCaptions(), Idle);
        prompter.verifyDone();
        window.reset();
    }
}

TEST_F(PhoneOtherProgram, ADeleteAfterAnotherProgramChangedTheFileTakesOnlyTheRecordOnShow)
{
    struct Case {
        OtherProgramChange change;
        QByteArray theirs;
        QByteArray before; // the file once the other program is done
        bool asked;        // the change is found only under the rewrite's lock, after the question
        const char* bobAt;
        QByteArray after; // once Bob is deleted
    };
    const Case cases[] = {
        {Appended, stored({Eve}), stored({Ann, Bob, Cy, Eve}), true, "Record No.  2 0f  4 For All",
         stored({Ann, Cy, Eve})},
        {RewrittenInPlace, stored({Bob, Cy, Ann}), stored({Bob, Cy, Ann}), true, "Record No.  1 0f  3 For All",
         stored({Cy, Ann})},
        {Replaced, stored({Cy, Bob}), stored({Cy, Bob}), false, "Record No.  2 0f  2 For All", stored({Cy})},
    };
    const QString notDeleted =
        refused(QStringLiteral("The address record was not deleted; Phone.dat keeps all its records."));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change.name);
        seed({Ann, Bob, Cy});
        openWindow();
        view();
        moveTo(2);
        c.change.apply(path("Phone.dat"), c.theirs);
        if (c.asked)
            prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
        prompter.expectMessage(notDeleted);
        click(w(), "deleteButton");
        EXPECT_EQ(phoneBytes(), c.before);
        EXPECT_EQ(shownName(), QStringLiteral("Bob"));
        EXPECT_EQ(status(), QString::fromLatin1(c.bobAt));

        prompter.expectMessage(SureQuestion, QStringLiteral("Delete?"), Buttons::YesNo, Icon::None, Answer::Yes);
        prompter.expectMessage(QStringLiteral("Address/Phone Record deleted"));
        click(w(), "deleteButton");
        EXPECT_EQ(phoneBytes(), c.after);
        prompter.verifyDone();
        window.reset();
    }
}

TEST_F(PhoneOtherProgram, ASortAfterAnotherProgramAddedARecordKeepsIt)
{
    seed({Cy, Ann});
    openWindow();
    view();
    moveTo(1);
    appendElsewhere(path("Phone.dat"), stored({Bob}));
    prompter.expectMessage(refused(QStringLiteral("The address records were not sorted; Phone.dat keeps its order.")));
    click(w(), "sortButton");
    EXPECT_EQ(phoneBytes(), stored({Cy, Ann, Bob}));
    EXPECT_EQ(status(), QStringLiteral("Record No.  1 0f  3 For All"));

    prompter.expectMessage(QStringLiteral("Sort completed"));
    click(w(), "sortButton");
    EXPECT_EQ(phoneBytes(), stored({Ann, Bob, Cy}));
}

TEST_F(PhoneOtherProgram, AFilePastTheRecordLimitIsToldOnLoad)
{
    {
        QFile phone(path("Phone.dat"));
        ASSERT_TRUE(phone.open(QIODevice::WriteOnly));
        ASSERT_TRUE(phone.resize(qint64(MaxRecords + 1) * 160)); // sparse: no disk space taken
    }
    prompter.expectMessage(QStringLiteral("Phone.dat holds more records than the program can use; only the first "
                                          "32767 are shown, and the file is not rewritten."));
    openWindow();
}

} // namespace ves::test
