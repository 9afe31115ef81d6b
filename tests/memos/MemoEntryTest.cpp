// The memo window's new memos and updates, exit, close and activation.
#include "FileSizeLimit.h"
#include "MemoWindowTest.h"

namespace ves::test {
namespace {

// ---------------------------------------------------------------------------------------------
// New memos and updates

TEST_F(MemoWindowTest, ANewMemoIsStampedWhenBegunAndSavedTrimmedForTheChosenAddressee)
{
    openWindow();
    // The stamp is taken when the memo is begun. Advancing the clock 600 seconds before saving
    // shows the stamp is not retaken at save time.
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 33)));
    newMemo();
    EXPECT_EQ(captions(), Adding);
    EXPECT_EQ(status(), QStringLiteral("Adding New Memo Number 1!"));
    // The stamp has no leading zero on the hour and includes seconds.
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Click 'Alarm' to set an alarm for this Memo"));
    EXPECT_EQ(memoText(), QString());

    clock.advanceSeconds(600);
    typeUser(QStringLiteral(" Tom "));
    typeInto(w(), "fromAboutEdit", QStringLiteral("  Bob "));
    setMemoText(QStringLiteral("  line one\nline two  "));
    triggerMenu(w(), "makeOrSaveAction"); // as Finished/Save
    EXPECT_EQ(captions(), Idle);
    // Saving returns the window to idle and counts the memo as new.
    EXPECT_EQ(status(), QStringLiteral("1 New Memos!"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(memoText(), Instructions);

    const MemoOnDisk memo = memoOnDisk(1);
    // The addressee, the from field and the text are all trimmed at both ends. The line break
    // inside the text is stored as CR LF.
    EXPECT_EQ(memo.to, QStringLiteral("Tom"));
    EXPECT_EQ(memo.from, QStringLiteral("Bob"));
    EXPECT_EQ(memo.stamp, QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(memo.text, QStringLiteral("line one\r\nline two"));
    // No alarm was set, so both alarm fields are stored empty.
    EXPECT_EQ(memo.alarmTime + memo.alarmDate, QString());
}

TEST_F(MemoWindowTest, TheTextBoxTakesAThousandCharactersAndTheFileKeeps940)
{
    openWindow();
    newMemo();
    typeInto(w(), "memoTextEdit", QString(1005, u'x'));
    // The box stops at 1000 characters, so 5 of the 1005 typed are lost.
    EXPECT_EQ(memoText().size(), 1000);
    // Starting another memo saves the current one first. The file keeps only the first 940
    // characters of it.
    newMemo();
    EXPECT_EQ(memoOnDisk(1).text, QString(940, u'x'));

    // A line break counts as two: a paste keeps only what fits.
    newMemo();
    clipboard.setText(QString(995, u'a') + CrLf + QStringLiteral("bcdef"));
    triggerMenu(w(), "pasteAction");
    // The box holds 995 'a', then a line break counted as 2, giving 997. That leaves room for 3
    // more characters, so "bcd" is kept and "ef" is dropped.
    EXPECT_EQ(memoText(), QString(995, u'a') + u'\n' + QStringLiteral("bcd"));
}

TEST_F(MemoWindowTest, TheNewMemoCountStartsAgainWhenViewingStarts)
{
    openWindow();
    newMemo();
    setMemoText(QStringLiteral("first"));
    newMemo();
    EXPECT_EQ(status(), QStringLiteral("1 New Memos!"));
    // Starting and then stopping a view resets the new-memo count, so the next memo is numbered 1
    // again.
    view();
    view(); // Stop View
    newMemo();
    EXPECT_EQ(status(), QStringLiteral("Adding New Memo Number 1!"));
}

TEST_F(MemoWindowTest, RefusedMemosCountAndBlankBoxesAreNotEmpty)
{
    openWindow();
    newMemo();
    // An empty memo is refused when the next one is started. The window returns to idle and the
    // stamp label shows its placeholder.
    prompter.expectMessage(InsufficientMemo);
    newMemo();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("Memo Time and Date"));
    EXPECT_EQ(memoCount(), 0);

    newMemo();
    typeInto(w(), "fromAboutEdit", QStringLiteral("   ")); // only blanks: saved, empty
    newMemo();
    // The refused memo still counted, so this saved one is number 2.
    EXPECT_EQ(status(), QStringLiteral("2 New Memos!"));
    ASSERT_EQ(memoCount(), 1);
    EXPECT_EQ(memoOnDisk(1).from + memoOnDisk(1).text, QString());

    newMemo();
    prompter.expectMessage(InsufficientMemo);
    newMemo();
    // A refused memo again raises the count, here to 3, while the file keeps its single record.
    EXPECT_EQ(status(), QStringLiteral("3 New Memos!"));
    EXPECT_EQ(memoCount(), 1);
}

TEST_F(MemoWindowTest, UpdateKeepsTheStampAndTheAddresseeOfTheMemo)
{
    seedUsers({{QStringLiteral("Tom")}});
    seed(
        {{QStringLiteral("All"), QStringLiteral("old"), QStringLiteral("Bob"), QStringLiteral("12/15/96 9:04:33 AM")}});
    openWindow();
    // Update is refused outside viewing.
    prompter.expectMessage(QStringLiteral("Update cancelled, only possible while Viewing Memos"));
    click(w(), "updateButton");

    view();
    typeUser(QStringLiteral("Tom"));
    // The hour passes before the update, so a kept stamp proves the update does not restamp the
    // memo.
    clock.advanceSeconds(3600);
    setMemoText(QStringLiteral("new text"));
    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    click(w(), "updateButton");
    const MemoOnDisk memo = memoOnDisk(1);
    // Neither the addressee nor the from field is taken from the window's user: "All" and "Bob"
    // stay, and only the text changes.
    EXPECT_EQ(memo.to, QStringLiteral("All"));
    EXPECT_EQ(memo.stamp, QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(memo.text, QStringLiteral("new text"));
    EXPECT_EQ(memo.from, QStringLiteral("Bob"));

    // With both text and from field emptied, the update is refused and the stored text stays.
    textEdit()->clear();
    child<QLineEdit>(w(), "fromAboutEdit")->clear();
    prompter.expectMessage(QStringLiteral("Insufficient information in the present record, it will not be saved"));
    click(w(), "updateButton");
    EXPECT_EQ(memoOnDisk(1).text, QStringLiteral("new text"));
}

TEST_F(MemoWindowTest, AFullDiskKeepsTheNewMemoInTheWindow)
{
    seed({{QStringLiteral("All"), QStringLiteral("first")}});
    openWindow();
    newMemo();
    setMemoText(QStringLiteral("must not be lost"));
    {
        // The file size limit holds only inside this block, so the save attempted within it fails
        // with EFBIG.
        const FileSizeLimit diskFull(1080);
        prompter.expectMessage(QStringLiteral("The most recent 'Add' record failed\r\nMemos.dat: ")
                               + qt_error_string(EFBIG));
        newMemo();
    }
    // After the failed save, the window stays in adding mode with the text intact, and only the
    // seeded memo is on disk.
    EXPECT_EQ(captions(), Adding);
    EXPECT_EQ(memoText(), QStringLiteral("must not be lost"));
    EXPECT_EQ(memoCount(), 1);

    newMemo(); // room again
    EXPECT_EQ(textsOnDisk(), (QStringList{QStringLiteral("first"), QStringLiteral("must not be lost")}));
}

TEST_F(MemoWindowTest, ExitAsksToQuitAndWhetherToSaveTheMemoBeingEntered)
{
    struct Case {
        const char* name;
        const char* item;
        Answer quit;
        std::optional<Answer> save;
        bool closed;
        int memos;
    };
    // The save question is only asked after the quit question is answered Ok. Cancel on either
    // question keeps the window open and the memo unsaved.
    const std::vector<Case> cases{
        {"picture, keep the memo", "exitButton", Answer::Ok, Answer::Yes, true, 1},
        {"menu, drop the memo", "exitAction", Answer::Ok, Answer::No, true, 0},
        {"picture, cancel the save question", "exitButton", Answer::Ok, Answer::Cancel, false, 0},
        {"menu, do not quit", "exitAction", Answer::Cancel, std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptying the data file before each case makes the expected memo count start at zero.
        writeFile(QStringLiteral("Memos.dat"), {});
        openWindow();
        newMemo();
        setMemoText(QStringLiteral("note"));
        prompter.expectMessage(QStringLiteral("Do you wish to quit Scribbet"), QStringLiteral("Quitting Scribbet"),
                               Buttons::OkCancel, Icon::None, c.quit);
        if (c.save)
            prompter.expectMessage(QStringLiteral("New Memo is being added, do you wish to save it?"),
                                   QStringLiteral("Adding Memo?"), Buttons::YesNoCancel, Icon::None, *c.save);
        // Items whose names end in "Button" are clicked; the rest are menu actions.
        if (QString::fromLatin1(c.item).endsWith(QStringLiteral("Button")))
            click(w(), QString::fromLatin1(c.item));
        else
            triggerMenu(w(), QString::fromLatin1(c.item));
        // This checks that every expected prompt was shown, so a question that never appeared also
        // fails the case.
        prompter.verifyDone();
        EXPECT_EQ(window->isVisible(), !c.closed);
        EXPECT_EQ(memoCount(), c.memos);
        if (!c.closed) {
            EXPECT_EQ(captions(), Adding);
            EXPECT_EQ(memoText(), QStringLiteral("note"));
        }
        // Destroying the window and closing files lets the next case rewrite the data file and
        // open a fresh window.
        window.reset();
        closeAllFiles();
    }
}

TEST_F(MemoWindowTest, TheCloseControlDropsTheMemoAndStopsTheTimer)
{
    // Closing through the window's close control asks nothing, drops the unsaved memo and stops
    // the alarm timer.
    openWindow();
    newMemo();
    setMemoText(QStringLiteral("note"));
    window->close();
    EXPECT_FALSE(w()->findChild<QTimer*>(QStringLiteral("alarmTimer"))->isActive());
    EXPECT_EQ(memoCount(), 0);
}

TEST_F(MemoWindowTest, ActivationSavesTheMemoBeingEnteredForItsAddresseeAndComesBackIdle)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    seed({{QStringLiteral("Tom"), QStringLiteral("old")}});
    openWindow();
    newMemo();
    typeUser(QStringLiteral("Tom"));
    setMemoText(QStringLiteral("fresh"));
    // Activation saves the memo for the addressee typed into the window. It then returns to idle
    // with the user reset to "All".
    window->activationStep();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(status(), QStringLiteral("Add Memo Mode"));
    ASSERT_EQ(memoCount(), 2);
    EXPECT_EQ(memoOnDisk(2).to, QStringLiteral("Tom"));
    EXPECT_EQ(memoOnDisk(2).text, QStringLiteral("fresh"));

    // While viewing: back idle with the user "All", and no question for the reload.
    view();
    // Tom has a password, so typing his name while viewing asks for it before his memos are shown.
    expectPassword(QStringLiteral("Tom"), QStringLiteral("pw"));
    typeUser(QStringLiteral("Tom"));
    window->activationStep();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
}

} // namespace
} // namespace ves::test
