// The memo window "NotePad" on the offscreen platform: its form, viewing and the user box, and the
// clipboard commands.
#include "MemoWindowTest.h"
#include "ScreenReading.h"

namespace ves::test {
namespace {

// ---------------------------------------------------------------------------------------------
// The form

TEST_F(MemoWindowTest, ControlsMenusAndTimerCarryTheirNamesAndCaptions)
{
    openWindow();
    // The object name is "NotePad" while the title says "Scribbet".
    EXPECT_EQ(window->objectName(), QStringLiteral("NotePad"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Scribbet"));

    // Read through textOf. The user box shows "All" and the From/About edit starts empty.
    const std::vector<std::pair<const char*, const char*>> captions{
        {"makeOrSaveButton", "Make New Memo"},
        {"viewOrStopButton", "View Memos"},
        {"memoToCaption", "Memo to:"},
        {"fromAboutCaption", "From/About:"},
        {"timeAndDateLabel", "Memo Time And Date"},
        {"statusLabel", "Add Memo Mode"},
        {"alarmLabel", "Alarm Not Set"},
        {"pictureRowCaption", "      Update  Delete     Print      Find      Alarm     Help     Exit"},
        {"userBox", "All"},
        {"fromAboutEdit", ""},
    };
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(textOf(w(), name), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(memoText(), Instructions);
    // scrollRange is written as "minimum..maximum at value", so nothing can be scrolled on open.
    EXPECT_EQ(scrollRange(), QStringLiteral("0..0 at 0"));
    // Each caption label names its edit as its buddy.
    EXPECT_EQ(child<QLabel>(w(), "memoToCaption")->buddy(), child<QWidget>(w(), "userBox"));
    EXPECT_EQ(child<QLabel>(w(), "fromAboutCaption")->buddy(), child<QWidget>(w(), "fromAboutEdit"));

    const std::vector<std::pair<const char*, const char*>> pictures{
        {"updateButton", "Update"}, {"deleteButton", "Delete"}, {"printButton", "Print"}, {"findButton", "Find"},
        {"alarmButton", "Alarm"},   {"helpButton", "Help"},     {"exitButton", "Exit"},
    };
    // The picture buttons are QToolButtons named by accessibleName, and each carries an icon
    // instead of a caption.
    for (const auto& [name, word] : pictures) {
        auto* picture = child<QToolButton>(w(), QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->accessibleName(), QString::fromLatin1(word)) << name;
        EXPECT_FALSE(picture->icon().isNull()) << name;
    }

    const std::vector<std::pair<const char*, const char*>> menuItems{
        {"fileMenu", "&File"},
        {"printTextAction", "&Print This Memo (Text Only)"},
        {"printPictureAction", "Print This Memo(&Graphic)"},
        {"exitAction", "E&xit"},
        {"editMenu", "&Edit  "},
        {"cutAction", "Cu&t from Memo"},
        {"copyAction", "&Copy Memo"},
        {"pasteAction", "&Paste to Memo"},
        {"memosMenu", "&Memos"},
        {"makeOrSaveAction", "&Make/Finish Making New Memo"},
        {"deleteAction", "&Delete Memo"},
        {"findAction", "F&ind"},
        {"viewAction", "&View Memos"},
        {"helpMenu", "&Help"},
        {"aboutAction", "&About"},
        {"helpAction", "&Help"},
        {"basicHelpAction", "&Basic Help"},
    };
    // Each name is looked up first as a QAction and then as a QMenu title. If neither is found,
    // the test adds a failure and still compares an empty text.
    for (const auto& [name, caption] : menuItems) {
        auto* item = w()->findChild<QAction*>(QString::fromLatin1(name));
        QString text;
        if (item)
            text = item->text();
        else if (auto* menu = w()->findChild<QMenu*>(QString::fromLatin1(name)))
            text = menu->title();
        else
            ADD_FAILURE() << "No menu item " << name;
        EXPECT_EQ(text, QString::fromUtf8(caption)) << name;
    }
    // helpSeparator must be a real separator action; helpAction must answer F1.
    auto* separator = w()->findChild<QAction*>(QStringLiteral("helpSeparator"));
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(w()->findChild<QAction*>(QStringLiteral("helpAction"))->shortcut(), QKeySequence(Qt::Key_F1));

    // The alarm timer runs from the moment the window opens, every 56000 ms.
    auto* timer = w()->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 56000);
    EXPECT_TRUE(timer->isActive());
}

// The controls that take the focus by the Tab key, in the order Tab walks them from the first.
QStringList tabOrder(QWidget* window, QWidget* first)
{
    // Walks nextInFocusChain from first. It keeps only visible widgets that take Tab focus, have a
    // name and are not Qt's internal "qt_" children. It stops back at first, or after 50 names if
    // the chain never returns.
    QStringList names;
    QWidget* at = first;
    do {
        if ((at->focusPolicy() & Qt::TabFocus) && at->isVisibleTo(window) && !at->objectName().isEmpty()
            && !at->objectName().startsWith(QStringLiteral("qt_")))
            names << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first && names.size() < 50);
    return names;
}

TEST_F(MemoWindowTest, ScreenReadersReadTheValueLinesAndTabbingFollowsTheScreen)
{
    openWindow();
    view();
    // Each value label must give screen readers the text it shows.
    for (const char* name : {"timeAndDateLabel", "statusLabel", "alarmLabel"}) {
        auto* label = child<QLabel>(w(), name);
        expectValueLabelReadsItsValue(label, label->text());
    }
    // The walk starts at the picture row, then the two mode buttons, the user box, From/About and
    // the memo text.
    EXPECT_EQ(tabOrder(w(), child<QWidget>(w(), "updateButton")),
              (QStringList{"updateButton", "deleteButton", "printButton", "findButton", "alarmButton", "helpButton",
                           "exitButton", "makeOrSaveButton", "viewOrStopButton", "userBox", "fromAboutEdit",
                           "memoTextEdit"}));
    // Wholly on a 1024x768 screen, frame and title bar included.
    EXPECT_LE(w()->minimumSizeHint().width(), 1000);
    // Both the minimum and the actual size leave room within 1024x768 for the frame and the title
    // bar.
    EXPECT_LE(w()->minimumSizeHint().height(), 700);
    EXPECT_LE(w()->size().width(), 1000);
    EXPECT_LE(w()->size().height(), 700);
}

TEST_F(MemoWindowTest, HelpAboutAndF1)
{
    openWindow();
    const QString help = QStringLiteral(
        "Scribbet: A powerful memo/note system. Displayed user is shown in the 'User/Memo to:' box.\r\n"
        "Update: Updates changes to the present memo during viewing.\r\n"
        "Delete: Remove the current memo.\r\n"
        "Print: Prints the current memo in text form.\r\n"
        "Find: Search for specified text within the memos.\r\n"
        "Alarm: Attach an alarm to the shown Memo.\r\n"
        "Exit: Quit Scribbet.\r\n"
        "Make New Memo: Set Scribbet to receive a new memo.\r\n"
        "Finished Save: Saved the New Memo from above.\r\n"
        "View Memos: Enter Memo Viewing mode.\r\n"
        "Stop View: Leave Memo Viewing mode.\r\n"
        "User/Memo to: The drop down list is supplied by the presently saved users.\r\n"
        "From/About: Optional additional information for the memo.The scroll bar at the bottom moves through "
        "the displayed user's memos while viewing.\r\n"
        "Menu Options:\r\n"
        "File: Text and full graphic {Print Memo(Graphic)} printing of memo.\r\n"
        "Edit: Standard edit commands.\r\n"
        "Memos: Menu versions of memo operations.\r\n"
        "More help available in main help or 'Scribbet.txt'.");
    // The From/About line runs into the scroll bar sentence with no break, so 18 lines hold 17
    // breaks.
    EXPECT_EQ(help.count(CrLf), 17);
    prompter.expectMessage(help, QStringLiteral("Scribbet Help"), Buttons::Ok, Icon::Information);
    // The Help button and Basic Help show the same message.
    click(w(), "helpButton");
    prompter.expectMessage(help, QStringLiteral("Scribbet Help"), Buttons::Ok, Icon::Information);
    triggerMenu(w(), "basicHelpAction");
    prompter.expectMessage(
        QStringLiteral("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database."),
        QStringLiteral("About the Vesmarin Program"), Buttons::Ok, Icon::Information);
    triggerMenu(w(), "aboutAction");
    // Help opens the help viewer and shows no message.
    triggerMenu(w(), "helpAction");
    EXPECT_EQ(helpViewer.shown, 1);
}

// ---------------------------------------------------------------------------------------------
// Viewing and the user box

TEST_F(MemoWindowTest, NoMemosFileShowsTheEmptyListWhenViewing)
{
    // No Memos.dat was seeded, so opening the window creates it empty.
    openWindow();
    EXPECT_EQ(fileBytes(QStringLiteral("Memos.dat")), QByteArray()); // created empty
    view();
    EXPECT_EQ(captions(), Viewing);
    EXPECT_EQ(memoText(), QStringLiteral("No Memos to this user!"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("Message Time And Date"));
    EXPECT_EQ(status(), QStringLiteral("No Memos Yet"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm Not Set"));
    EXPECT_EQ(scrollRange(), QStringLiteral("0..0 at 0"));

    // The view button toggles, so a second press stops viewing and brings back the instructions.
    view(); // Stop View
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(status(), QStringLiteral("Add Memo Mode"));
    EXPECT_EQ(memoText(), Instructions);
}

TEST_F(MemoWindowTest, UserBoxListsAllAmongTheUsersInAlphabeticalOrder)
{
    // "tom" is sorted between "Bob" and "Zed", so case is ignored. Users are padded to 25
    // characters, and "All" stays unpadded at the top.
    seedUsers({{QStringLiteral("tom")}, {QStringLiteral("Bob")}, {QStringLiteral("Zed")}});
    openWindow();
    auto* box = child<QComboBox>(w(), "userBox");
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    EXPECT_EQ(listed,
              (QStringList{QStringLiteral("All"), QStringLiteral("Bob").leftJustified(25),
                           QStringLiteral("tom").leftJustified(25), QStringLiteral("Zed").leftJustified(25)}));
}

TEST_F(MemoWindowTest, AllSeesOnlySharedMemosWhileTomSeesHisAndTheSharedOnesNewestFirst)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("secret")}});
    // Seeded in this order, so Tom's memos are "one", "two" (shared) and "five". "three" is for
    // Mary, and "four" is for "tom".
    seed({{QStringLiteral("Tom"), QStringLiteral("one")},
          {QStringLiteral("All"), QStringLiteral("two"), QStringLiteral("Bob"), QStringLiteral("12/15/96 9:04:33 AM"),
           QStringLiteral("09:04 AM"), QStringLiteral("12/15/96")},
          {QStringLiteral("Mary"), QStringLiteral("three")},
          {QStringLiteral("tom"), QStringLiteral("four")},
          {QStringLiteral("Tom"), QStringLiteral("five")}});
    openWindow();
    view();
    // All sees just the shared memo as number 1 of 1. The alarm label shows the date, two blanks,
    // then the time.
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  1 For All"));
    EXPECT_EQ(memoText(), QStringLiteral("two"));
    EXPECT_EQ(textOf(w(), "fromAboutEdit"), QStringLiteral("Bob"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("12/15/96 9:04:33 AM").leftJustified(30));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm: 12/15/96  09:04 AM"));
    EXPECT_EQ(scrollRange(), QStringLiteral("1..1 at 1"));

    // The stored password is "secret" and the answer given is padded with blanks, yet no refusal
    // is expected.
    expectPassword(QStringLiteral("Tom"), QStringLiteral(" secret "));
    // Picking Tom opens at his newest memo, number 3 of 3.
    typeUser(QStringLiteral("Tom"));
    // "tom" differs in its capital: not Tom's.
    EXPECT_EQ(status(), QStringLiteral("Memo No.  3 0f  3 For Tom"));
    EXPECT_EQ(memoText(), QStringLiteral("five"));
    EXPECT_EQ(scrollRange(), QStringLiteral("1..3 at 3"));

    moveTo(2);
    EXPECT_EQ(memoText(), QStringLiteral("two"));
    // The shared memo in Tom's list is tagged "(To All)".
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  3 For Tom (To All)"));
    moveTo(1);
    EXPECT_EQ(memoText(), QStringLiteral("one"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm Not Set"));
}

TEST_F(MemoWindowTest, AUserTypedWithATrailingBlankSeesHisOwnMemosWithoutTheSharedTag)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    seed({{QStringLiteral("All"), QStringLiteral("shared")}, {QStringLiteral("Tom"), QStringLiteral("his")}});
    openWindow();
    view();
    // The password question names the user with the blank.
    expectPassword(QStringLiteral("Tom "), QStringLiteral("pw"));
    child<QComboBox>(w(), "userBox")->setEditText(QStringLiteral("Tom ")); // picked with the blank
    EXPECT_EQ(memoText(), QStringLiteral("his"));
    // The status keeps the typed blank. On the shared memo that blank sits before the tag's own
    // blank, giving two blanks.
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For Tom "));
    moveTo(1);
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  2 For Tom  (To All)"));
}

TEST_F(MemoWindowTest, TypingInTheUserBoxRebuildsTheListAtEveryKeyAndAsksAtTheFullName)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    // Memos to "T" and "To" let each partial name show a list of its own. Neither is a user, so no
    // password is asked for them.
    seed({{QStringLiteral("T"), QStringLiteral("to T")},
          {QStringLiteral("To"), QStringLiteral("to To")},
          {QStringLiteral("All"), QStringLiteral("shared")},
          {QStringLiteral("Tom"), QStringLiteral("to Tom")}});
    openWindow();
    view();
    typeUser(QStringLiteral("T"));
    // For "T" the list holds "to T" and the shared memo, and it shows the newest, the shared one.
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For T (To All)"));
    EXPECT_EQ(memoText(), QStringLiteral("shared"));
    typeInto(w(), "userBox", QStringLiteral("o"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For To (To All)"));

    // Only the complete user name "Tom" asks for the password. A wrong answer shows the message
    // and puts the box back to "All".
    expectPassword(QStringLiteral("Tom"), QStringLiteral("wrong"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    typeInto(w(), "userBox", QStringLiteral("m"));
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  1 For All"));

    expectPassword(QStringLiteral("Tom"), QStringLiteral("pw"));
    // With the right password Tom sees the shared memo and his own, opening at "to Tom".
    typeUser(QStringLiteral("Tom"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For Tom"));
    EXPECT_EQ(memoText(), QStringLiteral("to Tom"));
}

TEST_F(MemoWindowTest, TheUserBoxIsOnlyTheAddresseeWhileIdleOrAdding)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    openWindow();
    // No password is expected here, so typing a user while idle must not ask for one.
    typeUser(QStringLiteral("Tom")); // idle: no question, nothing changes
    EXPECT_EQ(status(), QStringLiteral("Add Memo Mode"));
    newMemo();
    // While adding, the name need not be a user.
    typeUser(QStringLiteral("Nobody")); // adding: any text names the addressee
    setMemoText(QStringLiteral("hello"));
    newMemo(); // Finished/Save
    // The typed name is stored as the memo's addressee.
    EXPECT_EQ(memoOnDisk(1).to, QStringLiteral("Nobody"));
}

// ---------------------------------------------------------------------------------------------
// Clipboard

TEST_F(MemoWindowTest, CopyCutAndPaste)
{
    openWindow();
    newMemo();
    typeUser(QStringLiteral("Tom "));
    typeInto(w(), "fromAboutEdit", QStringLiteral("Bob"));
    setMemoText(QStringLiteral("Call me\nsoon"));
    // The editor's "\n" becomes CRLF on the clipboard, and the addressee keeps its trailing blank.
    const QString wholeMemo = QStringLiteral("Memo to: Tom \r\nMemo From/About: Bob\r\nCall me\r\nsoon");

    triggerMenu(w(), "copyAction"); // nothing selected
    EXPECT_EQ(clipboard.text(), wholeMemo);
    // Copying clears the clipboard once before setting its text.
    EXPECT_EQ(clipboard.clears, 1);

    // Selecting all counts as copying the whole memo.
    textEdit()->selectAll();
    triggerMenu(w(), "copyAction");
    EXPECT_EQ(clipboard.text(), wholeMemo);

    QTextCursor cursor = textEdit()->textCursor();
    // Positions 5 to 10 of "Call me\nsoon" select "me\nso", which is copied with its break as
    // CRLF.
    cursor.setPosition(5);
    cursor.setPosition(10, QTextCursor::KeepAnchor); // "me\nso"
    textEdit()->setTextCursor(cursor);
    triggerMenu(w(), "copyAction");
    EXPECT_EQ(clipboard.text(), QStringLiteral("me\r\nso"));

    // The clipboard is set first, so the checks after the cut can show what the cut left there.
    clipboard.setText(QStringLiteral("before"));
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor); // "Call "
    textEdit()->setTextCursor(cursor);
    triggerMenu(w(), "cutAction");
    // Cut removes "Call " from the memo, and the clipboard still holds "before".
    EXPECT_EQ(memoText(), QStringLiteral("me\nsoon"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("before"));

    // After the cut the cursor is at 0, so the paste puts "before" at the start of the text.
    triggerMenu(w(), "pasteAction");
    EXPECT_EQ(memoText(), QStringLiteral("beforeme\nsoon"));
    EXPECT_EQ(captions(), Adding);
    // The memo stays in adding mode with nothing written to Memos.dat.
    EXPECT_EQ(memoCount(), 0); // pasting saves nothing
}

} // namespace
} // namespace ves::test
