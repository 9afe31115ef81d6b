// The memo window's list: delete and find.
#include "MemoWindowTest.h"

namespace ves::test {
namespace {

// ---------------------------------------------------------------------------------------------
// Delete

TEST_F(MemoWindowTest, DeleteShowsThePrecedingMemoOrTheNewFirstOrNoMemosYet)
{
    struct Case {
        const char* name;
        int shownPlace;
        QString shownAfter;
        QString statusAfter;
    };
    // Deleting the memo at place 4 shows the one before it, m3. Deleting the first shows the new
    // first memo, m2. In both cases, four memos remain.
    const std::vector<Case> cases{
        {"first", 1, QStringLiteral("m2"), QStringLiteral("Memo No.  1 0f  4 For All")},
        {"fourth", 4, QStringLiteral("m3"), QStringLiteral("Memo No.  3 0f  4 For All")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seed({{QStringLiteral("All"), QStringLiteral("m1")},
              {QStringLiteral("All"), QStringLiteral("m2")},
              {QStringLiteral("All"), QStringLiteral("m3")},
              {QStringLiteral("All"), QStringLiteral("m4")},
              {QStringLiteral("All"), QStringLiteral("m5")}});
        // A leftover memo.tem is written before the delete. The delete must remove it.
        writeFile(QStringLiteral("memo.tem"), stored({QStringLiteral("All"), QStringLiteral("stale")}));
        openWindow();
        view();
        moveTo(c.shownPlace);
        prompter.expectMessage(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                               Buttons::YesNo, Icon::None, Answer::Yes);
        click(w(), "deleteButton");
        EXPECT_EQ(memoText(), c.shownAfter);
        EXPECT_EQ(status(), c.statusAfter);
        QStringList expected{QStringLiteral("m1"), QStringLiteral("m2"), QStringLiteral("m3"), QStringLiteral("m4"),
                             QStringLiteral("m5")};
        // Places are 1-based, so the deleted text sits at index shownPlace - 1.
        expected.removeAt(c.shownPlace - 1);
        EXPECT_EQ(textsOnDisk(), expected);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("memo.tem"))));
        // Resetting the window and closing files lets the next case seed the data file again.
        window.reset();
        closeAllFiles();
    }
}

TEST_F(MemoWindowTest, DeleteOfTheOnlyMemoOfAUserAsksWhetherToDeleteASharedOne)
{
    seedUsers({{QStringLiteral("Tom")}});
    // Tom's list holds only the memo to "All"; Mary's memo is not listed for him. Deleting a
    // shared memo asks a second question after the usual confirmation.
    seed({{QStringLiteral("Mary"), QStringLiteral("hers")}, {QStringLiteral("All"), QStringLiteral("shared")}});
    openWindow();
    view();
    typeUser(QStringLiteral("Tom"));
    const auto expectFirstQuestion = [this] {
        prompter.expectMessage(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                               Buttons::YesNo, Icon::None, Answer::Yes);
    };
    const QString notYours = QStringLiteral("This memo was left to 'All' users, not 'Tom', delete it anyway?");
    expectFirstQuestion();
    prompter.expectMessage(notYours, QStringLiteral("Not Your Memo, Delete Anyway?"), Buttons::OkCancel, Icon::None,
                           Answer::Cancel);
    // Cancel on the second question keeps both memos.
    click(w(), "deleteButton");
    EXPECT_EQ(memoCount(), 2);

    expectFirstQuestion();
    prompter.expectMessage(notYours, QStringLiteral("Not Your Memo, Delete Anyway?"), Buttons::OkCancel, Icon::None,
                           Answer::Ok);
    // Ok on the second question deletes the shared memo. Tom's list becomes empty, so the window
    // shows the no-memos texts.
    triggerMenu(w(), "deleteAction");
    EXPECT_EQ(textsOnDisk(), QStringList{QStringLiteral("hers")});
    EXPECT_EQ(status(), QStringLiteral("No Memos Yet"));
    EXPECT_EQ(memoText(), QStringLiteral("No Memos to this user!"));

    // Nothing left in Tom's list, Mary's memo stays.
    expectFirstQuestion();
    prompter.expectMessage(QStringLiteral("No Memos yet, so no Delete!"), QStringLiteral("No Memos"));
    click(w(), "deleteButton");
    EXPECT_EQ(textsOnDisk(), QStringList{QStringLiteral("hers")});
}

TEST_F(MemoWindowTest, DeleteOutsideViewingRefusesOrDropsTheMemoBeingEntered)
{
    seed({{QStringLiteral("All"), QStringLiteral("kept")}});
    openWindow();
    // Delete is refused while idle.
    prompter.expectMessage(QStringLiteral("Can't delete unless Viewing Memos"));
    click(w(), "deleteButton");

    newMemo();
    setMemoText(QStringLiteral("dropped"));
    // While adding, delete discards the memo being entered with the insufficient-memo message.
    // Nothing is written to disk.
    prompter.expectMessage(InsufficientMemo);
    click(w(), "deleteButton");
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(textsOnDisk(), QStringList{QStringLiteral("kept")});

    view();
    // Answering No leaves the memo in place.
    prompter.expectMessage(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                           Buttons::YesNo, Icon::None, Answer::No);
    click(w(), "deleteButton");
    EXPECT_EQ(memoCount(), 1);
}

TEST_F(MemoWindowTest, AfterADeleteTheAlarmsStayWithTheirMemos)
{
    seed({{QStringLiteral("All"), QStringLiteral("m1")},
          {QStringLiteral("All"), QStringLiteral("m2")},
          {QStringLiteral("All"), QStringLiteral("m3")},
          {QStringLiteral("All"), QStringLiteral("m4 rings"), {}, {}, QStringLiteral("09:04 AM")},
          {QStringLiteral("All"), QStringLiteral("m5")}});
    openWindow();
    view();
    moveTo(2);
    prompter.expectMessage(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                           Buttons::YesNo, Icon::None, Answer::Yes);
    // Deleting record 2 shows m1. It also moves "m4 rings" down to record 3, and its alarm must
    // follow it.
    click(w(), "deleteButton");
    EXPECT_EQ(memoText(), QStringLiteral("m1"));

    // The clock is set inside the alarm's minute, so the next tick finds the memo.
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    expectAnnouncement(QStringLiteral("All"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok,
                           [&] { EXPECT_EQ(memoText(), QStringLiteral("m4 rings")); });
    // The tick is driven directly instead of waiting for the timer.
    window->alarmTick();
    // The status names the alarm memo's new place, 3 of 4.
    EXPECT_EQ(status(), QStringLiteral("Memo No.  3 0f  4 For All"));
}

// ---------------------------------------------------------------------------------------------
// Find

TEST_F(MemoWindowTest, FindNumbersItsMatchesAndReportsTheEnd)
{
    seedUsers({{QStringLiteral("Tom")}});
    // Record 4 is addressed to Mary and is not in Tom's list, so it is never found even though it
    // contains "tom".
    seed({{QStringLiteral("Tom"), QStringLiteral("first")},
          {QStringLiteral("All"), QStringLiteral("nothing here"), QStringLiteral("x"),
           QStringLiteral("12/14/96 1:00:00 PM")},
          {QStringLiteral("All"), QStringLiteral("about tomatoes")},
          {QStringLiteral("Mary"), QStringLiteral("tom too, but not listed")},
          {QStringLiteral("All"), QStringLiteral("last"), QStringLiteral("From TOM")}});
    openWindow();
    // Find is refused outside viewing.
    prompter.expectMessage(QStringLiteral("Can only 'Find' while Viewing Memos"));
    click(w(), "findButton");

    view();
    typeUser(QStringLiteral("Tom"));
    const auto ask = [this](const QString& answer) {
        prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                             QString(), answer);
    };
    QStringList shownAtQuestions;
    // Each question records the memo on screen while it is open, so the test can check which memo
    // each match shows.
    const auto question = [&](int match, const QString& text, Answer answer) {
        prompter.expectMessage(QStringLiteral("Displayed is Memo number  %1 containing the Text '%2'\n\r"
                                              "Would you like to find the next memo containing this Text?")
                                   .arg(match)
                                   .arg(text),
                               QStringLiteral("Memo found,  Find next?"), Buttons::YesNo, Icon::None, answer,
                               [&] { shownAtQuestions << memoText(); });
    };

    // The search text is trimmed, and matching ignores case: "tom" finds Tom's own memo,
    // "tomatoes" and the from field "From TOM". The questions number the matches 1 to 3 in the
    // order found, not by record.
    ask(QStringLiteral("  tom "));
    question(1, QStringLiteral("tom"), Answer::Yes);
    question(2, QStringLiteral("tom"), Answer::Yes);
    question(3, QStringLiteral("tom"), Answer::Yes);
    prompter.expectMessage(QStringLiteral("No further memos found containing the Text 'tom'"),
                           QStringLiteral("No Further Memos Found."));
    click(w(), "findButton");
    EXPECT_EQ(shownAtQuestions,
              (QStringList{QStringLiteral("first"), QStringLiteral("about tomatoes"), QStringLiteral("last")}));

    shownAtQuestions.clear();
    // "12/14" appears only in memo 2's stamp, so the stamp is searched too.
    ask(QStringLiteral("12/14"));
    // Answering No stops the search and leaves the match on screen.
    question(1, QStringLiteral("12/14"), Answer::No);
    triggerMenu(w(), "findAction");
    EXPECT_EQ(memoText(), QStringLiteral("nothing here"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  4 For Tom (To All)"));

    // When there is no match, a message is shown and the memo on screen stays.
    ask(QStringLiteral("zebra"));
    prompter.expectMessage(QStringLiteral("No records found containing the Text 'zebra'"),
                           QStringLiteral("No Records Found."));
    click(w(), "findButton");
    EXPECT_EQ(memoText(), QStringLiteral("nothing here"));

    // An empty answer ends Find with no further prompt.
    ask(QString()); // cancelled
    click(w(), "findButton");
}

TEST_F(MemoWindowTest, FindWithoutMemosSaysSo)
{
    // Viewing with an empty file leaves nothing to search, and Find says so.
    openWindow();
    view();
    prompter.expectMessage(QStringLiteral("No Memos"));
    click(w(), "findButton");
}

} // namespace
} // namespace ves::test
