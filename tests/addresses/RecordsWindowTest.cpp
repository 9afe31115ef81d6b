/*
 * Drives the address records window through the AddressRecordsTest fixture. Each test seeds
 * Phone.dat and the users book, opens the window and works it by clicks, typing, menu actions and
 * activation steps. The scripted prompter must receive each expected message, question and answer
 * in the order the window asks them. Results are checked through the mode captions, status line,
 * scroll range, the boxes, and the exact bytes of Phone.dat built with stored(). The window moves
 * between Idle, Viewing and Adding: most tests check which mode follows a command, and that an add
 * in progress is saved before any reload. Other tests cover the stored-owner visibility rule on
 * its own and damaged, full or unopenable files.
 */
#include "AddressRecordsTest.h"
#include "FileSizeLimit.h"
#include "addresses/RecordVisibility.h"
#include "shell/frame/ActivationTracker.h"
#include "shell/frame/WindowRegistry.h"
#include "store/Cp1252.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <cerrno>

namespace ves::test {

namespace {

using RecordsWindow = AddressRecordsTest;

// Failure prefixes: the messages built from them add "\r\n", the file name and the system's error
// text.
const QString AddFailed = QStringLiteral("The most recent 'Add' record failed");
const QString ChangeFailed = QStringLiteral("The most recent change record failed");

} // namespace

// Each control, menu item and separator is found by object name and its caption compared. Every
// picture button must also carry a tooltip and an accessible name.
TEST_F(RecordsWindow, ControlsAndMenusCarryTheirNamesAndCaptions)
{
    openWindow();
    EXPECT_EQ(window->objectName(), QStringLiteral("AddressRecords"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Addresses/Phone Records"));

    const std::vector<std::pair<const char*, const char*>> captions{
        {"changeUserInfoButton", "Change User Info"},
        {"userCaption", "User:"},
        {"nameCaption", "Name:"},
        {"addressCaption", "Address:"},
        {"cityStateZipCaption", "City/State/Zip:"},
        {"countryOtherCaption", "Country/Other:"},
        {"telephoneCaption", "Telephone:"},
        {"rateCaption", "Call rate"},
        {"rateLabel", "0.10"},
        {"perMinuteOption", "Minute"},
        {"perHourOption", "Hour"},
        {"pictureNamesCaption", "Update  Delete     Sort       Find     Undo     Envelope        Help      Exit"},
    };
    // Names are passed to the stream output so a mismatch reports which control failed.
    for (const auto& [name, caption] : captions)
        EXPECT_EQ(textOf(w(), name), QString::fromUtf8(caption)) << name;
    EXPECT_EQ(child<QWidget>(w(), "ratePeriodFrame")->property("title").toString(), QStringLiteral("RatePeriod"));
    EXPECT_TRUE(child<QRadioButton>(w(), "perMinuteOption")->isChecked());

    const std::vector<std::pair<const char*, const char*>> menuItems{
        {"printUsersRecordsAction", "&Print This User's Records"},
        {"printEnvelopeAction", "Print an Envelope"},
        {"exitAction", "E&xit"},
        {"copyAddressAction", "&Copy Address"},
        {"findAction", "F&ind"},
        {"addAction", "&Add"},
        {"deleteAction", "&Delete"},
        {"undoAction", "&Undo"},
        {"sortAction", "&Sort"},
        {"aboutAction", "&About"},
        {"helpAction", "&Help"},
        {"basicHelpAction", "&Basic Help"},
    };
    for (const auto& [name, caption] : menuItems) {
        auto* item = w()->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->text(), QString::fromUtf8(caption)) << name;
    }
    // F1 is bound only to the help menu item, checked here.
    EXPECT_EQ(w()->findChild<QAction*>("helpAction")->shortcut(), QKeySequence(Qt::Key_F1));
    for (const char* separator : {"exitSeparator", "helpSeparator"}) {
        auto* item = w()->findChild<QAction*>(QString::fromUtf8(separator));
        ASSERT_NE(item, nullptr) << separator;
        EXPECT_TRUE(item->isSeparator()) << separator;
    }
    for (const char* picture : {"updateButton", "deleteButton", "sortButton", "findButton", "undoButton",
                                "envelopeButton", "helpButton", "exitButton"}) {
        auto* button = child<QWidget>(w(), QString::fromUtf8(picture));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->accessibleName().isEmpty()) << picture;
        EXPECT_FALSE(button->toolTip().isEmpty()) << picture;
    }
}

// Opening in an empty folder creates both Phone.dat and Book.dat but writes no record.
TEST_F(RecordsWindow, EmptyFolderLoadsIdleAndViewsNoRecords)
{
    openWindow();
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(phoneLabel(), IdleText);
    EXPECT_EQ(status(), QStringLiteral("Add Address Mode"));
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_TRUE(QDir::current().exists(QStringLiteral("Phone.dat")));
    EXPECT_TRUE(QDir::current().exists(QStringLiteral("Book.dat")));

    // The first view switches to Viewing with no records. The scroll range is 0..0, and the status
    // names the user "All".
    view();
    EXPECT_EQ(modeCaptions(), Viewing);
    EXPECT_EQ(phoneLabel(), NoRecordsText);
    EXPECT_EQ(status(), QStringLiteral("No Records for All !"));
    EXPECT_EQ(scrollRange(), QStringLiteral("0..0 at 0"));

    // Viewing again toggles back to Idle. Phone.dat stays empty.
    view();
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(phoneLabel(), IdleText);
    EXPECT_EQ(status(), QStringLiteral("Add Address Mode"));
    EXPECT_EQ(phoneBytes(), QByteArray());
}

TEST_F(RecordsWindow, AllSeesSharedRecordsAndANamedUserAlsoHisOwnLastFirst)
{
    seedUsers({{"Bob"}});
    // Owners: Ann "All", Bert "Bob", Cid the default, Dora "Carol", Eve "bob" in lower case, and
    // Fay " Bob" with a leading blank.
    seed({{"Ann", "111", "1 Elm", "All", "Springfield", "USA", "0.25", "1"},
          {"Bert", "222", "", "Bob"},
          {"Cid", "333", "3 Oak"},
          {"Dora", "444", "", "Carol"},
          {"Eve", "555", "", "bob"},
          {"Fay", "666", "", " Bob"}});
    openWindow();

    view();
    // Viewing starts on the last visible record. "All" sees Ann and Cid, so Cid is shown as record
    // 2 of 2.
    EXPECT_EQ(shownName(), QStringLiteral("Cid"));
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  2 For All"));
    EXPECT_EQ(scrollRange(), QStringLiteral("1..2 at 2"));
    moveTo(1);
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
    EXPECT_EQ(textOf(w(), "addressEdit"), QStringLiteral("1 Elm"));
    EXPECT_EQ(textOf(w(), "cityStateZipEdit"), QStringLiteral("Springfield"));
    EXPECT_EQ(textOf(w(), "countryOtherEdit"), QStringLiteral("USA"));
    EXPECT_EQ(phoneLabel(), QStringLiteral("111"));
    EXPECT_EQ(textOf(w(), "rateLabel"), QStringLiteral("0.25"));
    // The stored flag "1" selects the Hour option, and the stored rate "0.25" replaces the default
    // label.
    EXPECT_TRUE(child<QRadioButton>(w(), "perHourOption")->isChecked());

    pick("Bob");
    QStringList listed;
    // The scroll bar runs 1..count, so stepping to each position lists every visible record in
    // order.
    for (int n = 1; n <= scrollBar()->maximum(); ++n) {
        moveTo(n);
        listed << shownName();
    }
    // Bob sees the shared records and his own in stored order. Fay's " Bob" counts as his, while
    // Eve's "bob" (different case) and Dora's do not.
    EXPECT_EQ(listed, QStringList({"Ann", "Bert", "Cid", "Fay"}));
    moveTo(2);
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  4 For Bob"));

    // The box then holds the padded "Bob" with "x" appended, a name no user has. The list falls
    // back to the shared records, and the position stays at record 2.
    typeInto(w(), "userBox", QStringLiteral("x")); // "Bob" + blanks + "x": nobody's name
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  2 For All"));
}

TEST_F(RecordsWindow, OwnerAsStoredDecidesTheListAndANewReadSeesOtherWindowsRecords)
{
    seedUsers({{"Bob"}});
    seed({{"Ann", "1", "", "  Bob  "},
          {"Bert", "2", "", "Bobby"},
          {"Cid", "3", "", "ALL"},
          {"Dora", "4", "", "   All"},
          {"Eve", "5", "", "Bo b"},
          {"Fay", "6", "", ""}});
    openWindow();
    const auto listedNames = [this] {
        QStringList listed;
        for (int n = 1; n <= scrollBar()->maximum(); ++n) {
            moveTo(n);
            listed << shownName();
        }
        return listed;
    };

    view();
    // With "All" only Dora shows. "ALL" differs in case, and the empty owner and the other names
    // are not shared.
    EXPECT_EQ(listedNames(), QStringList({"Dora"}));
    pick("Bob");
    // Only "  Bob  " among the owners matches Bob; "Bobby" and "Bo b" do not.
    EXPECT_EQ(listedNames(), QStringList({"Ann", "Dora"}));

    // Another window adds a record of Bob's: the list made after this window's next
    // activation holds it.
    writeFile(QStringLiteral("Phone.dat"), phoneBytes() + stored({{"Gus", "7", "", "Bob"}}));
    // The activation step re-reads Phone.dat. The next list built for Bob includes Gus as record
    // 3.
    window->activationStep();
    view();
    pick("Bob");
    EXPECT_EQ(listedNames(), QStringList({"Ann", "Dora", "Gus"}));
    EXPECT_EQ(status(), QStringLiteral("Record No.  3 0f  3 For Bob"));
}

TEST(RecordVisibility, StoredOwnersGiveTheListOfTheDecodedRule)
{
    const QStringList owners{"Bob",
                             "  Bob",
                             "Bob  x",
                             "bob",
                             "Bobby",
                             "Bo",
                             "All",
                             " All",
                             "ALL",
                             "",
                             "ABCDEFGHIJKLMNOPQRSTUVWXY",
                             "Bo?",
                             QString::fromLatin1("B\xf6"
                                                 "b")};
    // Each owner is fitted to a 25-byte field, packed one after another as a single column.
    QByteArray stored;
    for (const QString& owner : owners)
        stored += fitField(owner, 25);
    // Three trailing bytes do not make a whole 25-byte field, so no record number is given to
    // them.
    stored += QByteArray("Bob", 3); // a partial owner at the end is left out

    // Users cover padding, blanks, "All", the empty name, a 26-letter name longer than the field,
    // and names with characters outside plain ASCII.
    const QStringList users{"Bob",
                            "  Bob  ",
                            "All",
                            " All",
                            "",
                            "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                            QStringLiteral("Bo\u0100"),
                            QStringLiteral("B\u00f6b")};
    for (const QString& user : users) {
        std::vector<int> expected;
        for (int n = 1; n <= owners.size(); ++n) {
            // The expected numbers come from the single-owner rule, counted from 1, so the bulk
            // scan must agree with isVisibleTo for every owner.
            if (isVisibleTo(owners[n - 1], user))
                expected.push_back(n);
        }
        EXPECT_EQ(visibleRecordNumbers(stored, user), expected) << user.toStdString();
    }
    // Worked case: Bob sees 1 "Bob", 2 "  Bob", 7 "All" and 8 " All". "Bob  x", "bob", "Bobby" and
    // "Bo" are excluded.
    EXPECT_EQ(visibleRecordNumbers(stored, QStringLiteral("Bob")), std::vector<int>({1, 2, 7, 8}));
    // The empty user sees the two shared owners (7 and 8) and the empty owner (10).
    EXPECT_EQ(visibleRecordNumbers(stored, QString()), std::vector<int>({7, 8, 10}));
}

TEST_F(RecordsWindow, PasswordIsAskedOnlyWhileViewing)
{
    seedUsers({{"Bob", "secret"}});
    seed({{"Shared", "1"}, {"Bobs", "2", "", "Bob"}});
    openWindow();

    // While idle, picking a protected user asks nothing and lists nothing.
    pick("Bob"); // idle: no question, nothing listed
    EXPECT_EQ(phoneLabel(), IdleText);
    view();
    // Starting to view resets the choice to "All".
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(shownName(), QStringLiteral("Shared"));

    prompter.expectHiddenInput(QStringLiteral("Input Password for 'Bob'"), ApplicationTitle,
                               QStringLiteral(" secret "));
    pick("Bob");
    EXPECT_EQ(shownName(), QStringLiteral("Bobs"));
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  2 For Bob"));

    view();
    view();
    // "Secret" differs only in case and is refused. The user returns to "All", with one shared
    // record.
    prompter.expectHiddenInput(QStringLiteral("Input Password for 'Bob'"), ApplicationTitle, QStringLiteral("Secret"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    pick("Bob");
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(status(), QStringLiteral("Record No.  1 0f  1 For All"));

    // While adding, picking a protected user asks no password and the window stays in Adding.
    click(w(), "makeOrSaveButton"); // adding: no question either
    pick("Bob");
    EXPECT_EQ(modeCaptions(), Adding);
    EXPECT_EQ(status(), QStringLiteral("Adding New Record!"));
}

TEST_F(RecordsWindow, MakingARecordForAProtectedUserChosenWhileIdleAsksHisPasswordFirst)
{
    seedUsers({{"Bob", "secret"}});
    openWindow();
    const QString question = QStringLiteral("Input Password for 'Bob'");

    pick("Bob"); // idle: the box takes the name without a question
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("guess"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    // The password is asked when the add starts. A wrong guess keeps the window idle under "All".
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));

    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("secret"));
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), Adding);
    typeInto(w(), "nameEdit", QStringLiteral("Ann"));
    // Arguments are the number shown and the number to enter. The entry dialog opens when the
    // phone label is clicked.
    expectNumberEntry(QString(), QStringLiteral("1"));
    click(w(), "phoneLabel");
    // The password already given covers the save, so no second question is asked. The record is
    // stored with owner Bob.
    click(w(), "makeOrSaveButton"); // let in already: no second question
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "1", "", "Bob"}}));
}

TEST_F(RecordsWindow, SavingAnAddForAProtectedUserPickedDuringItAsksHisPassword)
{
    seedUsers({{"Bob", "secret"}});
    openWindow();
    const QString question = QStringLiteral("Input Password for 'Bob'");

    // Refused, the add goes on for "All": nothing typed is lost, nothing is filed under Bob.
    startAdd(QStringLiteral("Ann"), QString(), QStringLiteral("1"));
    pick("Bob");
    // An empty answer is refused like a wrong one.
    prompter.expectHiddenInput(question, ApplicationTitle, QString());
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    // After the refusal the add continues under "All" with the typed name kept. Nothing is written
    // until the next save, which files the record as shared.
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), Adding);
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
    EXPECT_EQ(phoneBytes(), QByteArray());
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "1"}}));

    // The same when the window is activated again during the add.
    startAdd(QStringLiteral("Cid"), QString(), QStringLiteral("3"));
    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("guess"));
    prompter.expectMessage(QStringLiteral("Invalid Password"));
    // The activation step tries to save the add for Bob and asks his password first. The refusal
    // keeps the add unsaved under "All".
    window->activationStep();
    EXPECT_EQ(modeCaptions(), Adding);
    EXPECT_EQ(user(), QStringLiteral("All"));
    EXPECT_EQ(shownName(), QStringLiteral("Cid"));
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "1"}}));

    pick("Bob");
    prompter.expectHiddenInput(question, ApplicationTitle, QStringLiteral("secret"));
    // With the right password, the activation saves the add as Bob's and the window goes idle.
    window->activationStep();
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "1"}, {"Cid", "3", "", "Bob"}}));
}

TEST_F(RecordsWindow, AddWithoutNameAndAddressIsRefusedAndNothingIsWritten)
{
    openWindow();
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), Adding);
    // A new record starts without a number, and the scroll range covers only the new position.
    EXPECT_EQ(phoneLabel(), NoNumberText);
    EXPECT_EQ(status(), QStringLiteral("Adding New Record!"));
    EXPECT_EQ(scrollRange(), QStringLiteral("1..1 at 1"));
    typeInto(w(), "cityStateZipEdit", QStringLiteral("Springfield"));

    // City alone is not enough to save. The insufficient-data message sends the window back to
    // Idle with the boxes cleared and nothing written.
    prompter.expectMessage(InsufficientText);
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(status(), QStringLiteral("Add Address/Phone Number Mode"));
    EXPECT_EQ(textOf(w(), "cityStateZipEdit"), QString());
    EXPECT_EQ(phoneBytes(), QByteArray());
}

TEST_F(RecordsWindow, SaveAsksForANumberUntilOneIsGiven)
{
    openWindow();
    click(w(), "makeOrSaveButton");
    // Blanks count as a name for the check but are stored as an empty name.
    typeInto(w(), "nameEdit", QStringLiteral("   ")); // blanks count as a name, stored empty
    typeInto(w(), "cityStateZipEdit", QStringLiteral(" Springfield "));
    click(w(), "perHourOption");
    // The rate prompt names the chosen period, offers the current 0.10 and receives "1.5 " with a
    // trailing blank.
    prompter.expectInput(QStringLiteral("Enter Rate in $ / Hour"), QStringLiteral("Enter Rate"), QStringLiteral("0.10"),
                         QStringLiteral("1.5 "));
    click(w(), "rateLabel");

    const QString askAgain =
        QStringLiteral("No Phone Number for the previously added record, one will now be requested");
    // Saving without a number announces the request. An empty entry gets "No Number!", and the
    // request repeats until a number is given.
    prompter.expectMessage(askAgain);
    expectNumberEntry(QString(), QString());
    prompter.expectMessage(QStringLiteral("No Number!"));
    prompter.expectMessage(askAgain);
    expectNumberEntry(QString(), QStringLiteral("555 0123"));
    click(w(), "makeOrSaveButton");

    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(phoneLabel(), IdleText);
    // After the save, the rate label and period return to 0.10 per Minute for the next add.
    EXPECT_EQ(textOf(w(), "rateLabel"), QStringLiteral("0.10"));
    EXPECT_TRUE(child<QRadioButton>(w(), "perMinuteOption")->isChecked());
    // Stored fields: an empty name, the number, no address, owner "All", the trimmed city, no
    // country, rate "1.5" and flag "1" for Hour.
    EXPECT_EQ(phoneBytes(), stored({{"", "555 0123", "", "All", "Springfield", "", "1.5", "1"}}));
}

TEST_F(RecordsWindow, NumberAndRateAreStoredTrimmedByTheAddAndTheUpdate)
{
    openWindow();
    // Outer blanks are trimmed; inner blanks, brackets and dashes are kept.
    startAdd(QStringLiteral("Ann"), QString(), QStringLiteral("  (555) 010-4477 ")); // blanks are phone characters
    prompter.expectInput(QStringLiteral("Enter Rate in $ / Minute"), QStringLiteral("Enter Rate"),
                         QStringLiteral("0.10"), QStringLiteral(" 0.25"));
    click(w(), "rateLabel");
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "(555) 010-4477", "", "All", "", "", "0.25"}}));

    view();
    // The update path trims the number too, turning " 555 0199" into "555 0199".
    expectNumberEntry(QStringLiteral("(555) 010-4477"), QStringLiteral(" 555 0199"));
    click(w(), "phoneLabel");
    prompter.expectMessage(QStringLiteral("Update successful"), QStringLiteral("Record updated"));
    click(w(), "updateButton");
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "555 0199", "", "All", "", "", "0.25"}}));
}

TEST_F(RecordsWindow, AddInProgressIsSavedForItsUserWhenTheWindowIsActivatedAgain)
{
    seedUsers({{"Bob"}, {"Carol"}});
    seed({{"Old", "1"}});
    openWindow();
    startAdd(QStringLiteral("Ann"), QStringLiteral("1 Elm"), QStringLiteral("(555) 123-4567"));
    pick("Bob");

    // The users book gains a user while the add is open.
    seedUsers({{"Bob"}, {"Carol"}, {"Dan"}}); // meanwhile the users book added a user
    // The activation saves the add with owner Bob, then reloads idle under "All". The user box is
    // rebuilt with four items: "All" and three users.
    window->activationStep();

    EXPECT_EQ(phoneBytes(), stored({{"Old", "1"}, {"Ann", "(555) 123-4567", "1 Elm", "Bob"}}));
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(user(), QStringLiteral("All"));
    auto* box = child<QComboBox>(w(), "userBox");
    ASSERT_EQ(box->count(), 4);
    EXPECT_EQ(box->itemText(0), QStringLiteral("All"));
    // User names in the box are padded to 25 characters.
    EXPECT_EQ(box->itemText(3), QStringLiteral("Dan").leftJustified(25));
}

TEST_F(RecordsWindow, UpdateWritesTheBoxesAndMakesASharedRecordTheUsersOwn)
{
    seedUsers({{"Bob"}});
    seed({{"Ann", "111", "1 Elm"}, {"Other", "222"}});
    openWindow();
    view();
    pick("Bob");
    moveTo(1);
    typeInto(w(), "cityStateZipEdit", QStringLiteral("Shelbyville"));

    prompter.expectMessage(QStringLiteral("Update successful"), QStringLiteral("Record updated"));
    click(w(), "updateButton");
    // Updating while Bob is chosen writes the edited city and sets the owner to Bob. The shared
    // record becomes his, and the other record is unchanged.
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "111", "1 Elm", "Bob", "Shelbyville"}, {"Other", "222"}}));
    EXPECT_EQ(status(), QStringLiteral("Record No.  1 0f  2 For Bob"));

    // A number taken away is asked for again before the write.
    expectNumberEntry(QStringLiteral("111"), QString());
    prompter.expectMessage(QStringLiteral("No Number!"));
    click(w(), "phoneLabel");
    expectNumberEntry(QString(), QStringLiteral("999"));
    prompter.expectMessage(QStringLiteral("Update successful"), QStringLiteral("Record updated"));
    click(w(), "updateButton");
    // The phone field is the second 25-byte field of the first record, bytes 25 to 49, padded with
    // blanks.
    EXPECT_EQ(phoneBytes().mid(25, 25), QByteArray("999").leftJustified(25));
}

TEST_F(RecordsWindow, UpdateRefusesOutsideViewingAndWithNothingToWriteBack)
{
    seed({{"Carols", "1", "", "Carol"}});
    openWindow();
    const QString onlyWhileViewing =
        QStringLiteral("Update cancelled, only possible while Viewing Address/Phone Records");
    prompter.expectMessage(onlyWhileViewing);
    // Update is refused while Idle and again while Adding.
    click(w(), "updateButton");
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", QStringLiteral("Ann"));
    prompter.expectMessage(onlyWhileViewing);
    click(w(), "updateButton");
    prompter.expectMessage(QStringLiteral("Do you want to cancel the 'Add'"), QStringLiteral("Undo Add?"),
                           Buttons::YesNo, Icon::None, Answer::Yes);
    // Answering Yes drops the add unsaved.
    click(w(), "undoButton");

    view(); // "All" sees none of Carol's records
    // With no record visible to "All", update gets the insufficient-data message.
    prompter.expectMessage(InsufficientText);
    click(w(), "updateButton");
    typeInto(w(), "nameEdit", QStringLiteral("Typed"));
    // Typing into the name box does not make a record to write back. Update reports that the
    // change failed, and Carol's record stays unchanged.
    prompter.expectMessage(ChangeFailed);
    click(w(), "updateButton");
    EXPECT_EQ(phoneBytes(), stored({{"Carols", "1", "", "Carol"}}));
}

TEST_F(RecordsWindow, UndoInEachState)
{
    seed({{"Ann", "111", "1 Elm"}});
    openWindow();
    // While idle there is no current record, so undo only reports that.
    prompter.expectMessage(QStringLiteral("Can not undo, no current record!"), QStringLiteral("No Undo"));
    click(w(), "undoButton");

    view();
    typeInto(w(), "nameEdit", QStringLiteral("ie"));
    prompter.expectMessage(QStringLiteral("Any changes to the present record are now undone!"),
                           QStringLiteral("Undo successful"));
    // Undo while viewing restores the boxes from the stored record, discarding "ie".
    triggerMenu(w(), "undoAction");
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));

    // An add begun while viewing: No goes on adding, Yes drops it unsaved.
    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", QStringLiteral("New"));
    prompter.expectMessage(QStringLiteral("Do you want to cancel the 'Add'"), QStringLiteral("Undo Add?"),
                           Buttons::YesNo, Icon::None, Answer::No);
    // No keeps the add with the typed name.
    click(w(), "undoButton");
    EXPECT_EQ(modeCaptions(), Adding);
    EXPECT_EQ(shownName(), QStringLiteral("New"));
    prompter.expectMessage(QStringLiteral("Do you want to cancel the 'Add'"), QStringLiteral("Undo Add?"),
                           Buttons::YesNo, Icon::None, Answer::Yes);
    click(w(), "undoButton");
    EXPECT_EQ(modeCaptions(), Idle);
    EXPECT_EQ(status(), QStringLiteral("Add Address/Phone Number Mode"));
    // Yes returns to Idle and leaves Phone.dat exactly as seeded.
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "111", "1 Elm"}}));
}

TEST_F(RecordsWindow, ViewingWhileAddingSavesTheAddFirst)
{
    openWindow();
    startAdd(QStringLiteral("Ann"), QString(), QStringLiteral("1"));
    // Switching to view while adding saves the add first, so the new record is the one shown.
    click(w(), "viewOrStopButton");
    EXPECT_EQ(modeCaptions(), Viewing);
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "1"}}));
}

TEST_F(RecordsWindow, CopyAddressTakesWhatTheWindowShows)
{
    seed({{"Ann", "111", "1 Elm", "All", "Springfield", "USA"}});
    openWindow();
    const auto copied = [this] {
        triggerMenu(w(), "copyAddressAction");
        return clipboard.text();
    };
    // While idle, the copy is four empty lines and the idle phone text, joined by "\r\n".
    EXPECT_EQ(copied(), QStringLiteral("\r\n\r\n\r\n\r\n") + IdleText);

    view();
    typeInto(w(), "addressEdit", QStringLiteral(" Street"));
    // The copy takes the boxes as edited, not the stored record.
    EXPECT_EQ(copied(), QStringLiteral("Ann\r\n1 Elm Street\r\nSpringfield\r\nUSA\r\n111"));

    click(w(), "makeOrSaveButton");
    typeInto(w(), "nameEdit", QStringLiteral("Bea"));
    EXPECT_EQ(copied(), QStringLiteral("Bea\r\n\r\n\r\n\r\n") + NoNumberText);
    // The clipboard is cleared before each of the three copies.
    EXPECT_EQ(clipboard.clears, 3);
}

TEST_F(RecordsWindow, HelpAboutAndChangeUserInfo)
{
    openWindow();
    const QString help = QStringLiteral(
        "Update: Update changes to the presently viewed record.\r\n"
        "Delete: Deletes the current address record.\r\n"
        "Sort: Alphabetize all records by name & if necessary number.\r\n"
        "Find: Find a specified text string from the 'User's' address records.\r\n"
        "Undo: Restore a record to its state gefore changing.\r\n"
        "Envelope: Starts the envelope printer.  Present record supplies envelope addresses.\r\n"
        "Exit: Quits the Address/Phone records module.\r\n"
        "Make New Record: Enables users to add records.\r\n"
        "Finished/Save: Saves the 'New Record'. \r\n"
        "View Address/Phone Records: Click this to traverse saved records.\r\n"
        "Stop View: Stop viewing records.\r\n"
        "User: Supplied by user info book. Select the one for which to view or leave records.\r\n"
        "The boxes supplied for info are self explanatory. The info in them supplies information for the "
        "other program modules (Phone Dialer, etc.).");
    prompter.expectMessage(help, QStringLiteral("Vesmarin Address Book Help"), Buttons::Ok, Icon::Information);
    // The help picture and the Basic Help menu item show the same message.
    click(w(), "helpButton");
    prompter.expectMessage(help, QStringLiteral("Vesmarin Address Book Help"), Buttons::Ok, Icon::Information);
    triggerMenu(w(), "basicHelpAction");
    prompter.expectMessage(
        QStringLiteral("Vesmarin v1.5\r\nThis program is an easy to use phone dialer, address and note database."),
        QStringLiteral("About the Vesmarin Program"), Buttons::Ok, Icon::Information);
    triggerMenu(w(), "aboutAction");
    // The help menu item shows nothing through the prompter; it opens the help viewer once.
    triggerMenu(w(), "helpAction");
    EXPECT_EQ(helpViewer.shown, 1);

    click(w(), "changeUserInfoButton");
    // Change User Info asks for the users book window, and the address window stays idle.
    EXPECT_EQ(shownWindows, std::vector<WindowId>{WindowId::UsersBook});
    EXPECT_EQ(modeCaptions(), Idle);
}

TEST_F(RecordsWindow, ExitSavesAnAddInProgressAndClosesTheFiles)
{
    openWindow();
    startAdd(QStringLiteral("Ann"), QStringLiteral("1 Elm"), QStringLiteral("1"));
    // Exit saves the add in progress and hides the window.
    triggerMenu(w(), "exitAction");
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(phoneBytes(), stored({{"Ann", "1", "1 Elm"}}));
    // No handle of the program holds Phone.dat any more: a copy of it is allowed.
    EXPECT_TRUE(copyFile(QStringLiteral("Phone.dat"), QStringLiteral("Phone.bak")).ok());
}

TEST_F(RecordsWindow, DamagedFileIsReadAsItsWholeRecords)
{
    QByteArray damaged = stored({{"Ann", "1"},
                                 {QString::fromLatin1("Jos\xe9"), "2",
                                  QString::fromLatin1("Stra\xdf"
                                                      "e")}});
    // Records are 160 bytes each, so the second starts at byte 160 and the two whole records end
    // at 320.
    damaged[160 + 85] = '\x81'; // a byte the code page leaves undefined, at the start of the city
    // The 11 extra bytes are less than one record and are not read as a record.
    damaged += QByteArray("Partial rec", 11);
    writeFile(QStringLiteral("Phone.dat"), damaged);
    openWindow();

    view();
    EXPECT_EQ(status(), QStringLiteral("Record No.  2 0f  2 For All"));
    // The names and addresses are stored as single code-page bytes and shown as their Unicode
    // characters.
    EXPECT_EQ(shownName(), QStringLiteral("Jos\u00e9"));
    EXPECT_EQ(textOf(w(), "addressEdit"), QStringLiteral("Stra\u00dfe"));

    // A new record goes in as record 3, where the partial one began.
    startAdd(QString(), QString(), QStringLiteral("3"));
    child<QLineEdit>(w(), "nameEdit")->setText(QStringLiteral("Zo\u00eb")); // keys cannot type it here
    click(w(), "makeOrSaveButton");
    // The new record is written at byte 320, over the partial tail, with its name stored as a
    // single code-page byte.
    EXPECT_EQ(phoneBytes(), damaged.left(320) + stored({{QString::fromLatin1("Zo\xeb"), "3"}}));
}

TEST_F(RecordsWindow, FailingWriteKeepsTheAddAndSavesItLater)
{
    seed({{"Old", "1"}});
    openWindow();
    startAdd(QStringLiteral("Ann"), QStringLiteral("1 Elm"), QStringLiteral("2"));
    {
        // The limit allows one 160-byte record, so appending a second fails with EFBIG. The limit
        // ends with this block.
        const FileSizeLimit diskFull(160);
        prompter.expectMessage(AddFailed + QStringLiteral("\r\nPhone.dat: ") + qt_error_string(EFBIG));
        click(w(), "makeOrSaveButton");
    }
    EXPECT_EQ(phoneBytes(), stored({{"Old", "1"}}));
    // The failed write keeps the window in Adding with the typed name kept.
    EXPECT_EQ(modeCaptions(), Adding);
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));

    // Once the limit is gone, saving again appends the same add and goes idle.
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(phoneBytes(), stored({{"Old", "1"}, {"Ann", "2", "1 Elm"}}));
    EXPECT_EQ(modeCaptions(), Idle);
}

TEST_F(RecordsWindow, UnopenableFileIsReportedAndTheWindowStaysUsable)
{
    // A folder named Phone.dat makes every open of the file fail with EISDIR.
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Phone.dat")));
    // The window is built directly so that the open error can be expected before load() runs.
    window = std::make_unique<AddressWindow>(platform, [](WindowId) {});
    prompter.expectMessage(QStringLiteral("The address records could not be opened.\r\nPhone.dat: ")
                           + qt_error_string(EISDIR));
    window->load();
    window->show();
    EXPECT_EQ(modeCaptions(), Idle);

    prompter.expectMessage(QStringLiteral("The address records could not be read.\r\nPhone.dat: ")
                           + qt_error_string(EISDIR));
    // Viewing reports a read failure and stays idle.
    view();
    EXPECT_EQ(modeCaptions(), Idle);

    startAdd(QStringLiteral("Ann"), QString(), QStringLiteral("1"));
    prompter.expectMessage(AddFailed + QStringLiteral("\r\nPhone.dat: ") + qt_error_string(EISDIR));
    // Saving reports the add failure with the same reason. The add and its typed name stay.
    click(w(), "makeOrSaveButton");
    EXPECT_EQ(modeCaptions(), Adding);
    EXPECT_EQ(shownName(), QStringLiteral("Ann"));
}

// Opening the window is one command: the registry's load and the activation of that first showing
// read the files once, so a failure is told once. A later activation reads them again.
TEST_F(RecordsWindow, OpeningThroughTheRegistryReadsTheFilesOnce)
{
    ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("Phone.dat")));
    const QString notOpened =
        QStringLiteral("The address records could not be opened.\r\nPhone.dat: ") + qt_error_string(EISDIR);
    ActivationTracker tracker;
    WindowRegistry registry(tracker);
    // The registry makes the window through this factory.
    registry.setFactory(WindowId::Addresses, [this] { return new AddressWindow(platform, [](WindowId) {}); });

    prompter.expectMessage(notOpened);
    // Showing through the registry loads and activates once, so the open error must be reported
    // exactly once.
    ProgramWindow* opened = registry.show(WindowId::Addresses);
    ASSERT_NE(opened, nullptr);
    // Every expected message has been used and no further question is pending.
    prompter.verifyDone();

    prompter.expectMessage(notOpened);
    // A later activation reads the file again, so the error is reported once more.
    opened->activationStep();
}

} // namespace ves::test
