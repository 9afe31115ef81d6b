// The memo window "NotePad" on the offscreen platform: its states, the user box, new memos and
// updates, the alarm display, delete, find, the clipboard commands and printing.
#include "FileSizeLimit.h"
#include "OtherProgram.h"
#include "ScreenReading.h"
#include "WindowTest.h"
#include "memos/AlarmDialog.h"
#include "memos/MemoWindow.h"
#include "store/RecordFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>

#include <initializer_list>
#include <memory>
#include <unistd.h>

namespace ves::test {
namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Instructions =
    QStringLiteral("Click 'Make New Memo' to leave a memo.\nClick 'View Memos' to view existing memos.");
const QString InsufficientMemo = QStringLiteral("Insufficient information in the present Memo, it will not be saved");
const QString Idle = QStringLiteral("Make New Memo|View Memos");
const QString Viewing = QStringLiteral("Make New Memo|Stop View");
const QString Adding = QStringLiteral("Finished/Save|View Memos");

// A memo as Memos.dat holds it; fields left out are blank.
struct StoredMemo {
    QString to = QStringLiteral("All");
    QString text{};
    QString from{};
    QString stamp = QStringLiteral("12/13/96 8:00:00 AM");
    QString alarmTime{};
    QString alarmDate{};
};

// The 1080 bytes of a memo, built here by hand; characters taken as Latin-1.
QByteArray stored(const StoredMemo& memo)
{
    const auto field = [](const QString& value, int width) { return value.toLatin1().leftJustified(width, ' ', true); };
    return field(memo.to, 25) + field(memo.from, 25) + field(memo.stamp, 30) + field(memo.text, 940)
        + field(memo.alarmTime, 30) + field(memo.alarmDate, 30);
}

struct StoredUser {
    QString name;
    QString password{};
};

QByteArray storedUser(const StoredUser& user)
{
    const auto field = [](const QString& value, int width) { return value.toLatin1().leftJustified(width, ' ', true); };
    return field(user.name, 25) + QByteArray(25 + 25 + 30 + 20, ' ') + field(user.password, 10);
}

// Fields of record n (from 1) of Memos.dat as stored, trimmed.
struct MemoOnDisk {
    QString to, from, stamp, text, alarmTime, alarmDate;
};

// A printer that also notes how the window looked when its image was taken.
class SnapshotPrinter : public RecordingPrinter {
public:
    bool printWindowImage(QWidget& window) override
    {
        for (const char* name : {"memoToCaption", "userBox", "fromAboutCaption", "fromAboutEdit", "timeAndDateLabel", "memoTextEdit"})
            places[QString::fromLatin1(name)] = window.findChild<QWidget*>(QString::fromLatin1(name))->geometry();
        for (const char* name : {"deleteButton", "updateButton", "exitButton", "helpButton", "printButton", "findButton", "alarmButton", "statusLabel",
                                 "pictureRowCaption", "alarmLabel", "makeOrSaveButton", "viewOrStopButton", "recordScrollBar", "memoToCaption", "memoTextEdit"})
            shown[QString::fromLatin1(name)] = window.findChild<QWidget*>(QString::fromLatin1(name))->isVisible();
        return RecordingPrinter::printWindowImage(window);
    }
    QHash<QString, QRect> places;
    QHash<QString, bool> shown;
};

class MemoWindowTest : public WindowTest {
protected:
    void TearDown() override
    {
        window.reset();
        WindowTest::TearDown();
    }

    void seed(std::initializer_list<StoredMemo> memos)
    {
        QByteArray bytes;
        for (const StoredMemo& memo : memos)
            bytes += stored(memo);
        writeFile(QStringLiteral("Memos.dat"), bytes);
    }
    void seedUsers(std::initializer_list<StoredUser> users)
    {
        QByteArray bytes;
        for (const StoredUser& user : users)
            bytes += storedUser(user);
        writeFile(QStringLiteral("Book.dat"), bytes);
    }

    // Creates, loads and shows the window, and runs its activation step as the registry would.
    void openWindow(Platform& with)
    {
        window = std::make_unique<MemoWindow>(with);
        window->load();
        window->show();
        window->activationStep();
    }
    void openWindow() { openWindow(platform); }

    QWidget* w() { return window.get(); }
    void view() { click(w(), "viewOrStopButton"); }
    void newMemo() { click(w(), "makeOrSaveButton"); }
    // Replaces the user box's text by typing it key by key (the emptied box asks nothing).
    void typeUser(const QString& text)
    {
        child<QComboBox>(w(), "userBox")->lineEdit()->clear();
        typeInto(w(), "userBox", text);
    }
    void setMemoText(const QString& text) { textEdit()->setPlainText(text); }
    void moveTo(int place) { scrollBar()->setValue(place); }

    QPlainTextEdit* textEdit() { return child<QPlainTextEdit>(w(), "memoTextEdit"); }
    QScrollBar* scrollBar() { return child<QScrollBar>(w(), "recordScrollBar"); }
    QString captions() { return textOf(w(), "makeOrSaveButton") + u'|' + textOf(w(), "viewOrStopButton"); }
    QString status() { return textOf(w(), "statusLabel"); }
    QString memoText() { return textOf(w(), "memoTextEdit"); }
    QString user() { return textOf(w(), "userBox"); }
    QString scrollRange()
    {
        return QStringLiteral("%1..%2 at %3").arg(scrollBar()->minimum()).arg(scrollBar()->maximum()).arg(scrollBar()->value());
    }

    int memoCount() const { return static_cast<int>(fileBytes(QStringLiteral("Memos.dat")).size() / 1080); }
    MemoOnDisk memoOnDisk(int n) const
    {
        const QByteArray record = fileBytes(QStringLiteral("Memos.dat")).mid((n - 1) * 1080, 1080);
        const auto field = [&](int at, int width) { return QString::fromLatin1(record.mid(at, width)).trimmed(); };
        return {field(0, 25), field(25, 25), field(50, 30), field(80, 940), field(1020, 30), field(1050, 30)};
    }
    QStringList textsOnDisk() const
    {
        QStringList texts;
        for (int n = 1; n <= memoCount(); ++n)
            texts << memoOnDisk(n).text;
        return texts;
    }

    void expectPassword(const QString& typed, const QString& answer)
    {
        prompter.expectHiddenInput(QStringLiteral("Input Password for '") + typed + u'\'', ApplicationTitle, answer);
    }
    void expectAnnouncement(const QString& addressee)
    {
        prompter.expectMessage(QStringLiteral("There is an Alarm Memo for ") + addressee + u'!',
                               QStringLiteral("Incoming Alarm Memo!"));
    }
    void expectDisplayed()
    {
        prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                               QStringLiteral("Alarm Memo Displayed!"));
    }

    std::unique_ptr<MemoWindow> window;
};



// ---------------------------------------------------------------------------------------------
// The form

TEST_F(MemoWindowTest, ControlsMenusAndTimerCarryTheirNamesAndCaptions)
{
    openWindow();
    EXPECT_EQ(window->objectName(), QStringLiteral("NotePad"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Scribbet"));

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
    EXPECT_EQ(scrollRange(), QStringLiteral("0..0 at 0"));
    EXPECT_EQ(child<QLabel>(w(), "memoToCaption")->buddy(), child<QWidget>(w(), "userBox"));
    EXPECT_EQ(child<QLabel>(w(), "fromAboutCaption")->buddy(), child<QWidget>(w(), "fromAboutEdit"));

    const std::vector<std::pair<const char*, const char*>> pictures{
        {"updateButton", "Update"}, {"deleteButton", "Delete"}, {"printButton", "Print"}, {"findButton", "Find"},
        {"alarmButton", "Alarm"},  {"helpButton", "Help"},   {"exitButton", "Exit"},
    };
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
    auto* separator = w()->findChild<QAction*>(QStringLiteral("helpSeparator"));
    ASSERT_NE(separator, nullptr);
    EXPECT_TRUE(separator->isSeparator());
    EXPECT_EQ(w()->findChild<QAction*>(QStringLiteral("helpAction"))->shortcut(), QKeySequence(Qt::Key_F1));

    auto* timer = w()->findChild<QTimer*>(QStringLiteral("alarmTimer"));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->interval(), 56000);
    EXPECT_TRUE(timer->isActive());
}

// The controls that take the focus by the Tab key, in the order Tab walks them from the first.
QStringList tabOrder(QWidget* window, QWidget* first)
{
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
    for (const char* name : {"timeAndDateLabel", "statusLabel", "alarmLabel"}) {
        auto* label = child<QLabel>(w(), name);
        expectValueLabelReadsItsValue(label, label->text());
    }
    EXPECT_EQ(tabOrder(w(), child<QWidget>(w(), "updateButton")),
              (QStringList{"updateButton", "deleteButton", "printButton", "findButton", "alarmButton", "helpButton",
                           "exitButton", "makeOrSaveButton", "viewOrStopButton", "userBox", "fromAboutEdit",
                           "memoTextEdit"}));
    // Wholly on a 1024x768 screen, frame and title bar included.
    EXPECT_LE(w()->minimumSizeHint().width(), 1000);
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
    EXPECT_EQ(help.count(CrLf), 17);
    prompter.expectMessage(help, QStringLiteral("Scribbet Help"), Buttons::Ok, Icon::Information);
    click(w(), "helpButton");
    prompter.expectMessage(help, QStringLiteral("Scribbet Help"), Buttons::Ok, Icon::Information);
    triggerMenu(w(), "basicHelpAction");
    prompter.expectMessage(
        QStringLiteral("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database."),
        QStringLiteral("About the Vesmarin Program"), Buttons::Ok, Icon::Information);
    triggerMenu(w(), "aboutAction");
    triggerMenu(w(), "helpAction");
    EXPECT_EQ(helpViewer.shown, 1);
}

// ---------------------------------------------------------------------------------------------
// Viewing and the user box

TEST_F(MemoWindowTest, NoMemosFileShowsTheEmptyListWhenViewing)
{
    openWindow();
    EXPECT_EQ(fileBytes(QStringLiteral("Memos.dat")), QByteArray());   // created empty
    view();
    EXPECT_EQ(captions(), Viewing);
    EXPECT_EQ(memoText(), QStringLiteral("No Memos to this user!"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("Message Time And Date"));
    EXPECT_EQ(status(), QStringLiteral("No Memos Yet"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm Not Set"));
    EXPECT_EQ(scrollRange(), QStringLiteral("0..0 at 0"));

    view();   // Stop View
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(status(), QStringLiteral("Add Memo Mode"));
    EXPECT_EQ(memoText(), Instructions);
}

TEST_F(MemoWindowTest, UserBoxListsAllAmongTheUsersInAlphabeticalOrder)
{
    seedUsers({{QStringLiteral("tom")}, {QStringLiteral("Bob")}, {QStringLiteral("Zed")}});
    openWindow();
    auto* box = child<QComboBox>(w(), "userBox");
    QStringList listed;
    for (int i = 0; i < box->count(); ++i)
        listed << box->itemText(i);
    EXPECT_EQ(listed, (QStringList{QStringLiteral("All"), QStringLiteral("Bob").leftJustified(25),
                                   QStringLiteral("tom").leftJustified(25), QStringLiteral("Zed").leftJustified(25)}));
}

TEST_F(MemoWindowTest, AllSeesOnlySharedMemosWhileTomSeesHisAndTheSharedOnesNewestFirst)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("secret")}});
    seed({{QStringLiteral("Tom"), QStringLiteral("one")},
          {QStringLiteral("All"), QStringLiteral("two"), QStringLiteral("Bob"), QStringLiteral("12/15/96 9:04:33 AM"),
           QStringLiteral("09:04 AM"), QStringLiteral("12/15/96")},
          {QStringLiteral("Mary"), QStringLiteral("three")},
          {QStringLiteral("tom"), QStringLiteral("four")},
          {QStringLiteral("Tom"), QStringLiteral("five")}});
    openWindow();
    view();
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  1 For All"));
    EXPECT_EQ(memoText(), QStringLiteral("two"));
    EXPECT_EQ(textOf(w(), "fromAboutEdit"), QStringLiteral("Bob"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("12/15/96 9:04:33 AM").leftJustified(30));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm: 12/15/96  09:04 AM"));
    EXPECT_EQ(scrollRange(), QStringLiteral("1..1 at 1"));

    expectPassword(QStringLiteral("Tom"), QStringLiteral(" secret "));
    typeUser(QStringLiteral("Tom"));
    // "tom" differs in its capital: not Tom's.
    EXPECT_EQ(status(), QStringLiteral("Memo No.  3 0f  3 For Tom"));
    EXPECT_EQ(memoText(), QStringLiteral("five"));
    EXPECT_EQ(scrollRange(), QStringLiteral("1..3 at 3"));

    moveTo(2);
    EXPECT_EQ(memoText(), QStringLiteral("two"));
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
    expectPassword(QStringLiteral("Tom "), QStringLiteral("pw"));
    child<QComboBox>(w(), "userBox")->setEditText(QStringLiteral("Tom "));   // picked with the blank
    EXPECT_EQ(memoText(), QStringLiteral("his"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For Tom "));
    moveTo(1);
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  2 For Tom  (To All)"));
}

TEST_F(MemoWindowTest, TypingInTheUserBoxRebuildsTheListAtEveryKeyAndAsksAtTheFullName)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    seed({{QStringLiteral("T"), QStringLiteral("to T")},
          {QStringLiteral("To"), QStringLiteral("to To")},
          {QStringLiteral("All"), QStringLiteral("shared")},
          {QStringLiteral("Tom"), QStringLiteral("to Tom")}});
    openWindow();
    view();
    typeUser(QStringLiteral("T"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For T (To All)"));
    EXPECT_EQ(memoText(), QStringLiteral("shared"));
    typeInto(w(), "userBox", QStringLiteral("o"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For To (To All)"));

    expectPassword(QStringLiteral("Tom"), QStringLiteral("wrong"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    typeInto(w(), "userBox", QStringLiteral("m"));
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  1 0f  1 For All"));

    expectPassword(QStringLiteral("Tom"), QStringLiteral("pw"));
    typeUser(QStringLiteral("Tom"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For Tom"));
    EXPECT_EQ(memoText(), QStringLiteral("to Tom"));
}

TEST_F(MemoWindowTest, TheUserBoxIsOnlyTheAddresseeWhileIdleOrAdding)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    openWindow();
    typeUser(QStringLiteral("Tom"));          // idle: no question, nothing changes
    EXPECT_EQ(status(), QStringLiteral("Add Memo Mode"));
    newMemo();
    typeUser(QStringLiteral("Nobody"));       // adding: any text names the addressee
    setMemoText(QStringLiteral("hello"));
    newMemo();                                 // Finished/Save
    EXPECT_EQ(memoOnDisk(1).to, QStringLiteral("Nobody"));
}

// ---------------------------------------------------------------------------------------------
// New memos and updates

TEST_F(MemoWindowTest, ANewMemoIsStampedWhenBegunAndSavedTrimmedForTheChosenAddressee)
{
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 33)));
    newMemo();
    EXPECT_EQ(captions(), Adding);
    EXPECT_EQ(status(), QStringLiteral("Adding New Memo Number 1!"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Click 'Alarm' to set an alarm for this Memo"));
    EXPECT_EQ(memoText(), QString());

    clock.advanceSeconds(600);
    typeUser(QStringLiteral(" Tom "));
    typeInto(w(), "fromAboutEdit", QStringLiteral("  Bob "));
    setMemoText(QStringLiteral("  line one\nline two  "));
    triggerMenu(w(), "makeOrSaveAction");   // as Finished/Save
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(status(), QStringLiteral("1 New Memos!"));
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(memoText(), Instructions);

    const MemoOnDisk memo = memoOnDisk(1);
    EXPECT_EQ(memo.to, QStringLiteral("Tom"));
    EXPECT_EQ(memo.from, QStringLiteral("Bob"));
    EXPECT_EQ(memo.stamp, QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(memo.text, QStringLiteral("line one\r\nline two"));
    EXPECT_EQ(memo.alarmTime + memo.alarmDate, QString());
}

TEST_F(MemoWindowTest, TheTextBoxTakesAThousandCharactersAndTheFileKeeps940)
{
    openWindow();
    newMemo();
    typeInto(w(), "memoTextEdit", QString(1005, u'x'));
    EXPECT_EQ(memoText().size(), 1000);
    newMemo();
    EXPECT_EQ(memoOnDisk(1).text, QString(940, u'x'));

    // A line break counts as two: a paste keeps only what fits.
    newMemo();
    clipboard.setText(QString(995, u'a') + CrLf + QStringLiteral("bcdef"));
    triggerMenu(w(), "pasteAction");
    EXPECT_EQ(memoText(), QString(995, u'a') + u'\n' + QStringLiteral("bcd"));
}

TEST_F(MemoWindowTest, TheNewMemoCountStartsAgainWhenViewingStarts)
{
    openWindow();
    newMemo();
    setMemoText(QStringLiteral("first"));
    newMemo();
    EXPECT_EQ(status(), QStringLiteral("1 New Memos!"));
    view();
    view();   // Stop View
    newMemo();
    EXPECT_EQ(status(), QStringLiteral("Adding New Memo Number 1!"));
}

TEST_F(MemoWindowTest, RefusedMemosCountAndBlankBoxesAreNotEmpty)
{
    openWindow();
    newMemo();
    prompter.expectMessage(InsufficientMemo);
    newMemo();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(textOf(w(), "timeAndDateLabel"), QStringLiteral("Memo Time and Date"));
    EXPECT_EQ(memoCount(), 0);

    newMemo();
    typeInto(w(), "fromAboutEdit", QStringLiteral("   "));   // only blanks: saved, empty
    newMemo();
    EXPECT_EQ(status(), QStringLiteral("2 New Memos!"));
    ASSERT_EQ(memoCount(), 1);
    EXPECT_EQ(memoOnDisk(1).from + memoOnDisk(1).text, QString());

    newMemo();
    prompter.expectMessage(InsufficientMemo);
    newMemo();
    EXPECT_EQ(status(), QStringLiteral("3 New Memos!"));
    EXPECT_EQ(memoCount(), 1);
}

TEST_F(MemoWindowTest, UpdateKeepsTheStampAndTheAddresseeOfTheMemo)
{
    seedUsers({{QStringLiteral("Tom")}});
    seed({{QStringLiteral("All"), QStringLiteral("old"), QStringLiteral("Bob"), QStringLiteral("12/15/96 9:04:33 AM")}});
    openWindow();
    prompter.expectMessage(QStringLiteral("Update cancelled, only possible while Viewing Memos"));
    click(w(), "updateButton");

    view();
    typeUser(QStringLiteral("Tom"));
    clock.advanceSeconds(3600);
    setMemoText(QStringLiteral("new text"));
    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    click(w(), "updateButton");
    const MemoOnDisk memo = memoOnDisk(1);
    EXPECT_EQ(memo.to, QStringLiteral("All"));
    EXPECT_EQ(memo.stamp, QStringLiteral("12/15/96 9:04:33 AM"));
    EXPECT_EQ(memo.text, QStringLiteral("new text"));
    EXPECT_EQ(memo.from, QStringLiteral("Bob"));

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
        const FileSizeLimit diskFull(1080);
        prompter.expectMessage(QStringLiteral("The most recent 'Add' record failed\r\nMemos.dat: ")
                               + qt_error_string(EFBIG));
        newMemo();
    }
    EXPECT_EQ(captions(), Adding);
    EXPECT_EQ(memoText(), QStringLiteral("must not be lost"));
    EXPECT_EQ(memoCount(), 1);

    newMemo();   // room again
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
    const std::vector<Case> cases{
        {"picture, keep the memo", "exitButton", Answer::Ok, Answer::Yes, true, 1},
        {"menu, drop the memo", "exitAction", Answer::Ok, Answer::No, true, 0},
        {"picture, cancel the save question", "exitButton", Answer::Ok, Answer::Cancel, false, 0},
        {"menu, do not quit", "exitAction", Answer::Cancel, std::nullopt, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(QStringLiteral("Memos.dat"), {});
        openWindow();
        newMemo();
        setMemoText(QStringLiteral("note"));
        prompter.expectMessage(QStringLiteral("Do you wish to quit Scribbet"), QStringLiteral("Quitting Scribbet"),
                               Buttons::OkCancel, Icon::None, c.quit);
        if (c.save)
            prompter.expectMessage(QStringLiteral("New Memo is being added, do you wish to save it?"),
                                   QStringLiteral("Adding Memo?"), Buttons::YesNoCancel, Icon::None, *c.save);
        if (QString::fromLatin1(c.item).endsWith(QStringLiteral("Button")))
            click(w(), QString::fromLatin1(c.item));
        else
            triggerMenu(w(), QString::fromLatin1(c.item));
        prompter.verifyDone();
        EXPECT_EQ(window->isVisible(), !c.closed);
        EXPECT_EQ(memoCount(), c.memos);
        if (!c.closed) {
            EXPECT_EQ(captions(), Adding);
            EXPECT_EQ(memoText(), QStringLiteral("note"));
        }
        window.reset();
        CloseAllFiles();
    }
}

TEST_F(MemoWindowTest, TheCloseControlDropsTheMemoAndStopsTheTimer)
{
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
    window->activationStep();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(status(), QStringLiteral("Add Memo Mode"));
    ASSERT_EQ(memoCount(), 2);
    EXPECT_EQ(memoOnDisk(2).to, QStringLiteral("Tom"));
    EXPECT_EQ(memoOnDisk(2).text, QStringLiteral("fresh"));

    // While viewing: back idle with the user "All", and no question for the reload.
    view();
    expectPassword(QStringLiteral("Tom"), QStringLiteral("pw"));
    typeUser(QStringLiteral("Tom"));
    window->activationStep();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
}

// Another window may change Memos.dat in place (same size) while this one is not active: the
// activation step after that reads the alarms again, whether or not the window was loaded just
// before.
TEST_F(MemoWindowTest, TheActivationStepAfterAnotherWindowReadsTheAlarmsAgain)
{
    seed({{QStringLiteral("All"), QStringLiteral("no alarm yet")}});
    const auto giveAlarm = [this](const QString& time) {
        writeFile(QStringLiteral("Memos.dat"), stored({QStringLiteral("All"), QStringLiteral("alarm"), {}, {}, time}));
    };
    QWidget other;
    for (const bool stepBeforeShow : {false, true}) {
        SCOPED_TRACE(stepBeforeShow ? "activated again" : "freshly loaded");
        window = std::make_unique<MemoWindow>(platform);
        window->load();
        window->show();
        if (stepBeforeShow)
            window->activationStep();
        window->activateWindow();
        QCoreApplication::processEvents();
        other.show();
        other.activateWindow();
        QCoreApplication::processEvents();
        giveAlarm(stepBeforeShow ? QStringLiteral("09:05 AM") : QStringLiteral("09:04 AM"));
        window->activationStep();

        clock.set(QDateTime(QDate(1996, 12, 15), stepBeforeShow ? QTime(9, 5, 10) : QTime(9, 4, 10)));
        expectAnnouncement(QStringLiteral("All"));
        expectDisplayed();
        window->alarmTick();
        prompter.verifyDone();
        window.reset();
        CloseAllFiles();
        seed({{QStringLiteral("All"), QStringLiteral("no alarm yet")}});
    }
}

// ---------------------------------------------------------------------------------------------
// Alarms

TEST_F(MemoWindowTest, AnAlarmForAllComesUpWithoutAPasswordAfterTheFilesWereClosed)
{
    seed({{QStringLiteral("All"), QStringLiteral("no alarm")},
          {QStringLiteral("All"), QStringLiteral("wake up"), {}, QStringLiteral("12/14/96 8:00:00 AM"),
           QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 3, 58)));
    window->alarmTick();   // not yet
    EXPECT_EQ(prompter.shown().size(), 0);

    CloseAllFiles();       // another window was activated meanwhile
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 2)));
    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    window->alarmTick();
    EXPECT_EQ(prompter.beeps(), 1);
    EXPECT_EQ(captions(), Viewing);
    EXPECT_EQ(memoText(), QStringLiteral("wake up"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  2 For All"));
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm:   09:04 AM"));
}

TEST_F(MemoWindowTest, ATickWithoutADueAlarmReadsNoFile)
{
    seed({{QStringLiteral("All"), QStringLiteral("later"), {}, {}, QStringLiteral("10:00 AM")}});
    openWindow();
    CloseAllFiles();
    QFile::remove(path(QStringLiteral("Memos.dat")));
    window->alarmTick();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Memos.dat"))));   // not even reopened
}

TEST_F(MemoWindowTest, TwoWrongPasswordsLeaveTheAlarmMemoUnshownAndTheWindowIdle)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    seed({{QStringLiteral("Tom"), QStringLiteral("private"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    expectAnnouncement(QStringLiteral("Tom"));
    expectPassword(QStringLiteral("Tom"), QStringLiteral("nope"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    prompter.expectMessage(
        QStringLiteral("Incorrect password, Click OK then enter the correct password when prompted"),
        QStringLiteral("Incorrect password"));
    expectPassword(QStringLiteral("Tom"), QString());   // cancelled
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo for Tom can not be shown because of an incorrect password!")
                               + CrLf + QStringLiteral("  Switching back to Memo Input Mode."),
                           QStringLiteral("Alarm memo not shown!"));
    window->alarmTick();
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(memoText(), Instructions);
}

TEST_F(MemoWindowTest, TheRightPasswordAtTheSecondTryShowsTheMemo)
{
    seedUsers({{QStringLiteral("Tom"), QStringLiteral("pw")}});
    seed({{QStringLiteral("Tom"), QStringLiteral("private"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    expectAnnouncement(QStringLiteral("Tom"));
    expectPassword(QStringLiteral("Tom"), QStringLiteral("nope"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    prompter.expectMessage(
        QStringLiteral("Incorrect password, Click OK then enter the correct password when prompted"),
        QStringLiteral("Incorrect password"));
    expectPassword(QStringLiteral("Tom"), QStringLiteral("pw"));
    expectDisplayed();
    window->alarmTick();
    EXPECT_EQ(user(), QStringLiteral("Tom"));
    EXPECT_EQ(memoText(), QStringLiteral("private"));
}

TEST_F(MemoWindowTest, TwoDueMemosComeUpInRecordOrderAndAMemoBeingEnteredIsSavedFirst)
{
    seedUsers({{QStringLiteral("Mary")}});
    seed({{QStringLiteral("Mary"), QStringLiteral("for Mary"), {}, {}, QStringLiteral("09:04 AM")},
          {QStringLiteral("All"), QStringLiteral("for all"), {}, {}, QStringLiteral("09:04 AM"), QStringLiteral("12/15/96")},
          {QStringLiteral("All"), QStringLiteral("tomorrow"), {}, {}, QStringLiteral("09:04 AM"), QStringLiteral("12/16/96")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 0)));
    newMemo();
    typeUser(QStringLiteral("Bob"));
    setMemoText(QStringLiteral("typed before the alarm"));

    QStringList shownTexts;
    expectAnnouncement(QStringLiteral("Mary"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok,
                           [&] { shownTexts << memoText() << user(); });
    expectAnnouncement(QStringLiteral("All"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok,
                           [&] { shownTexts << memoText() << user(); });
    window->alarmTick();
    EXPECT_EQ(shownTexts, (QStringList{QStringLiteral("for Mary"), QStringLiteral("Mary"), QStringLiteral("for all"),
                                       QStringLiteral("All")}));
    ASSERT_EQ(memoCount(), 4);
    EXPECT_EQ(memoOnDisk(4).to, QStringLiteral("Bob"));
    EXPECT_EQ(memoOnDisk(4).text, QStringLiteral("typed before the alarm"));
}

TEST_F(MemoWindowTest, ATickWhileABoxWaitsIsHeldBackUntilTheCommandEnds)
{
    seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    view();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    // The tick comes while Find asks for its text: no scan starts inside the box.
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), QString(), [&] { window->alarmTick(); });
    click(w(), "findButton");
    prompter.verifyDone();

    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    QCoreApplication::processEvents();
}

TEST_F(MemoWindowTest, AnAlarmInTheMinuteOfATickHeldByABoxComesUpWhenTheBoxCloses)
{
    seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    view();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 3, 50)));
    // Find's box stays open from 9:03:50 to 9:05:10; the tick at 9:04:40 comes meanwhile.
    prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                         QString(), QString(), [&] {
                             clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 40)));
                             window->alarmTick();
                             clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 5, 10)));
                         });
    click(w(), "findButton");
    prompter.verifyDone();

    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    QCoreApplication::processEvents();
}

TEST_F(MemoWindowTest, ATickDroppedWhileAnAlarmIsShownIsMadeUpWhenTheScanEnds)
{
    seed({{QStringLiteral("All"), QStringLiteral("at five"), {}, {}, QStringLiteral("09:05 AM")},
          {QStringLiteral("All"), QStringLiteral("at four"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    // The 9:04 memo's box stays open until 9:06; the tick at 9:05:06 comes meanwhile.
    QStringList shown;
    const auto noteShown = [&] { shown << memoText(); };
    prompter.expectMessage(QStringLiteral("There is an Alarm Memo for All!"), QStringLiteral("Incoming Alarm Memo!"),
                           Buttons::Ok, Icon::None, Answer::Ok, [&] {
                               clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 5, 6)));
                               window->alarmTick();
                               clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 6, 0)));
                           });
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok, noteShown);
    expectAnnouncement(QStringLiteral("All"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok, noteShown);
    window->alarmTick();
    prompter.verifyDone();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("at four"), QStringLiteral("at five")}));
    EXPECT_EQ(prompter.beeps(), 2);

    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 6, 2)));
    window->alarmTick();   // nothing is shown twice
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.beeps(), 2);
}

TEST_F(MemoWindowTest, ATickDuringAScanStartsNoSecondScan)
{
    seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    prompter.expectMessage(QStringLiteral("There is an Alarm Memo for All!"), QStringLiteral("Incoming Alarm Memo!"),
                           Buttons::Ok, Icon::None, Answer::Ok, [&] { window->alarmTick(); });
    expectDisplayed();
    window->alarmTick();
    QCoreApplication::processEvents();
    EXPECT_EQ(prompter.beeps(), 1);
}

TEST_F(MemoWindowTest, AFailingScanNamesTheMemoAndTheNextTickStartsAgainFromRecordOne)
{
    seed({{QStringLiteral("All"), QStringLiteral("fine"), {}, {}, QStringLiteral("09:04 AM")},
          {QStringLiteral("All"), QStringLiteral("lost"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    // The second record goes away behind the window's back.
    ASSERT_EQ(::truncate(path(QStringLiteral("Memos.dat")).toLocal8Bit().constData(), 1080), 0);
    RecordFile probe(QStringLiteral("Memos.dat"), 1080);
    const QString reason = probe.read(2).error().message();

    for (int tick = 0; tick < 2; ++tick) {
        expectAnnouncement(QStringLiteral("All"));
        expectDisplayed();
        prompter.expectMessage(QStringLiteral("There is an invalid alarm in memo number 2 fix as soon as possible!")
                                   + CrLf + reason,
                               QStringLiteral("Invalid Alarm"));
        window->alarmTick();
        prompter.verifyDone();
    }
}

TEST_F(MemoWindowTest, AlarmCommandRefusesWhileIdleAndUpdatesWhileViewingAfterEveryClose)
{
    seed({{QStringLiteral("All"), QStringLiteral("memo"), {}, {}, QStringLiteral("09:04 AM"), QStringLiteral("12/15/96")}});
    openWindow();
    prompter.expectMessage(QStringLiteral("Not Entering a Memo or Viewing Memos, thus can not attach an alarm!"),
                           QStringLiteral("Alarm not set!"));
    click(w(), "alarmButton");

    const auto closeDialogWith = [this](const char* picture) {
        QTimer::singleShot(0, w(), [this, picture] {
            auto* dialog = w()->findChild<AlarmDialog*>();
            ASSERT_NE(dialog, nullptr);
            dialog->findChild<QToolButton*>(QString::fromLatin1(picture))->click();
        });
    };
    view();
    setMemoText(QStringLiteral("changed"));
    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    closeDialogWith("exitButton");   // Exit: the alarm stays, the memo is written
    click(w(), "alarmButton");
    EXPECT_EQ(memoOnDisk(1).text, QStringLiteral("changed"));
    EXPECT_EQ(memoOnDisk(1).alarmTime, QStringLiteral("09:04 AM"));

    prompter.expectMessage(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    closeDialogWith("noAlarmButton");   // No Alarm
    click(w(), "alarmButton");
    EXPECT_EQ(memoOnDisk(1).alarmTime + memoOnDisk(1).alarmDate, QString());
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm Not Set"));
}

TEST_F(MemoWindowTest, AlarmCommandWhileAddingShowsTheAlarmAndStoresItWithTheMemo)
{
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    newMemo();
    setMemoText(QStringLiteral("with alarm"));
    QTimer::singleShot(0, w(), [this] {
        auto* dialog = w()->findChild<AlarmDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>(QStringLiteral("alarmTimeEdit"))->setText(QStringLiteral("9:30 am"));
        dialog->findChild<QToolButton*>(QStringLiteral("okButton"))->click();   // OK
    });
    click(w(), "alarmButton");
    EXPECT_EQ(captions(), Adding);
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm: 12/15/96  09:30 AM"));
    EXPECT_EQ(memoCount(), 0);
    newMemo();
    EXPECT_EQ(memoOnDisk(1).alarmTime, QStringLiteral("09:30 AM"));
    EXPECT_EQ(memoOnDisk(1).alarmDate, QStringLiteral("12/15/96"));

    // The new memo's alarm joined the schedule.
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 30, 5)));
    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    window->alarmTick();
}

TEST_F(MemoWindowTest, AnAlarmOnADateTypedInAnotherSpellingRings)
{
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    newMemo();
    setMemoText(QStringLiteral("long date"));
    QTimer::singleShot(0, w(), [this] {
        auto* dialog = w()->findChild<AlarmDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QRadioButton*>(QStringLiteral("otherDateOption"))->setChecked(true);
        dialog->findChild<QLineEdit*>(QStringLiteral("alarmDateEdit"))->setText(QStringLiteral("12/15/1996"));
        dialog->findChild<QLineEdit*>(QStringLiteral("alarmTimeEdit"))->setText(QStringLiteral("9:30 am"));
        dialog->findChild<QToolButton*>(QStringLiteral("okButton"))->click();
    });
    click(w(), "alarmButton");
    EXPECT_EQ(textOf(w(), "alarmLabel"), QStringLiteral("Alarm: 12/15/96  09:30 AM"));
    newMemo();
    EXPECT_EQ(memoOnDisk(1).alarmDate, QStringLiteral("12/15/96"));

    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 30, 5)));
    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    window->alarmTick();
}

// The alarm also goes to the desktop's notification service, before its first box waits for
// the user; a memo behind a password keeps its text off the desktop.
TEST_F(MemoWindowTest, ARingingAlarmIsToldToTheDesktopWithTheMemosFirstLineUnlessAPasswordGuardsIt)
{
    struct Case {
        QString addressee;
        QString memoText;
        QString body;
    };
    const QString text = QStringLiteral("  \r\n  Call the plumber \r\nbefore noon");
    const std::vector<Case> cases{
        {QStringLiteral("All"), text, QStringLiteral("Call the plumber")},
        {QStringLiteral("Mary"), text, QStringLiteral("Call the plumber")},   // no password
        {QStringLiteral("Tom"), text, QString()},                            // the second Tom has one
        {QStringLiteral("Mary"), QStringLiteral("   "), QString()},
    };
    seedUsers({{QStringLiteral("Mary")}, {QStringLiteral("Tom")}, {QStringLiteral("Tom"), QStringLiteral("pw")}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addressee.toStdString() + " " + c.memoText.toStdString());
        seed({{c.addressee, c.memoText, {}, {}, QStringLiteral("09:04 AM")}});
        openWindow();
        notifier.notices.clear();
        clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
        std::size_t noticesAtTheBox = 0;
        prompter.expectMessage(QStringLiteral("There is an Alarm Memo for ") + c.addressee + u'!',
                               QStringLiteral("Incoming Alarm Memo!"), Buttons::Ok, Icon::None, Answer::Ok,
                               [&] { noticesAtTheBox = notifier.notices.size(); });
        expectDisplayed();   // the first Tom decides, and he has no password
        window->alarmTick();
        prompter.verifyDone();
        EXPECT_EQ(noticesAtTheBox, 1u);
        ASSERT_EQ(notifier.notices.size(), 1u);
        EXPECT_EQ(notifier.notices.front().summary, QStringLiteral("Alarm memo for ") + c.addressee);
        EXPECT_EQ(notifier.notices.front().body, c.body);
    }
}

TEST_F(MemoWindowTest, ANoticeClickedAfterTheWindowClosedDoesNothing)
{
    seed({{QStringLiteral("All"), QStringLiteral("ring"), {}, {}, QStringLiteral("09:04 AM")}});
    openWindow();
    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    expectAnnouncement(QStringLiteral("All"));
    expectDisplayed();
    window->alarmTick();
    ASSERT_EQ(notifier.activations.size(), 1u);
    window.reset();
    notifier.activations.front()();
}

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
        expected.removeAt(c.shownPlace - 1);
        EXPECT_EQ(textsOnDisk(), expected);
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("memo.tem"))));
        window.reset();
        CloseAllFiles();
    }
}

TEST_F(MemoWindowTest, DeleteOfTheOnlyMemoOfAUserAsksWhetherToDeleteASharedOne)
{
    seedUsers({{QStringLiteral("Tom")}});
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
    click(w(), "deleteButton");
    EXPECT_EQ(memoCount(), 2);

    expectFirstQuestion();
    prompter.expectMessage(notYours, QStringLiteral("Not Your Memo, Delete Anyway?"), Buttons::OkCancel, Icon::None,
                           Answer::Ok);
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
    prompter.expectMessage(QStringLiteral("Can't delete unless Viewing Memos"));
    click(w(), "deleteButton");

    newMemo();
    setMemoText(QStringLiteral("dropped"));
    prompter.expectMessage(InsufficientMemo);
    click(w(), "deleteButton");
    EXPECT_EQ(captions(), Idle);
    EXPECT_EQ(textsOnDisk(), QStringList{QStringLiteral("kept")});

    view();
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
    click(w(), "deleteButton");
    EXPECT_EQ(memoText(), QStringLiteral("m1"));

    clock.set(QDateTime(QDate(1996, 12, 15), QTime(9, 4, 10)));
    expectAnnouncement(QStringLiteral("All"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"), Buttons::Ok, Icon::None, Answer::Ok,
                           [&] { EXPECT_EQ(memoText(), QStringLiteral("m4 rings")); });
    window->alarmTick();
    EXPECT_EQ(status(), QStringLiteral("Memo No.  3 0f  4 For All"));
}

// ---------------------------------------------------------------------------------------------
// Find

TEST_F(MemoWindowTest, FindNumbersItsMatchesAndReportsTheEnd)
{
    seedUsers({{QStringLiteral("Tom")}});
    seed({{QStringLiteral("Tom"), QStringLiteral("first")},
          {QStringLiteral("All"), QStringLiteral("nothing here"), QStringLiteral("x"), QStringLiteral("12/14/96 1:00:00 PM")},
          {QStringLiteral("All"), QStringLiteral("about tomatoes")},
          {QStringLiteral("Mary"), QStringLiteral("tom too, but not listed")},
          {QStringLiteral("All"), QStringLiteral("last"), QStringLiteral("From TOM")}});
    openWindow();
    prompter.expectMessage(QStringLiteral("Can only 'Find' while Viewing Memos"));
    click(w(), "findButton");

    view();
    typeUser(QStringLiteral("Tom"));
    const auto ask = [this](const QString& answer) {
        prompter.expectInput(QStringLiteral("Enter Text for which to search."), QStringLiteral("Enter Text for search"),
                             QString(), answer);
    };
    QStringList shownAtQuestions;
    const auto question = [&](int match, const QString& text, Answer answer) {
        prompter.expectMessage(QStringLiteral("Displayed is Memo number  %1 containing the Text '%2'\n\r"
                                              "Would you like to find the next memo containing this Text?")
                                   .arg(match)
                                   .arg(text),
                               QStringLiteral("Memo found,  Find next?"), Buttons::YesNo, Icon::None, answer,
                               [&] { shownAtQuestions << memoText(); });
    };

    ask(QStringLiteral("  tom "));
    question(1, QStringLiteral("tom"), Answer::Yes);
    question(2, QStringLiteral("tom"), Answer::Yes);
    question(3, QStringLiteral("tom"), Answer::Yes);
    prompter.expectMessage(QStringLiteral("No further memos found containing the Text 'tom'"),
                           QStringLiteral("No Further Memos Found."));
    click(w(), "findButton");
    EXPECT_EQ(shownAtQuestions, (QStringList{QStringLiteral("first"), QStringLiteral("about tomatoes"),
                                             QStringLiteral("last")}));

    shownAtQuestions.clear();
    ask(QStringLiteral("12/14"));
    question(1, QStringLiteral("12/14"), Answer::No);
    triggerMenu(w(), "findAction");
    EXPECT_EQ(memoText(), QStringLiteral("nothing here"));
    EXPECT_EQ(status(), QStringLiteral("Memo No.  2 0f  4 For Tom (To All)"));

    ask(QStringLiteral("zebra"));
    prompter.expectMessage(QStringLiteral("No records found containing the Text 'zebra'"),
                           QStringLiteral("No Records Found."));
    click(w(), "findButton");
    EXPECT_EQ(memoText(), QStringLiteral("nothing here"));

    ask(QString());   // cancelled
    click(w(), "findButton");
}

TEST_F(MemoWindowTest, FindWithoutMemosSaysSo)
{
    openWindow();
    view();
    prompter.expectMessage(QStringLiteral("No Memos"));
    click(w(), "findButton");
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
    const QString wholeMemo = QStringLiteral("Memo to: Tom \r\nMemo From/About: Bob\r\nCall me\r\nsoon");

    triggerMenu(w(), "copyAction");   // nothing selected
    EXPECT_EQ(clipboard.text(), wholeMemo);
    EXPECT_EQ(clipboard.clears, 1);

    textEdit()->selectAll();
    triggerMenu(w(), "copyAction");
    EXPECT_EQ(clipboard.text(), wholeMemo);

    QTextCursor cursor = textEdit()->textCursor();
    cursor.setPosition(5);
    cursor.setPosition(10, QTextCursor::KeepAnchor);   // "me\nso"
    textEdit()->setTextCursor(cursor);
    triggerMenu(w(), "copyAction");
    EXPECT_EQ(clipboard.text(), QStringLiteral("me\r\nso"));

    clipboard.setText(QStringLiteral("before"));
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);    // "Call "
    textEdit()->setTextCursor(cursor);
    triggerMenu(w(), "cutAction");
    EXPECT_EQ(memoText(), QStringLiteral("me\nsoon"));
    EXPECT_EQ(clipboard.text(), QStringLiteral("before"));

    triggerMenu(w(), "pasteAction");
    EXPECT_EQ(memoText(), QStringLiteral("beforeme\nsoon"));
    EXPECT_EQ(captions(), Adding);
    EXPECT_EQ(memoCount(), 0);   // pasting saves nothing
}

// ---------------------------------------------------------------------------------------------
// Printing

TEST_F(MemoWindowTest, TheTextPageShowsTheWindowAsItStandsInEveryState)
{
    seedUsers({{QStringLiteral("Tom")}});
    seed({{QStringLiteral("All"), QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("12/14/96 8:00:00 AM")},
          {QStringLiteral("Tom"), QStringLiteral("b")}});
    openWindow();
    const auto lastLinesOfJob = [this](int job) {
        const QStringList& lines = printer.jobs.at(job);
        return lines.mid(lines.size() - 2);
    };
    const QString closing = CrLf + QStringLiteral("Printed with Vesmarin v1.5");

    triggerMenu(w(), "printTextAction");   // idle
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].first(), CrLf + CrLf + QStringLiteral("Message to: All") + CrLf);
    EXPECT_EQ(lastLinesOfJob(0), (QStringList{CrLf + QStringLiteral("Add Memo Mode"), closing}));

    view();
    typeUser(QStringLiteral("Tom"));
    moveTo(1);
    triggerMenu(w(), "printTextAction");
    EXPECT_EQ(printer.jobs[1].mid(0, 3),
              (QStringList{CrLf + CrLf + QStringLiteral("Message to: Tom") + CrLf,
                           QStringLiteral("Date/Time:  ") + QStringLiteral("12/14/96 8:00:00 AM").leftJustified(30) + CrLf,
                           QStringLiteral("From/About: x") + CrLf}));
    EXPECT_EQ(lastLinesOfJob(1), (QStringList{CrLf + QStringLiteral("Memo No.  1 0f  2 For Tom (To All)"), closing}));

    newMemo();
    setMemoText(QStringLiteral("draft"));
    triggerMenu(w(), "printTextAction");
    EXPECT_EQ(printer.jobs[2].at(3), QStringLiteral("draft"));
    EXPECT_EQ(lastLinesOfJob(2), (QStringList{CrLf + QStringLiteral("Adding New Memo Number 1!"), closing}));
    EXPECT_EQ(captions(), Adding);   // printed, not saved
    EXPECT_EQ(memoCount(), 2);
    EXPECT_EQ(memoText(), QStringLiteral("draft"));
}

TEST_F(MemoWindowTest, ThePrintButtonAsksForCopiesAndPrintsEachAsAJobOfItsOwn)
{
    openWindow();
    struct Case {
        QString answer;
        std::size_t jobs;
    };
    const std::vector<Case> cases{
        {QStringLiteral("2"), 2}, {QStringLiteral("2.5"), 2}, {QStringLiteral("0"), 0},  {QStringLiteral("-3"), 0},
        {QStringLiteral("two"), 0}, {QString(), 0},            {QStringLiteral("40000"), 0},
    };
    for (const Case& c : cases) {
        printer.jobs.clear();
        prompter.expectInput(QStringLiteral("How many copies do you want to print?"), QStringLiteral("Print"),
                             QStringLiteral("1"), c.answer);
        click(w(), "printButton");
        EXPECT_EQ(printer.jobs.size(), c.jobs) << c.answer.toStdString();
        if (c.jobs == 2) {
            EXPECT_EQ(printer.jobs[0], printer.jobs[1]);
        }
    }

    // Without a printer the copies are passed over without a word.
    printer.jobs.clear();
    printer.failing = true;
    prompter.expectInput(QStringLiteral("How many copies do you want to print?"), QStringLiteral("Print"),
                         QStringLiteral("1"), QStringLiteral("3"));
    click(w(), "printButton");
    EXPECT_TRUE(printer.jobs.empty());
}

TEST_F(MemoWindowTest, TheMenuPrintTellsOfAFailingPrinter)
{
    openWindow();
    printer.failing = true;
    const QString notPrinted = QStringLiteral("The memo was not printed.\r\nNo printer is installed.");
    prompter.expectMessage(notPrinted);
    triggerMenu(w(), "printTextAction");
    prompter.expectMessage(notPrinted);
    triggerMenu(w(), "printPictureAction");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MemoWindowTest, ThePicturePrintLeavesTheFocusWhereItWas)
{
    openWindow();
    w()->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(w()->isActiveWindow());
    for (const char* focused : {"viewOrStopButton", "memoTextEdit"}) {
        SCOPED_TRACE(focused);
        auto* control = child<QWidget>(w(), focused);
        control->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), control);
        triggerMenu(w(), "printPictureAction");
        EXPECT_EQ(QApplication::focusWidget(), control);
        EXPECT_FALSE(child<QComboBox>(w(), "userBox")->lineEdit()->hasSelectedText());
    }
}

TEST_F(MemoWindowTest, ThePicturePrintMovesTheMemoUpAndPutsEverythingBack)
{
    SnapshotPrinter snapshot;
    Platform withSnapshot{prompter, clipboard, snapshot, serialPort, settings, helpViewer, clock, phoneHandover, fileChooser,
                          notifier};
    openWindow(withSnapshot);
    window->resize(420, 520);
    QCoreApplication::processEvents();

    // Every widget of the window, the controls' inner parts included.
    QHash<QWidget*, QRect> before;
    QHash<QWidget*, bool> visibleBefore;
    for (QWidget* control : w()->findChildren<QWidget*>()) {
        before[control] = control->geometry();
        visibleBefore[control] = control->isVisible();
    }
    const QHash<QString, QRect> comboBefore{{QStringLiteral("userBox"), child<QWidget>(w(), "userBox")->geometry()}};

    triggerMenu(w(), "printPictureAction");
    ASSERT_EQ(snapshot.windowImages, 1);
    const auto pixels = [this](int left, int top, int width, int height) {
        const int dpiX = w()->logicalDpiX();
        const int dpiY = w()->logicalDpiY();
        return QRect(left * dpiX / 1440, top * dpiY / 1440, width * dpiX / 1440, height * dpiY / 1440);
    };
    EXPECT_EQ(snapshot.places[QStringLiteral("memoToCaption")], pixels(360, 480, 1335, 375));
    EXPECT_EQ(snapshot.places[QStringLiteral("fromAboutEdit")], pixels(1680, 840, 2535, 375));
    EXPECT_EQ(snapshot.places[QStringLiteral("timeAndDateLabel")], pixels(360, 1200, 3855, 255));
    EXPECT_EQ(snapshot.places[QStringLiteral("memoTextEdit")], pixels(360, 1440, 4095, 3870));
    const QRect combo = snapshot.places[QStringLiteral("userBox")];
    EXPECT_EQ(combo.topLeft(), pixels(1680, 480, 0, 0).topLeft());
    EXPECT_EQ(combo.width(), pixels(0, 0, 2535, 0).width());
    EXPECT_EQ(combo.height(), comboBefore[QStringLiteral("userBox")].height());
    for (const char* hidden : {"deleteButton", "updateButton", "exitButton", "helpButton", "printButton", "findButton", "alarmButton", "statusLabel", "pictureRowCaption",
                               "alarmLabel", "makeOrSaveButton", "viewOrStopButton", "recordScrollBar"})
        EXPECT_FALSE(snapshot.shown[QString::fromLatin1(hidden)]) << hidden;
    EXPECT_TRUE(snapshot.shown[QStringLiteral("memoToCaption")]);
    EXPECT_TRUE(snapshot.shown[QStringLiteral("memoTextEdit")]);

    QCoreApplication::processEvents();   // any layout pass the print may have asked for
    for (QWidget* control : w()->findChildren<QWidget*>()) {
        ASSERT_TRUE(before.contains(control));
        EXPECT_EQ(control->geometry(), before[control]) << control->objectName().toStdString();
        EXPECT_EQ(control->isVisible(), visibleBefore[control]) << control->objectName().toStdString();
    }
}

// ---------------------------------------------------------------------------------------------
// Another program changes Memos.dat under the window

QString refusedElsewhere(const QString& what)
{
    return what + QStringLiteral("\r\nMemos.dat: Another program changed the file meanwhile, so nothing was "
                                 "written. The file has been read again; please try once more.");
}

QByteArray memos(const QStringList& texts)
{
    QByteArray bytes;
    for (const QString& text : texts)
        bytes += stored({QStringLiteral("All"), text});
    return bytes;
}

TEST_F(MemoWindowTest, AnUpdateOfAMemoReorderedInPlaceFollowsItAndKeepsTheTypedText)
{
    seed({{QStringLiteral("All"), QStringLiteral("m1")},
          {QStringLiteral("All"), QStringLiteral("m2")},
          {QStringLiteral("All"), QStringLiteral("m3")}});
    openWindow();
    view();
    moveTo(2);
    setMemoText(QStringLiteral("m2 changed"));
    rewriteInPlaceElsewhere(path(QStringLiteral("Memos.dat")), memos({"m2", "m1", "m3"}));
    prompter.expectMessage(refusedElsewhere(QStringLiteral("The most recent change record failed")));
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
TEST_F(MemoWindowTest, AnUpdateOfAMemoDeletedElsewhereKeepsWhatWasTypedAsANewMemo)
{
    for (const auto deleteElsewhere : {&replaceElsewhere, &rewriteInPlaceElsewhere}) {
        SCOPED_TRACE(deleteElsewhere == &replaceElsewhere ? "replaced" : "rewritten in place");
        seed({{QStringLiteral("All"), QStringLiteral("m1")},
              {QStringLiteral("All"), QStringLiteral("m2")},
              {QStringLiteral("All"), QStringLiteral("m3")}});
        openWindow();
        view();
        moveTo(2);
        setMemoText(QStringLiteral("m2 changed"));
        deleteElsewhere(path(QStringLiteral("Memos.dat")), memos({"m1", "m3"}));
        prompter.expectMessage(refusedElsewhere(QStringLiteral("The most recent change record failed")));
        click(w(), "updateButton");
        EXPECT_EQ(textsOnDisk(), (QStringList{"m1", "m3"}));
        EXPECT_EQ(memoText(), QStringLiteral("m2 changed"));
        EXPECT_EQ(captions(), Adding);
        EXPECT_EQ(status(), QStringLiteral("Adding New Memo Number 1!"));

        newMemo();
        EXPECT_EQ(textsOnDisk(), (QStringList{"m1", "m3", "m2 changed"}));
        prompter.verifyDone();
        window.reset();
        CloseAllFiles();
    }
}

TEST_F(MemoWindowTest, ANewMemoRefusedAfterAnotherProgramChangedTheFileIsKeptForAnotherTry)
{
    struct Case {
        const char* change;
        void (*otherProgram)(const QString& path);
        QStringList before;   // the memos once the other program is done
    };
    const Case cases[] = {
        {"appended", [](const QString& p) { appendElsewhere(p, memos({"theirs"})); }, {"m1", "theirs"}},
        {"replaced", [](const QString& p) { replaceElsewhere(p, memos({"a", "b"})); }, {"a", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        seed({{QStringLiteral("All"), QStringLiteral("m1")}});
        openWindow();
        newMemo();
        setMemoText(QStringLiteral("mine"));
        c.otherProgram(path(QStringLiteral("Memos.dat")));
        prompter.expectMessage(refusedElsewhere(QStringLiteral("The most recent 'Add' record failed")));
        newMemo();
        EXPECT_EQ(textsOnDisk(), c.before);
        EXPECT_EQ(captions(), Adding);
        EXPECT_EQ(memoText(), QStringLiteral("mine"));

        newMemo();
        EXPECT_EQ(textsOnDisk(), c.before + QStringList{"mine"});
        prompter.verifyDone();
        window.reset();
        CloseAllFiles();
    }
}

TEST_F(MemoWindowTest, ADeleteAfterAnotherProgramChangedTheFileTakesOnlyTheMemoOnShow)
{
    struct Case {
        const char* change;
        void (*otherProgram)(const QString& path);
        QStringList before;   // the memos once the other program is done
        QString status;       // m2 on show, where it is now
        QStringList after;    // once m2 is deleted
    };
    const Case cases[] = {
        {"appended", [](const QString& p) { appendElsewhere(p, memos({"theirs"})); }, {"m1", "m2", "m3", "theirs"},
         QStringLiteral("Memo No.  2 0f  4 For All"), {"m1", "m3", "theirs"}},
        {"reordered", [](const QString& p) { rewriteInPlaceElsewhere(p, memos({"m2", "m3", "m1"})); },
         {"m2", "m3", "m1"}, QStringLiteral("Memo No.  1 0f  3 For All"), {"m3", "m1"}},
    };
    const auto expectDeleteQuestion = [this] {
        prompter.expectMessage(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                               Buttons::YesNo, Icon::None, Answer::Yes);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        seed({{QStringLiteral("All"), QStringLiteral("m1")},
              {QStringLiteral("All"), QStringLiteral("m2")},
              {QStringLiteral("All"), QStringLiteral("m3")}});
        openWindow();
        view();
        moveTo(2);
        c.otherProgram(path(QStringLiteral("Memos.dat")));
        expectDeleteQuestion();
        prompter.expectMessage(
            refusedElsewhere(QStringLiteral("The memo was not deleted; Memos.dat keeps all its memos.")));
        click(w(), "deleteButton");
        EXPECT_EQ(textsOnDisk(), c.before);
        EXPECT_EQ(memoText(), QStringLiteral("m2"));
        EXPECT_EQ(status(), c.status);

        expectDeleteQuestion();
        click(w(), "deleteButton");
        EXPECT_EQ(textsOnDisk(), c.after);
        prompter.verifyDone();
        window.reset();
        CloseAllFiles();
    }
}

} // namespace
} // namespace ves::test
