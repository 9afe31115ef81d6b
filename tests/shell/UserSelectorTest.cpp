/*
 * Tests UserSelector, the editable user box a window fills from Book.dat: "All" and the stored
 * 25-character names, in file order or, for memos, alphabetically without regard to capitals, a
 * password question when the text names a user with one, a fall-back to "All" on a refused answer,
 * and the admitCurrentUser gate. Each test writes Book.dat, then load opens it and builds the
 * selector over the fixture's combo, recording every refresh text in `refreshes`. Questions and
 * messages are set up on the prompter before the step that raises them, with the answer to give.
 * The FoldedOrder tests check the memo order worked out on stored bytes against QString's
 * case-insensitive compare of the decoded texts.
 */
#include "shell/widgets/UserSelector.h"
#include "WindowTest.h"
#include "shell/lists/FoldedOrder.h"
#include "store/Cp1252.h"
#include "store/RecordFile.h"
#include "store/Records.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <ostream>
#include <random>
#include <vector>

// Readable failure messages for texts and lists of texts.
static void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace ves {
namespace {

// The message expected after every refused password answer.
const QString InvalidPassword = QStringLiteral("Invalid Password");

// Only Name and Password are set; every other field keeps its default, so the encoded records
// differ only in these two.
UserRecord user(const QString& name, const QString& password = {})
{
    UserRecord record;
    record.Name = name;
    record.Password = password;
    return record;
}

// A user's name as the list offers it: the stored 25 characters.
QString stored(const QString& name)
{
    // leftJustified pads with blanks and does not cut, so "Tom" becomes "Tom" and 22 blanks, while
    // a name of 25 or more characters stays as it is.
    return name.leftJustified(25, u' ');
}

// A stored user record with the Name field's bytes as given (padded with blanks to 25).
QByteArray storedUser(const QByteArray& name, const QString& password = {})
{
    // The record is encoded with an empty name and its first 25 bytes are then overwritten, so the
    // Name field holds exactly the given bytes, unencoded. This takes the Name field to be bytes
    // 0..24 of the record; a longer name is cut at 25 bytes.
    QByteArray record = encodeRecord(user({}, password));
    record.replace(0, 25, name.leftJustified(25, ' ', true));
    return record;
}

// The list's texts, one a line, for readable failure messages.
std::string lines(const QStringList& texts)
{
    // Comparing the joined strings rather than the lists makes a failing EXPECT_EQ print each list
    // one entry a line.
    return texts.join(u'\n').toStdString();
}

// Texts in alphabetical order as QString compares them without regard to capitals; equal ones
// stay in the order they came.
QStringList sortedAsTexts(QStringList texts)
{
    // stable_sort keeps entries that compare equal without capitals, such as "all", "ALL" and
    // "All", in the order they came, so the list under test has to break such ties the same way.
    std::stable_sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    return texts;
}

// "All" and the names as the list shows them (each fitted into the field), sorted as texts.
QStringList sortedAsDecoded(const QStringList& names)
{
    // "All" is sorted with the names rather than kept first, so it lands among them; with "Al",
    // "alice" and "Bob" the order is Al, alice, All, Bob, and a name equal to "All" without
    // capitals comes after it because "All" went in first.
    QStringList entries{"All"};
    // Each name passes through fitField at width 25 and back through fromCp1252, so the entry is
    // the text the list shows for the stored bytes, not the name as written.
    for (const QString& name : names)
        entries << fromCp1252(fitField(name, 25));
    return sortedAsTexts(entries);
}

// The same entries in foldedOrder() of the stored bytes.
QStringList sortedAsStored(const QStringList& names)
{
    // The fitted names are laid end to end; the slicing below takes each to be exactly 25 bytes.
    QByteArray bytes;
    for (const QString& name : names)
        bytes += fitField(name, 25);
    QStringList entries;
    // Entry 0 stands for the "All" head and entry n for the n-th stored name, so entry 3 is read
    // from bytes 50..74.
    for (const int entry : foldedOrder("All", bytes, 25))
        entries << (entry == 0 ? QStringLiteral("All")
                               : fromCp1252(QByteArrayView(bytes).sliced((entry - 1) * 25, 25)));
    return entries;
}

// The four windows whose boxes differ by configuration; nameOf gives the label used in
// SCOPED_TRACE.
enum class WindowKind { AddressRecords, Dialer, PhoneLog, Memos };

const char* nameOf(WindowKind kind)
{
    switch (kind) {
    case WindowKind::AddressRecords:
        return "address records";
    case WindowKind::Dialer:
        return "dialer";
    case WindowKind::PhoneLog:
        return "phone log";
    case WindowKind::Memos:
        return "memos";
    }
    // Reached only for a value outside the enumerators, since every case returns.
    return "?";
}

// A window's user box in the mode where it takes every change.
UserSelector::Config configFor(WindowKind kind)
{
    // The predicate answers whether to ignore a change: in
    // IgnoredChangesRunNeitherQuestionNorRefresh a true result leaves `refreshes` empty. Always
    // answering false makes the box take every change.
    const auto takesChanges = [] { return false; };
    switch (kind) {
    case WindowKind::AddressRecords:
        return UserSelector::Config::addressRecords(takesChanges);
    case WindowKind::Dialer:
        return UserSelector::Config::dialer();
    case WindowKind::PhoneLog:
        return UserSelector::Config::phoneLog();
    case WindowKind::Memos:
        return UserSelector::Config::memos(takesChanges);
    }
    // Reached only for a value outside the enumerators.
    return {};
}

class UserSelectorTest : public test::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // The object name lets typeInto find the box; being editable lets setText and typing put
        // in text that is not one of the listed items.
        combo->setObjectName(QStringLiteral("userBox"));
        combo->setEditable(true);
    }

    void writeUsers(const std::vector<UserRecord>& users)
    {
        // Each record is encoded in turn, so the book holds the users in the given order.
        QByteArray bytes;
        for (const UserRecord& record : users)
            bytes += encodeRecord(record);
        writeFile(QStringLiteral("Book.dat"), bytes);
        // fill lists only this many records, so a test that sets userCount lower afterwards, as
        // FillListsAllThenTheStoredNamesAndRefreshesForAll does, lists fewer than the book holds.
        userCount = int(users.size());
    }

    // Builds the selector as a window's load step would: open Book.dat, then fill the box.
    void load(UserSelector::Config config)
    {
        // The book has to be open before fill reads it; an assertion failure here returns from
        // load without a selector.
        ASSERT_TRUE(book.open().ok());
        // The refresh callback appends each text it is given, so `refreshes` is the history of
        // refreshes in order.
        selector = std::make_unique<UserSelector>(*combo, prompter, std::move(config),
                                                  [this](const QString& text) { refreshes << text; });
        selector->fill(book, userCount);
    }

    QStringList listed() const
    {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
        return items;
    }

    // Picks the item whose text is the padded stored name, as choosing from the drop-down would,
    // rather than typing the name.
    void pick(const QString& name) { combo->setCurrentIndex(combo->findText(stored(name))); }

    QWidget window;
    // The combo is a child of `window`, which owns and deletes it; it exists before SetUp
    // configures it.
    QComboBox* combo = new QComboBox(&window);
    RecordFile book{QStringLiteral("Book.dat"), RecordFile::lengthOf<UserRecord>()};
    int userCount = 0;
    QStringList refreshes;
    // Held by pointer so a test can destroy it and load again with another configuration over the
    // same combo.
    std::unique_ptr<UserSelector> selector;
};

TEST_F(UserSelectorTest, FillListsAllThenTheStoredNamesAndRefreshesForAll)
{
    // The duplicate "Mary" is listed twice, passwords play no part in the listing, and the fourth
    // record lies beyond the count.
    writeUsers({user("Mary", "Secret"), user("Tom"), user("Mary"), user("Left Out")});
    userCount = 3; // the count the window took at its load
    load(UserSelector::Config::dialer());

    EXPECT_EQ(listed(), QStringList({"All", stored("Mary"), stored("Tom"), stored("Mary")}));
    EXPECT_EQ(combo->currentText(), "All");
    EXPECT_EQ(refreshes, QStringList({"All"}));
}

TEST_F(UserSelectorTest, MemoListIsAlphabeticalWithoutRegardToCapitals)
{
    writeUsers({user("tom"), user("Bob"), user("alice"), user("Zed"), user("Al")});
    load(configFor(WindowKind::Memos));

    // "All" sorts among the names: "Al" is a prefix of "alice", and "alice" comes before "All" at
    // the third letter.
    EXPECT_EQ(listed(),
              QStringList({stored("Al"), stored("alice"), "All", stored("Bob"), stored("tom"), stored("Zed")}));
    EXPECT_EQ(combo->currentText(), "All");
    EXPECT_EQ(refreshes, QStringList({"All"}));
}

TEST_F(UserSelectorTest, RefillingStartsTheListAfresh)
{
    writeUsers({user("Tom")});
    load(configFor(WindowKind::PhoneLog));
    pick("Tom");
    writeUsers({user("Tom"), user("Ann")});
    // writeUsers set userCount to 2, so the refill lists both users and ends on "All" with a
    // refresh of its own.
    selector->fill(book, userCount);

    EXPECT_EQ(listed(), QStringList({"All", stored("Tom"), stored("Ann")}));
    // The first "All" is the load's fill, the padded "Tom" the pick, which asks nothing because
    // Tom has no password, and the last "All" the refill.
    EXPECT_EQ(refreshes, QStringList({"All", stored("Tom"), "All"}));
}

TEST_F(UserSelectorTest, EachWindowsBoxKeepsTheListOfItsOwnLastFill)
{
    // The boxes of several windows, filled from the same book and then from a changed one.
    writeUsers({user("Tom"), user("Ann"), user("Bob")});
    load(configFor(WindowKind::PhoneLog));
    QComboBox otherBox;
    otherBox.setEditable(true);
    UserSelector other(otherBox, prompter, configFor(WindowKind::Dialer), [](const QString&) {});
    other.fill(book, userCount);
    QComboBox shorterBox;
    shorterBox.setEditable(true);
    UserSelector shorter(shorterBox, prompter, configFor(WindowKind::Dialer), [](const QString&) {});
    // With a count of 2 only Tom and Ann are read, though the book holds Bob too.
    shorter.fill(book, 2); // a window that counted the book before Bob came

    writeUsers({user("Tom"), user("Eve"), user("Bob"), user("Joe")});
    other.fill(book, userCount);

    const auto itemsOf = [](const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    };
    // The fixture's box was filled before the book changed and was not filled since, so it still
    // lists Ann.
    EXPECT_EQ(listed(), QStringList({"All", stored("Tom"), stored("Ann"), stored("Bob")}));
    EXPECT_EQ(itemsOf(shorterBox), QStringList({"All", stored("Tom"), stored("Ann")}));
    EXPECT_EQ(itemsOf(otherBox), QStringList({"All", stored("Tom"), stored("Eve"), stored("Bob"), stored("Joe")}));
    selector->fill(book, userCount);
    // Once filled again from the changed book it matches the box filled from that book.
    EXPECT_EQ(listed(), itemsOf(otherBox));
}

TEST_F(UserSelectorTest, UserWithoutPasswordIsLetInWithoutQuestion)
{
    writeUsers({user("Tom")});
    load(configFor(WindowKind::PhoneLog));
    pick("Tom");

    EXPECT_EQ(combo->currentText(), stored("Tom"));
    // No question is expected, and the chosen name is refreshed in its padded form as listed.
    EXPECT_EQ(refreshes, QStringList({"All", stored("Tom")}));
}

TEST_F(UserSelectorTest, PasswordAnswers)
{
    struct Case {
        QString answer;
        bool accepted;
    };
    // The answer is compared after trimming blanks and with capitals counting; an empty answer
    // stands for cancelling the question.
    const Case cases[] = {
        {"Secret", true},  {"  Secret ", true}, // blanks around are trimmed
        {"secret", false},                      // capitals count
        {"SECRET", false}, {"", false},         // cancel
    };
    writeUsers({user("Mary", "Secret")});
    load(configFor(WindowKind::PhoneLog));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        refreshes.clear();
        prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, c.answer);
        if (!c.accepted)
            prompter.expectMessage(InvalidPassword);
        pick("Mary");
        prompter.verifyDone();

        if (c.accepted) {
            EXPECT_EQ(combo->currentText(), stored("Mary"));
            EXPECT_EQ(refreshes, QStringList({stored("Mary")}));
        } else {
            // The fall-back to "All" is a change of its own, and its refresh is the only one:
            // the refused choice adds none of its own.
            EXPECT_EQ(combo->currentText(), "All");
            EXPECT_EQ(refreshes, QStringList({"All"}));
        }
        // Back to "All" so the next pick of Mary is a change again; this refresh falls before the
        // next clear.
        selector->setText("All");
    }
}

TEST_F(UserSelectorTest, QuestionAndDecidingUserPerWindow)
{
    writeUsers({user("Mary", "Secret"), user("Sam"), user("Sam", "two"), user("All", "shared")});
    struct Case {
        WindowKind window;
        QString text;
        QString prompt; // empty: no question
        QString answer;
    };
    // Dialer asks "Enter Password"; Memos quotes the text untrimmed, the other windows trim it.
    // For "Sam", AddressRecords and Dialer ask with the second Sam's password while PhoneLog and
    // Memos let the first Sam in without a question. "All " is taken as the user named "All" only
    // by Dialer and Memos.
    const Case cases[] = {
        {WindowKind::AddressRecords, " Mary ", "Input Password for 'Mary'", "Secret"},
        {WindowKind::Dialer, " Mary ", "Enter Password", "Secret"},
        {WindowKind::PhoneLog, " Mary ", "Input Password for 'Mary'", "Secret"},
        {WindowKind::Memos, " Mary ", "Input Password for ' Mary '", "Secret"},
        // Same name twice, the first without a password.
        {WindowKind::AddressRecords, "Sam", "Input Password for 'Sam'", "two"},
        {WindowKind::Dialer, "Sam", "Enter Password", "two"},
        {WindowKind::PhoneLog, "Sam", {}, {}},
        {WindowKind::Memos, "Sam", {}, {}},
        // "All" with a blank behind is "All" only where the trimmed text is tested.
        {WindowKind::AddressRecords, "All ", {}, {}},
        {WindowKind::Dialer, "All ", "Enter Password", "shared"},
        {WindowKind::PhoneLog, "All ", {}, {}},
        {WindowKind::Memos, "All ", "Input Password for 'All '", "shared"},
        // No user of that name.
        {WindowKind::Dialer, "Nobody", {}, {}},
        {WindowKind::Memos, "mary", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.window)) + " [" + c.text.toStdString() + "]");
        // Each case starts from a new selector and a new fill, which is where the leading "All"
        // refresh comes from.
        selector.reset();
        refreshes.clear();
        load(configFor(c.window));
        if (!c.prompt.isEmpty())
            prompter.expectHiddenInput(c.prompt, ApplicationTitle, c.answer);
        selector->setText(c.text);
        prompter.verifyDone();

        EXPECT_EQ(combo->currentText(), c.text);
        // The text is refreshed as set, not padded, and a question answered correctly adds no
        // further refresh.
        EXPECT_EQ(refreshes, QStringList({"All", c.text}));
    }
}

TEST_F(UserSelectorTest, TypingAsksAsSoonAsTheTextIsAUsersName)
{
    writeUsers({user("Mary", "Secret")});
    load(configFor(WindowKind::PhoneLog));
    // As at the keyboard: the window is active and the box has the focus (which is when a
    // list completion would step in and change the text).
    window.show();
    // The window is shown and made active, and the line edit takes the focus, so the keys go where
    // typing would send them.
    QApplication::setActiveWindow(&window);
    combo->lineEdit()->setFocus();
    // Emptying the text is itself a change and gives the "" refresh.
    combo->clearEditText();
    // Set once: the question comes when the text reaches "Mary", and none of "Marya", "Maryan" or
    // "Maryann" names a user.
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, "Secret");
    typeInto(&window, "userBox", "Maryann");

    EXPECT_EQ(combo->currentText(), "Maryann");
    EXPECT_EQ(refreshes, QStringList({"All", "", "M", "Ma", "Mar", "Mary", "Marya", "Maryan", "Maryann"}));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    // The box still holds only "All" and Mary after Return.
    EXPECT_EQ(combo->count(), 2); // typed text joins no list
}

TEST_F(UserSelectorTest, IgnoredChangesRunNeitherQuestionNorRefresh)
{
    writeUsers({user("Mary", "Secret")});
    bool viewing = false;
    // While `viewing` is false the predicate answers true and the box ignores changes, so the pick
    // below neither asks nor refreshes.
    load(UserSelector::Config::addressRecords([&] { return !viewing; }));
    pick("Mary");

    EXPECT_EQ(combo->currentText(), stored("Mary"));
    EXPECT_TRUE(refreshes.isEmpty());

    viewing = true;
    // Now changes are taken: this refresh for "All" and the pick after it with its question.
    selector->setText("All");
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, "Secret");
    pick("Mary");
    EXPECT_EQ(refreshes, QStringList({"All", stored("Mary")}));
}

TEST_F(UserSelectorTest, CommandGateAsksForANameTheWindowIgnoredUntilTheBoxChanges)
{
    writeUsers({user("Mary", "Secret"), user("Tom")});
    bool viewing = false;
    load(UserSelector::Config::addressRecords([&] { return !viewing; }));
    refreshes.clear();
    // "All" and a user without a password are let in without a question.
    EXPECT_TRUE(selector->admitCurrentUser()); // "All"
    pick("Tom");
    EXPECT_TRUE(selector->admitCurrentUser()); // no password

    pick("Mary");
    // The blanks around the answer are trimmed, so " Secret" is accepted.
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, " Secret");
    EXPECT_TRUE(selector->admitCurrentUser());
    prompter.verifyDone();
    // No question is set up: the gate does not ask again for the same text until the box changes.
    EXPECT_TRUE(selector->admitCurrentUser()); // let in until the box changes

    selector->setText("All");
    pick("Mary");
    // A wrong answer makes the gate return false and set the box back to "All".
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, "secret").expectMessage(InvalidPassword);
    EXPECT_FALSE(selector->admitCurrentUser());
    prompter.verifyDone();
    EXPECT_EQ(combo->currentText(), "All");
    // The predicate still ignores changes here, so the fall-back gives no refresh either.
    EXPECT_TRUE(refreshes.isEmpty()); // the window ignored the fall-back, as any change

    // A name the gate itself let in is not asked for again.
    viewing = true;
    // The pick's own question lets Mary in, so the gate that follows admits her without asking.
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, "Secret");
    pick("Mary");
    EXPECT_TRUE(selector->admitCurrentUser());
    EXPECT_EQ(refreshes, QStringList({stored("Mary")}));
}

TEST_F(UserSelectorTest, CommandGateLetsNobodyInWithoutTheBook)
{
    writeUsers({user("Mary", "Secret")});
    // Every change is ignored, so the pick asks nothing and the only question would come from the
    // gate.
    load(UserSelector::Config::addressRecords([] { return true; }));
    pick("Mary");
    // The book is closed before the file is replaced by a folder of the same name, so the gate has
    // to open it again and fails.
    book.close();
    ASSERT_TRUE(QFile::remove(QStringLiteral("Book.dat")));
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Book.dat")));
    // The message names the file and the reason opening it failed.
    prompter.expectMessage(QStringLiteral("Book.dat: ") + qt_error_string(EISDIR));
    EXPECT_FALSE(selector->admitCurrentUser());
    EXPECT_EQ(combo->currentText(), "All");
}

TEST_F(UserSelectorTest, MemoBoxIgnoresAnEmptyText)
{
    writeUsers({user("Tom")});
    load(configFor(WindowKind::Memos));
    // Memos takes an empty text as no change: unlike the typing test, no refresh for "" is
    // recorded.
    combo->clearEditText();
    selector->setText("T");

    EXPECT_EQ(refreshes, QStringList({"All", "T"}));
}

TEST_F(UserSelectorTest, AlarmCheckEndsARefusedGateWithTheOneRefreshForAll)
{
    writeUsers({user("Mary", "Secret"), user("Tom")});
    struct Case {
        QString addressee;
        QString answer; // empty with no question for Tom
        bool shown;
        QStringList refreshes;
    };
    // Mary with the right answer and Tom, who has no password, are shown; a wrong answer for Mary
    // makes setTextForAlarm return false with the box back on "All".
    const Case cases[] = {
        {"Mary", "Secret", true, {"Mary"}},
        {"Mary", "wrong", false, {"All"}},
        {"Tom", {}, true, {"Tom"}},
    };
    load(configFor(WindowKind::Memos));
    for (const Case& c : cases) {
        SCOPED_TRACE((c.addressee + "/" + c.answer).toStdString());
        // Reset before clearing so that each case starts from "All" and this reset's refresh is
        // not counted.
        selector->setText("All");
        refreshes.clear();
        if (c.addressee == "Mary")
            prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, c.answer);
        if (!c.shown)
            prompter.expectMessage(InvalidPassword);

        EXPECT_EQ(selector->setTextForAlarm(c.addressee), c.shown);
        prompter.verifyDone();
        EXPECT_EQ(combo->currentText(), c.shown ? c.addressee : "All");
        // Refused or not, one refresh ends the call: for the addressee as given, unpadded, or for
        // "All".
        EXPECT_EQ(refreshes, c.refreshes);
    }

    // A refused change made by hand ends the same way: one refresh, for "All".
    refreshes.clear();
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, "wrong").expectMessage(InvalidPassword);
    selector->setText("Mary");
    EXPECT_EQ(refreshes, QStringList({"All"}));
}

TEST_F(UserSelectorTest, ChangeWhileTheQuestionIsOpenTakesOver)
{
    writeUsers({user("Mary", "Secret"), user("Tom")});
    load(configFor(WindowKind::Dialer));
    // The callback runs while the question is open; picking Tom there replaces the change to Mary.
    prompter.expectHiddenInput("Enter Password", ApplicationTitle, "wrong", [&] { pick("Tom"); });
    pick("Mary");

    EXPECT_EQ(combo->currentText(), stored("Tom"));
    // The wrong answer given for Mary brings no message and no fall-back: the only refreshes are
    // the fill's and Tom's.
    EXPECT_EQ(refreshes, QStringList({"All", stored("Tom")}));
}

TEST_F(UserSelectorTest, SelectorGoingAwayWhileTheQuestionIsOpenEndsTheGate)
{
    writeUsers({user("Mary", "Secret")});
    load(configFor(WindowKind::Dialer));
    // The selector is destroyed while its question is open.
    prompter.expectHiddenInput("Enter Password", ApplicationTitle, "wrong", [&] { selector.reset(); });
    pick("Mary");

    EXPECT_EQ(combo->currentText(), stored("Mary"));
    // Nothing follows the answer: the box keeps Mary's text and no refresh beyond the fill's is
    // recorded.
    EXPECT_EQ(refreshes, QStringList({"All"}));
}

TEST_F(UserSelectorTest, UserNoLongerInAShrunkBookIsNotFound)
{
    writeUsers({user("Mary", "Secret")});
    load(configFor(WindowKind::PhoneLog));
    // The book now holds no records while userCount is still 1 from the load.
    writeFile(QStringLiteral("Book.dat"), QByteArray()); // the user count taken at load is now stale
    pick("Mary");

    // Mary is not found in the emptied book, so no question is asked and her name is refreshed as
    // picked.
    EXPECT_EQ(refreshes, QStringList({"All", stored("Mary")}));
}

TEST_F(UserSelectorTest, ListShowsTheNameBytesAsStoredInBothOrders)
{
    // Leading blanks, characters of 0x80..0xFF and an undefined byte, a name filling the field.
    const QByteArray names[] = {"  Zo\xEB", "\x80uro \x8A\x9C", "b\x81", "Bartholomew Fitzgeraldson", ""};
    QByteArray book;
    QStringList texts;
    for (const QByteArray& name : names) {
        book += storedUser(name);
        // The expected texts are the padded bytes decoded, not the byte strings as written in the
        // test.
        texts << fromCp1252(name.leftJustified(25, ' '));
    }
    writeFile(QStringLiteral("Book.dat"), book);
    // writeFile bypasses writeUsers, so the count is set here.
    userCount = int(std::size(names));
    for (const WindowKind kind : {WindowKind::PhoneLog, WindowKind::Memos}) {
        SCOPED_TRACE(nameOf(kind));
        selector.reset();
        load(configFor(kind));

        const QStringList inFileOrder = QStringList{"All"} + texts;
        // Phone log keeps file order; memos has to match the stable case-insensitive sort of the
        // decoded texts, with "All" sorted among them.
        EXPECT_EQ(lines(listed()), lines(kind == WindowKind::Memos ? sortedAsTexts(inFileOrder) : inFileOrder));
    }
}

TEST_F(UserSelectorTest, BookThatCannotBeReadListsOnlyAll)
{
    writeUsers({user("Mary", "Secret"), user("Tom")});
    load(configFor(WindowKind::Memos));
    // closeAllFiles closes the book's handle as another window would, so the refill has to open it
    // again and meets the folder.
    closeAllFiles();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Book.dat"))));
    ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Book.dat")));
    refreshes.clear();
    selector->fill(book, userCount);

    EXPECT_EQ(listed(), QStringList({"All"}));
    // A fill that cannot read the book still lists "All" and refreshes for it.
    EXPECT_EQ(refreshes, QStringList({"All"}));
}

TEST_F(UserSelectorTest, GateFindsTheUserByTheStoredNameTrimmedOfBlanks)
{
    struct Case {
        QByteArray stored;
        QString text;
        bool asked;
    };
    // The stored name is trimmed of blanks only, both before and after, and compared with capitals
    // counting. A typed character outside Windows-1252 does not match the '?' stored for it, and
    // an undefined byte matches the character of the same value.
    const Case cases[] = {
        {"Mary", "Mary", true},
        {"Mary", "  Mary   ", true},
        {"   Mary", "Mary", true}, // blanks before a stored name
        {"Zo\xEB \x80", "Zo\u00EB \u20AC", true},
        {"Bartholomew Fitzgeraldson", "Bartholomew Fitzgeraldson", true},
        {"Mary", "mary", false}, // capitals count
        {"Mary Ann", "Mary", false},
        {"Mary", "Mary\t", false},  // only blanks are trimmed
        {"Zo?", "Zo\u0259", false}, // not in Windows-1252: stored as '?', yet no match
        {"\x81", "\u0081", true},   // an undefined byte reads back as itself
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Another user with a password comes first, so a match must be found beyond the first
        // record.
        writeFile(QStringLiteral("Book.dat"), storedUser("Other", "x") + storedUser(c.stored, "Secret"));
        // Two records written by writeFile, so the count is set here.
        userCount = 2;
        selector.reset();
        refreshes.clear();
        load(configFor(WindowKind::PhoneLog));
        if (c.asked)
            prompter.expectHiddenInput("Input Password for '" + c.text.trimmed() + "'", ApplicationTitle, "Secret");
        selector->setText(c.text);
        prompter.verifyDone();

        EXPECT_EQ(combo->currentText(), c.text);
        EXPECT_EQ(refreshes, QStringList({"All", c.text}));
    }
}

TEST_F(UserSelectorTest, UnreadableBookLetsNobodyIn)
{
    writeUsers({user("Mary", "Secret")});
    load(configFor(WindowKind::PhoneLog));
    closeAllFiles();
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Book.dat"))));
    ASSERT_TRUE(QDir(path(QString())).mkdir(QStringLiteral("Book.dat")));
    // The expected message spells out the platform's text for EISDIR.
    prompter.expectMessage(QStringLiteral("Book.dat: Is a directory"));
    pick("Mary");

    EXPECT_EQ(combo->currentText(), QStringLiteral("All"));
    // No question is asked: the book cannot be read, and the box falls back to "All" with a
    // refresh of its own.
    EXPECT_EQ(refreshes, QStringList({"All", "All"})); // the fill's, then the fall-back's
}

TEST_F(UserSelectorTest, BookClosedByAnotherWindowIsReadAgain)
{
    writeUsers({user("Mary", "Secret")});
    load(configFor(WindowKind::PhoneLog));
    // The book's handle is closed underneath the selector; the pick opens it again and asks as
    // before.
    closeAllFiles();
    prompter.expectHiddenInput("Input Password for 'Mary'", ApplicationTitle, "Secret");
    pick("Mary");

    EXPECT_EQ(refreshes, QStringList({"All", stored("Mary")}));
}

// The memo list's order worked out on stored bytes against the order of the decoded names.
TEST(FoldedOrderTest, SingleCharactersCompareAsDecodedWithoutRegardToCapitals)
{
    // Only the sign of either comparison is compared, since foldedCompare and QString::compare may
    // return different magnitudes.
    const auto sign = [](int value) { return (value > 0) - (value < 0); };
    for (int a = 0; a < 256; ++a) {
        const char x = char(a);
        for (int b = 0; b < 256; ++b) {
            const char y = char(b);
            const QByteArrayView first(&x, 1);
            const QByteArrayView second(&y, 1);
            // Every ordered pair of the 256 byte values, 65536 in all; ASSERT stops at the first
            // pair out of step rather than reporting thousands.
            ASSERT_EQ(sign(foldedCompare(first, second)),
                      sign(QString::compare(fromCp1252(first), fromCp1252(second), Qt::CaseInsensitive)))
                << "bytes " << a << " and " << b;
        }
    }
}

TEST(FoldedOrderTest, NamesSortAsTheirDecodedTexts)
{
    // Names that differ only in capitals, blanks, empty and blank names, characters outside
    // Latin-1 and the undefined bytes; ties are compared too, since both sides keep equal entries
    // in the order given.
    const QStringList names{"tom",
                            "Bob",
                            "Tom",
                            "alice",
                            "\u00C9mile",
                            "emile",
                            "Zed",
                            "Al",
                            "all",
                            "ALL",
                            "All",
                            "All ",
                            " All",
                            "Alla",
                            "\u00E9mile",
                            "TOM",
                            "Stra\u00DFe",
                            "strasse",
                            "STRASSE",
                            "\u00FFves",
                            "\u0178ves",
                            "yves",
                            "\u20AC uro",
                            "euro",
                            "\u0160imon",
                            "\u0161imon",
                            "Simon",
                            "\u0152uvre",
                            "\u0153uvre",
                            "oeuvre",
                            "\u017Dofia",
                            "\u017Eofia",
                            "\u201Equote",
                            "\u2026",
                            "\u2122",
                            "\u02DC",
                            "\u0081",
                            "\u008D",
                            "\u008F",
                            "\u0090",
                            "\u009D",
                            "\u00B5",
                            "\u00C6sir",
                            "\u00E6sir",
                            "",
                            "   ",
                            " Bob",
                            "Bob ",
                            "tom",
                            "\u0001",
                            "Bartholomew Fitzgeraldson",
                            "Bartholomew Fitzgeraldsons"};
    // Both sides pass the names through fitField, so a name longer than the field is compared as
    // cut to fit.
    EXPECT_EQ(lines(sortedAsStored(names)), lines(sortedAsDecoded(names)));
}

TEST(FoldedOrderTest, ManyNamesWithLongCommonBeginningsSortAsDecoded)
{
    // Enough names, equal ones and beginnings in common of every length, for every way the sort
    // takes; few letters, so that they are alike or differ only in capitals at every depth.
    const QString letters = QStringLiteral("aA\u00E9\u00C9\u20AC\u0081 ");
    // A fixed seed gives the same names on every run, so a failure can be repeated.
    std::mt19937 random(1996);
    QStringList names;
    for (int n = 0; n < 3000; ++n) {
        // Every third name starts with the same 16 characters, followed by 0 to 7 letters drawn
        // from `letters`, so names stay within the 25-byte field and share beginnings of every
        // length.
        QString name = n % 3 == 0 ? QStringLiteral("Bartholomew Fitz") : QString();
        const int length = int(random() % 8);
        for (int i = 0; i < length; ++i)
            name += letters.at(int(random() % letters.size()));
        names << name;
    }
    EXPECT_EQ(lines(sortedAsStored(names)), lines(sortedAsDecoded(names)));
}

} // namespace
} // namespace ves
