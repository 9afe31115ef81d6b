// The sync as the user meets it: the server account in the users book (behind the user's
// password), File > Synchronize in the address and memo windows against a real Radicale on
// 127.0.0.1, the summary, and what happens without an account or a secret store.

#include "LocalRadicale.h"
#include "WindowTest.h"

#include "addresses/AddressWindow.h"
#include "memos/MemoWindow.h"
#include "store/Blanks.h"
#include "store/RecordFile.h"
#include "syncui/AccountDialog.h"
#include "syncui/SyncCommand.h"
#include "syncui/SyncSettings.h"
#include "users/UsersBookWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>

namespace ves::test {

namespace {

const QString Server = QStringLiteral("Server Password");

// Converts to std::string so gtest prints the text itself in EXPECT_EQ failures and after `<<`.
std::string str(const QString& text)
{
    return text.toStdString();
}

// Builds the bytes of a record file by joining encodeRecord of each record in the order given; an
// empty list yields an empty array, which writeFile then stores as an empty file.
template <class R>
QByteArray storedRecords(std::initializer_list<R> records)
{
    QByteArray bytes;
    for (const R& record : records)
        bytes += encodeRecord(record);
    return bytes;
}

// Only name, number and owner vary between the phone records of these tests; the two literal
// fields are the same for every record and the remaining fields stay empty.
PhoneRecord phone(const QString& name, const QString& number, const QString& owner)
{
    return {name, number, QStringLiteral("0.10"), QStringLiteral("0"), {}, {}, {}, owner};
}

// The password is the last of the six UserRecord fields; left out, it is empty.
UserRecord user(const QString& name, const QString& password = {})
{
    return {name, {}, {}, {}, {}, password};
}

// Each test opens only the windows it needs; `server` stays null in the tests that never call
// startServer.
class SyncWindows : public WindowTest {
protected:
    // The base SetUp runs first so `platform` exists before its secret store is pointed at
    // `secrets`, the in-memory store whose map the tests read and fill directly.
    void SetUp() override
    {
        WindowTest::SetUp();
        platform.secretStore = &secrets;
    }
    // The windows were built from `platform`, so they are reset here, before the base teardown,
    // rather than when the fixture is destroyed after it.
    void TearDown() override
    {
        addresses.reset();
        memos.reset();
        users.reset();
        WindowTest::TearDown();
    }

    // A real server, or the test is skipped.
    bool startServer()
    {
        // Returns false when no server could be started; every test that calls this skips itself
        // then instead of failing.
        server = std::make_unique<LocalRadicale>();
        return server->started();
    }

    // Makes an address book and a task list for `login` on the server (as another client
    // would) and sets them as `owner`'s account, with the password in the secret store.
    void setAccount(const QString& owner, const QString& login)
    {
        // The paths are absolute, so for login "bob" the collections are /bob/contacts/ and
        // /bob/tasks/ whatever path the server URL has.
        const QUrl addressBook = server->url().resolved(QStringLiteral("/%1/contacts/").arg(login));
        const QUrl taskList = server->url().resolved(QStringLiteral("/%1/tasks/").arg(login));
        // An MKCOL whose resourcetype includes addressbook makes a CardDAV address book; 201 means
        // it was created. A failing ASSERT here returns from this helper only, so the test
        // continues after the recorded failure.
        ASSERT_EQ(make(addressBook, login, "MKCOL",
                       "<?xml version=\"1.0\"?><D:mkcol xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:carddav\">"
                       "<D:set><D:prop><D:resourcetype><D:collection/><C:addressbook/></D:resourcetype></D:prop>"
                       "</D:set></D:mkcol>"),
                  201);
        // MKCALENDAR with VTODO as the only supported component makes a list that holds tasks, not
        // events.
        ASSERT_EQ(
            make(taskList, login, "MKCALENDAR",
                 "<?xml version=\"1.0\"?><C:mkcalendar xmlns:D=\"DAV:\" xmlns:C=\"urn:ietf:params:xml:ns:caldav\">"
                 "<D:set><D:prop><C:supported-calendar-component-set><C:comp name=\"VTODO\"/>"
                 "</C:supported-calendar-component-set></D:prop></D:set></C:mkcalendar>"),
            201);
        // Settings hold only the server, login and collection URLs; the password goes into the
        // secret store under the key made from server and login, as "pw-" + login.
        syncsettings::setAccount(settings, owner, {server->url(), login, addressBook, taskList});
        secrets.secrets.insert(syncsettings::secretKeyOf(server->url(), login), QStringLiteral("pw-") + login);
    }

    // Sends `body` as XML, authenticated as `login`, and returns the HTTP status.
    static int make(const QUrl& url, const QString& login, const QByteArray& verb, const QByteArray& body)
    {
        return LocalRadicale::request(url, verb, body, "application/xml", login);
    }

    // The same steps as the app uses to open a window: load, show, then one activation step; the
    // window-id callback is a no-op here.
    void openAddresses()
    {
        addresses = std::make_unique<AddressWindow>(platform, [](WindowId) {});
        addresses->loadForShowing();
        addresses->show();
        addresses->activationStep();
    }
    void openMemos()
    {
        memos = std::make_unique<MemoWindow>(platform);
        memos->load();
        memos->show();
        memos->activationStep();
    }
    // Ends with a click on viewOrStopButton, after which the tests trigger the users book's menu
    // actions.
    void openUsersBook()
    {
        users = std::make_unique<UsersBookWindow>(platform);
        users->load();
        users->show();
        users->activationStep();
        click(users.get(), QStringLiteral("viewOrStopButton"));
    }
    // Sets the edit text rather than an index, so the name is chosen by text.
    static void chooseUser(QWidget* window, const QString& name)
    {
        child<QComboBox>(window, QStringLiteral("userBox"))->setEditText(name);
    }
    // The summary always comes under SyncTitle with an Ok button and the information icon; its
    // lines are joined by \r\n.
    void expectSummary(const QString& text) { prompter.expectMessage(text, SyncTitle, Buttons::Ok, Icon::Information); }
    // The filter accepts every record, so this returns every record of Phone.dat in file order;
    // the tests read the newest as back().
    std::vector<PhoneRecord> phonesOnDisk() const
    {
        std::vector<PhoneRecord> records;
        decodeRecordsInto(records, fileBytes(QStringLiteral("Phone.dat")), [](QByteArrayView) { return true; });
        return records;
    }
    // Runs `step` on the account dialog once it is open.
    void onAccountDialog(std::function<void(AccountDialog&)> step)
    {
        QTimer::singleShot(0, qApp, [step] {
            auto* dialog = qobject_cast<AccountDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
        });
    }

    MemorySecretStore secrets;
    std::unique_ptr<LocalRadicale> server;
    std::unique_ptr<AddressWindow> addresses;
    std::unique_ptr<MemoWindow> memos;
    std::unique_ptr<UsersBookWindow> users;
};

// Bob's user record carries the password "pw", which the users book asks for before the account
// dialog opens.
TEST_F(SyncWindows, AUsersServerAccountIsSetBehindHisPasswordWithCollectionsMadeOnTheServer)
{
    if (!startServer())
        GTEST_SKIP() << "radicale is not installed";
    writeFile(QStringLiteral("Book.dat"), storedRecords({user(QStringLiteral("Bob"), QStringLiteral("pw"))}));
    openUsersBook();

    // A wrong password opens nothing.
    prompter.expectHiddenInput(QStringLiteral("Input Password for 'Bob'"), ApplicationTitle, QStringLiteral("nope"));
    // The wrong password stops the action before any dialog, so no account is stored and accountOf
    // returns an empty server.
    prompter.expectMessage(QStringLiteral("Invalid Password, the server account was not changed"));
    triggerMenu(users.get(), QStringLiteral("serverAccountAction"));
    EXPECT_TRUE(syncsettings::accountOf(settings, QStringLiteral("Bob")).server.isEmpty());

    const QString title = QStringLiteral("Server Account for Bob");
    // Expectations are consumed in order: Bob's password, then the name of the new address book,
    // then that of the new task list; the answers become the collections' display names.
    prompter.expectHiddenInput(QStringLiteral("Input Password for 'Bob'"), ApplicationTitle, QStringLiteral("pw"));
    prompter.expectInput(QStringLiteral("Name of the new address book:"), title, QStringLiteral("Bob addresses"),
                         QStringLiteral("Bob's contacts"));
    prompter.expectInput(QStringLiteral("Name of the new task list:"), title, QStringLiteral("Bob memos"),
                         QStringLiteral("Bob's memos"));
    // Set only from inside the dialog step; if the dialog never became the active modal widget,
    // the ASSERT below fails.
    bool shown = false;
    onAccountDialog([&](AccountDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), title);
        child<QLineEdit>(&dialog, QStringLiteral("serverEdit"))->setText(server->url().toString());
        child<QLineEdit>(&dialog, QStringLiteral("loginEdit"))->setText(QStringLiteral("bob"));
        child<QLineEdit>(&dialog, QStringLiteral("passwordEdit"))->setText(QStringLiteral("server-secret"));
        click(&dialog, QStringLiteral("findButton")); // a new account: nothing on the server yet
        // The last entry of each box is the one that makes a new collection, which is why the two
        // name prompts above are asked.
        for (const char* name : {"addressBookBox", "taskListBox"}) {
            auto* box = child<QComboBox>(&dialog, QString::fromLatin1(name));
            box->setCurrentIndex(box->count() - 1);
            EXPECT_TRUE(box->currentText().startsWith(QStringLiteral("New "))) << str(box->currentText());
        }
        child<QDialogButtonBox>(&dialog, QStringLiteral("buttons"))->button(QDialogButtonBox::Ok)->click();
    });
    triggerMenu(users.get(), QStringLiteral("serverAccountAction"));
    ASSERT_TRUE(shown);

    const syncsettings::Account account = syncsettings::accountOf(settings, QStringLiteral("Bob"));
    EXPECT_EQ(account.server, server->url());
    EXPECT_EQ(account.login, QStringLiteral("bob"));
    EXPECT_TRUE(account.addressBook.path().startsWith(QStringLiteral("/bob/"))) << str(account.addressBook.toString());
    EXPECT_TRUE(account.taskList.path().startsWith(QStringLiteral("/bob/"))) << str(account.taskList.toString());
    // Two different collections were made, one for contacts and one for tasks.
    EXPECT_NE(account.addressBook, account.taskList);
    EXPECT_EQ(secrets.secrets.value(syncsettings::secretKeyOf(server->url(), QStringLiteral("bob"))),
              QStringLiteral("server-secret"));
    // Checks every stored settings value so the server password appears only in the secret store.
    for (const QString& value : settings.values)
        EXPECT_FALSE(value.contains(QStringLiteral("server-secret")));

    // Found again on the next visit, and kept as chosen.
    onAccountDialog([&](AccountDialog& dialog) {
        click(&dialog, QStringLiteral("findButton"));
        EXPECT_EQ(child<QComboBox>(&dialog, QStringLiteral("addressBookBox"))->currentData().toUrl(),
                  account.addressBook);
        EXPECT_EQ(child<QComboBox>(&dialog, QStringLiteral("addressBookBox"))->currentText(),
                  QStringLiteral("Bob's contacts (%1)").arg(account.addressBook.path()));
        EXPECT_EQ(child<QComboBox>(&dialog, QStringLiteral("taskListBox"))->currentData().toUrl(), account.taskList);
        // Rejected, so the account stays as chosen; Bob's password is still asked first, as on
        // every opening.
        dialog.reject();
    });
    prompter.expectHiddenInput(QStringLiteral("Input Password for 'Bob'"), ApplicationTitle, QStringLiteral("pw"));
    triggerMenu(users.get(), QStringLiteral("serverAccountAction"));
}

TEST_F(SyncWindows, TheAccountDialogRefusesPlainHttpToAnotherComputerAndForgetsAnEmptiedAccount)
{
    // An account with a secret in the store, so the test can show that emptying the account also
    // removes its secret.
    syncsettings::setAccount(settings, syncsettings::Household,
                             {QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("family"), {}, {}});
    secrets.secrets.insert(
        syncsettings::secretKeyOf(QUrl(QStringLiteral("https://dav.example.org/")), QStringLiteral("family")),
        QStringLiteral("x"));
    // Built directly rather than through a menu, so the test drives it without a timer and it is
    // not shown modally.
    AccountDialog dialog(platform, syncsettings::Household);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Household Sync"));
    // Plain http to a host other than this computer is refused when Find is clicked, with the
    // message under the dialog's title.
    child<QLineEdit>(&dialog, QStringLiteral("serverEdit"))->setText(QStringLiteral("http://dav.example.org/"));
    prompter.expectMessage(
        QStringLiteral(
            "The server address must begin with https:// (plain http:// only for a server on this computer)."),
        QStringLiteral("Household Sync"));
    click(&dialog, QStringLiteral("findButton"));

    // With server and login cleared, accept forgets the account and deletes its secret; the sync
    // interval in minutes is saved all the same.
    child<QLineEdit>(&dialog, QStringLiteral("serverEdit"))->clear();
    child<QLineEdit>(&dialog, QStringLiteral("loginEdit"))->clear();
    child<QSpinBox>(&dialog, QStringLiteral("minutesBox"))->setValue(15);
    dialog.accept();
    EXPECT_FALSE(syncsettings::accountOf(settings, syncsettings::Household).isSet());
    EXPECT_TRUE(secrets.secrets.isEmpty());
    EXPECT_EQ(syncsettings::intervalMinutes(settings), 15);
}

TEST_F(SyncWindows, SynchronizeInTheAddressWindowSendsTheUsersAndAllsRecordsAndTakesAPhonesCard)
{
    if (!startServer())
        GTEST_SKIP() << "radicale is not installed";
    // Bob owns one record, All one and Ann one; Bob's view syncs Bob's record to Bob's account and
    // All's to the household account, so Sent is 2 and Ann's record stays local.
    writeFile(QStringLiteral("Book.dat"), storedRecords({user(QStringLiteral("Bob")), user(QStringLiteral("Ann"))}));
    writeFile(QStringLiteral("Phone.dat"),
              storedRecords({phone(QStringLiteral("Carl Jones"), QStringLiteral("555-0101"), QStringLiteral("Bob")),
                             phone(QStringLiteral("Plumber"), QStringLiteral("555-0199"), QStringLiteral("All")),
                             phone(QStringLiteral("Dora"), QStringLiteral("555-0177"), QStringLiteral("Ann"))}));
    setAccount(QStringLiteral("Bob"), QStringLiteral("bob"));
    setAccount(syncsettings::Household, QStringLiteral("family"));
    openAddresses();
    chooseUser(addresses.get(), QStringLiteral("Bob"));

    expectSummary(QStringLiteral("The sync is done.\r\nSent: 2\r\nReceived: 0\r\nDeleted: 0"));
    triggerMenu(addresses.get(), QStringLiteral("synchronizeAction"));
    const QMap<QString, QByteArray> bobs = server->itemsOf(QStringLiteral("/bob/contacts/"));
    ASSERT_EQ(bobs.size(), 1);
    EXPECT_TRUE(bobs.first().contains("FN:Carl Jones")) << bobs.first().toStdString();
    EXPECT_TRUE(bobs.first().contains("TEL;TYPE=HOME,VOICE:555-0101")) << bobs.first().toStdString();
    const QMap<QString, QByteArray> household = server->itemsOf(QStringLiteral("/family/contacts/"));
    ASSERT_EQ(household.size(), 1);
    EXPECT_TRUE(household.first().contains("FN:Plumber"));

    // Bob's phone adds a card; the next sync brings it in as Bob's record.
    ASSERT_EQ(
        LocalRadicale::request(server->url().resolved(QStringLiteral("/bob/contacts/phone-1.vcf")), "PUT",
                               "BEGIN:VCARD\r\nVERSION:3.0\r\nUID:phone-1\r\nFN:Eve Park\r\nTEL;TYPE=CELL:555-0142\r\n"
                               "EMAIL:eve@example.org\r\nEND:VCARD\r\n",
                               "text/vcard", QStringLiteral("bob")),
        201);
    expectSummary(QStringLiteral("The sync is done.\r\nSent: 0\r\nReceived: 1\r\nDeleted: 0"));
    triggerMenu(addresses.get(), QStringLiteral("synchronizeAction"));
    const std::vector<PhoneRecord> records = phonesOnDisk();
    // The three records written at the start plus the received card, which is appended at the end
    // of the file.
    ASSERT_EQ(records.size(), 4u);
    // Stored fields are compared after trimBlanks.
    EXPECT_EQ(trimBlanks(records.back().Name), QStringLiteral("Eve Park"));
    EXPECT_EQ(trimBlanks(records.back().Telephone), QStringLiteral("555-0142"));
    EXPECT_EQ(trimBlanks(records.back().Owner), QStringLiteral("Bob"));
    // The window counts the file again: viewing Bob's records lists the new one.
    click(addresses.get(), QStringLiteral("viewOrStopButton"));
    chooseUser(addresses.get(), QStringLiteral("Bob"));
    EXPECT_EQ(child<QScrollBar>(addresses.get(), QStringLiteral("recordScrollBar"))->maximum(), 3);
}

TEST_F(SyncWindows, SynchronizeInTheMemoWindowSendsTheMemosAsTasksThatRing)
{
    if (!startServer())
        GTEST_SKIP() << "radicale is not installed";
    writeFile(QStringLiteral("Book.dat"), storedRecords({user(QStringLiteral("Bob"))}));
    // Bob's memo from Ann has an alarm time and date; the All memo has an alarm time without a
    // date, which the household task must carry as a daily rule.
    writeFile(
        QStringLiteral("Memos.dat"),
        storedRecords({MemoRecord{QStringLiteral("Bob"), QStringLiteral("Ann"), QStringLiteral("12/15/26 9:04:33 AM"),
                                  QStringLiteral("Pay the rent\r\nbefore Friday"), QStringLiteral("07:30 AM"),
                                  QStringLiteral("12/18/26")},
                       MemoRecord{QStringLiteral("All"),
                                  {},
                                  QStringLiteral("12/15/26 9:05:00 AM"),
                                  QStringLiteral("Bins out"),
                                  QStringLiteral("08:00 PM"),
                                  {}}}));
    setAccount(QStringLiteral("Bob"), QStringLiteral("bob"));
    setAccount(syncsettings::Household, QStringLiteral("family"));
    openMemos();
    chooseUser(memos.get(), QStringLiteral("Bob"));

    expectSummary(QStringLiteral("The sync is done.\r\nSent: 2\r\nReceived: 0\r\nDeleted: 0"));
    triggerMenu(memos.get(), QStringLiteral("synchronizeAction"));
    const QMap<QString, QByteArray> bobs = server->itemsOf(QStringLiteral("/bob/tasks/"));
    ASSERT_EQ(bobs.size(), 1);
    // The summary is the first line of the memo text and the description is the whole text, with
    // its \r\n written as the escaped \n of the calendar format.
    for (const char* line : {"SUMMARY:Pay the rent", "DESCRIPTION:Pay the rent\\nbefore Friday", "BEGIN:VALARM",
                             "X-VESMARIN-FROM-ABOUT:Ann"})
        EXPECT_TRUE(bobs.first().contains(line)) << line << "\n" << bobs.first().toStdString();
    const QMap<QString, QByteArray> household = server->itemsOf(QStringLiteral("/family/tasks/"));
    ASSERT_EQ(household.size(), 1);
    EXPECT_TRUE(household.first().contains("RRULE:FREQ=DAILY")) << household.first().toStdString();

    // A reminder made on Bob's phone comes in as a memo to Bob with its alarm.
    ASSERT_EQ(LocalRadicale::request(server->url().resolved(QStringLiteral("/bob/tasks/phone-2.ics")), "PUT",
                                     "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Phone//EN\r\nBEGIN:VTODO\r\n"
                                     "UID:phone-2\r\nDTSTAMP:20261216T100000Z\r\nDTSTART:20261216T100000\r\n"
                                     "SUMMARY:Dentist\r\nBEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Dentist\r\n"
                                     "TRIGGER:PT2H\r\nEND:VALARM\r\nEND:VTODO\r\nEND:VCALENDAR\r\n",
                                     "text/calendar", QStringLiteral("bob")),
              201);
    expectSummary(QStringLiteral("The sync is done.\r\nSent: 0\r\nReceived: 1\r\nDeleted: 0"));
    triggerMenu(memos.get(), QStringLiteral("synchronizeAction"));
    std::vector<MemoRecord> onDisk;
    decodeRecordsInto(onDisk, fileBytes(QStringLiteral("Memos.dat")), [](QByteArrayView) { return true; });
    ASSERT_EQ(onDisk.size(), 3u);
    EXPECT_EQ(trimBlanks(onDisk.back().MemoTo), QStringLiteral("Bob"));
    EXPECT_EQ(trimBlanks(onDisk.back().MemoText), QStringLiteral("Dentist"));
    EXPECT_EQ(trimBlanks(onDisk.back().MemoDate), QStringLiteral("12/16/26 10:00:00 AM"));
    EXPECT_EQ(trimBlanks(onDisk.back().AlarmTime), QStringLiteral("12:00 PM"));
    EXPECT_EQ(trimBlanks(onDisk.back().AlarmDate), QStringLiteral("12/16/26"));
    // The window's alarms were read again: it rings.
    clock.set(QDateTime(QDate(2026, 12, 16), QTime(12, 0, 5)));
    prompter.expectMessage(QStringLiteral("There is an Alarm Memo for Bob!"), QStringLiteral("Incoming Alarm Memo!"));
    prompter.expectMessage(QStringLiteral("The Alarm Memo is displayed, Click OK when done viewing"),
                           QStringLiteral("Alarm Memo Displayed!"));
    memos->alarmTick();
}

TEST_F(SyncWindows, WithoutAnAccountSynchronizeSaysWhereToSetOneUp)
{
    writeFile(QStringLiteral("Book.dat"), storedRecords({user(QStringLiteral("Bob"))}));
    // Both messages end with the same pointer to where an account is set up.
    const QString where = QStringLiteral("\r\nSet one up in the users book: Records > Server Account for a user, "
                                         "File > Household Sync for All.");
    openAddresses();
    chooseUser(addresses.get(), QStringLiteral("Bob"));
    // The address window names the chosen user and All, since both kinds of records are synced
    // there.
    prompter.expectMessage(QStringLiteral("No address book on a server is set up for Bob or for All.") + where,
                           SyncTitle);
    triggerMenu(addresses.get(), QStringLiteral("synchronizeAction"));

    // No user is chosen in the memo window, so its message names only the records of All.
    openMemos();
    prompter.expectMessage(QStringLiteral("No task list on a server is set up for the records of All.") + where,
                           SyncTitle);
    triggerMenu(memos.get(), QStringLiteral("synchronizeAction"));
    // Passes when Phone.dat is missing or empty, so the refused sync wrote no records.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Phone.dat"))) && !fileBytes(QStringLiteral("Phone.dat")).isEmpty());
}

TEST_F(SyncWindows, WithoutASecretStoreThePasswordIsAskedAtEachSyncAndCancelSyncsNothing)
{
    if (!startServer())
        GTEST_SKIP() << "radicale is not installed";
    writeFile(QStringLiteral("Phone.dat"),
              storedRecords({phone(QStringLiteral("Plumber"), QStringLiteral("555-0199"), QStringLiteral("All"))}));
    // Only the household account exists, and the store reports itself unavailable, so the password
    // is asked at each sync under the Server title.
    setAccount(syncsettings::Household, QStringLiteral("family"));
    secrets.available = false;
    openAddresses();
    const QString question = QStringLiteral("Password of family on 127.0.0.1:");

    // An empty answer to the password prompt ends the sync with no summary and nothing on the
    // server.
    prompter.expectHiddenInput(question, Server, QString());
    triggerMenu(addresses.get(), QStringLiteral("synchronizeAction"));
    EXPECT_TRUE(server->itemsOf(QStringLiteral("/family/contacts/")).isEmpty());

    prompter.expectHiddenInput(question, Server, QStringLiteral("typed"));
    expectSummary(QStringLiteral("The sync is done.\r\nSent: 1\r\nReceived: 0\r\nDeleted: 0"));
    triggerMenu(addresses.get(), QStringLiteral("synchronizeAction"));
    EXPECT_EQ(server->itemsOf(QStringLiteral("/family/contacts/")).size(), 1);
    // The prompt comes again at the next sync because no password was kept; the card is already on
    // the server, so nothing is sent.
    prompter.expectHiddenInput(question, Server, QStringLiteral("typed"));
    expectSummary(QStringLiteral("The sync is done.\r\nSent: 0\r\nReceived: 0\r\nDeleted: 0"));
    triggerMenu(addresses.get(), QStringLiteral("synchronizeAction"));
}

} // namespace
} // namespace ves::test
