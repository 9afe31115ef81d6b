/*
 * Keeps the household's user records in a record file and shows one at a time in address boxes
 * with a scroll bar, in idle, viewing or adding mode. Buttons and menu actions are connected to
 * member commands. Most commands that read or write first pass bookReady, which reopens and
 * recounts the file and, while viewing, follows the shown user to wherever he is now stored.
 * m_shownBytes keeps the bytes the shown user was read as, so updates, password changes and
 * deletes act only on that exact record. View, sort, find, print and exit first save an add in
 * progress through finishAdd.
 */
#include "users/UsersBookWindow.h"
#include "platform/TranslatedText.h"

#include "ui_UsersBookWindow.h"

#include "shell/frame/HelpBoxes.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FileCounts.h"
#include "shell/lists/PositionText.h"
#include "shell/lists/RecordFind.h"
#include "shell/widgets/AddressBoxes.h"
#include "shell/widgets/PictureButtons.h"
#include "shell/widgets/RecordScrollBar.h"
#include "syncui/AccountDialog.h"
#include "users/PasswordChange.h"
#include "users/UserFind.h"
#include "users/UserPrintout.h"
#include "users/UserSort.h"

#include <QCloseEvent>
#include <QScopedValueRollback>

#include <optional>

namespace ves {

namespace {

// Names of the book and of the temporary file that delete and sort go through; BookFile also
// starts several messages.
const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);
const QString BookTempFile = QString::fromLatin1(RecordTraits<UserRecord>::TempFile);

// The first two are the captions m_mode puts on the make/save and view/stop buttons;
// NoUsersCaption fills the boxes when the book is empty.
const TranslatedText MakeNewUserCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Make New User"));
const TranslatedText ViewUsersCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "View User Records"));
const TranslatedText NoUsersCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Users"));

// AddFailed, ChangeFailed and PasswordNotChanged are passed to bookReady as the refusal text, so a
// file changed elsewhere stops that change with this message.
const TranslatedText AddFailed = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The most recent 'Add' record failed"));
const TranslatedText ChangeFailed =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The most recent change record failed"));
const TranslatedText PasswordNotChanged =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The password was not changed."));
const TranslatedText NotOpened =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The users book could not open its file."));
const TranslatedText NotCounted =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The users book could not count its users."));
const TranslatedText NotRead =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The users book could not read this user."));
const TranslatedText BookNotRead =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The users book could not read its users."));

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Users Information Book Help"));
const TranslatedText HelpText = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
                      "This information is used to supply user names for the "
                      "Phone Dialer user, Scribbet user, Address Book User. For "
                      "envelope printing the address here is printed as the return address.\r\n"
                      "Update: Updates info for a saved record.\r\n"
                      "Delete: Removes a user and all associated records.\r\n"
                      "Sort: Alphabetize all users by name & if necessary address.\r\n"
                      "Undo: Undoes changes made to the current record.\r\n"
                      "Find: Finds a desired text string within the records.\r\n"
                      "Password: Allows a user to enter a unique password. This password "
                      "will then be required to access their other records within the other program modules.\r\n"
                      "File Menu, Print: Prints all user records.\r\n"
                      "\r\n"
                      "The scroll bar at the bottom allows navigation through records.  "
                      "It works like a cassette deck, forward arrow goes to next record, etc."
                      "The information boxes are self explanatory. Enter the appropriate info."));

} // namespace

// m_book is only constructed here with its file name and record length; load opens it.
UsersBookWindow::UsersBookWindow(Platform& platform, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::UsersBookWindow>())
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
    , m_mode(MakeNewUserCaption, ViewUsersCaption)
{
    // setupUi must run first: the mode captions, boxes and scroll bar below all bind widgets that
    // it creates.
    m_ui->setupUi(this);
    m_mode.showOn(*m_ui->makeOrSaveButton, *m_ui->viewOrStopButton);
    m_boxes = std::make_unique<AddressBoxes>(*m_ui->nameEdit, *m_ui->addressEdit, *m_ui->cityEdit, *m_ui->countryEdit,
                                             *m_ui->phoneLabel,
                                             NumberEntry(platform.prompter, NumberEntry::usersBookStyle()));
    // Each move of the bar is routed to scrollBarMoved.
    m_scrollBar = new RecordScrollBar(*m_ui->recordScrollBar, [this](int value) { scrollBarMoved(value); });
    setUpPictures();
    connectCommands();
}

UsersBookWindow::~UsersBookWindow() = default;

void UsersBookWindow::setUpPictures()
{
    setUpPictureButton(*m_ui->updateButton, QT_TRANSLATE_NOOP("Vesmarin", "Update"));
    setUpPictureButton(*m_ui->deleteButton, QT_TRANSLATE_NOOP("Vesmarin", "Delete"));
    setUpPictureButton(*m_ui->sortButton, QT_TRANSLATE_NOOP("Vesmarin", "Sort"));
    setUpPictureButton(*m_ui->findButton, QT_TRANSLATE_NOOP("Vesmarin", "Find"));
    setUpPictureButton(*m_ui->undoButton, QT_TRANSLATE_NOOP("Vesmarin", "Undo"));
    setUpPictureButton(*m_ui->passwordButton, QT_TRANSLATE_NOOP("Vesmarin", "Password"));
    setUpPictureButton(*m_ui->helpButton, QT_TRANSLATE_NOOP("Vesmarin", "Help"));
    setUpPictureButton(*m_ui->exitButton, QT_TRANSLATE_NOOP("Vesmarin", "Exit"));
}

void UsersBookWindow::connectCommands()
{
    // Qt drops the bool argument of clicked and triggered, so members that take no arguments can
    // serve as slots.
    const auto onClick = [this](QAbstractButton* button, void (UsersBookWindow::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, void (UsersBookWindow::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };

    onClick(m_ui->makeOrSaveButton, &UsersBookWindow::makeOrSaveUser);
    onClick(m_ui->viewOrStopButton, &UsersBookWindow::viewOrStopView);
    onClick(m_ui->updateButton, &UsersBookWindow::updateUser);
    onClick(m_ui->deleteButton, &UsersBookWindow::deleteUser);
    onClick(m_ui->sortButton, &UsersBookWindow::sortUsers);
    onClick(m_ui->findButton, &UsersBookWindow::findUsers);
    onClick(m_ui->undoButton, &UsersBookWindow::undoChanges);
    onClick(m_ui->passwordButton, &UsersBookWindow::setPassword);
    onClick(m_ui->helpButton, &UsersBookWindow::showBasicHelp);
    onClick(m_ui->exitButton, &UsersBookWindow::exitBook);

    onMenu(m_ui->printUsersAction, &UsersBookWindow::printAllUsers);
    onMenu(m_ui->exitAction, &UsersBookWindow::exitBook);
    onMenu(m_ui->copyAddressAction, &UsersBookWindow::copyAddress);
    onMenu(m_ui->findAction, &UsersBookWindow::findUsers);
    // Add in the menu shares makeOrSaveUser, so choosing it while adding saves the new user.
    onMenu(m_ui->addAction, &UsersBookWindow::makeOrSaveUser);
    onMenu(m_ui->deleteAction, &UsersBookWindow::deleteUser);
    onMenu(m_ui->sortAction, &UsersBookWindow::sortUsers);
    onMenu(m_ui->undoAction, &UsersBookWindow::undoChanges);
    onMenu(m_ui->passwordAction, &UsersBookWindow::setPassword);
    onMenu(m_ui->serverAccountAction, &UsersBookWindow::setServerAccount);
    onMenu(m_ui->householdSyncAction, &UsersBookWindow::setHouseholdSync);
    onMenu(m_ui->basicHelpAction, &UsersBookWindow::showBasicHelp);
    // About and help contents are not members of this window, so they are connected through
    // lambdas.
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(prompter()); });
    connect(m_ui->helpAction, &QAction::triggered, this, [this] { platform().helpViewer.showContents(); });
}

// ---------------------------------------------------------------------------------------------
// Load and close

void UsersBookWindow::load()
{
    // The count is reset first, so a failed open or count leaves the window with zero users.
    m_userCount = 0;
    const StoreStatus opened = m_book.open();
    // Store notices are told after the open whatever its result, and before any failure report.
    tellStoreNotices(prompter());
    if (!opened) {
        reportFailure(NotOpened, opened.error());
    } else if (auto counted = m_book.count(); !counted) {
        reportFailure(NotCounted, counted.error());
    } else {
        m_userCount = counted.value();
        // The over-limit check runs only once the count succeeded.
        tellIfOverLimit(m_book, prompter());
    }
    // Each path ends idle, including a failed open.
    enterIdle();
}

// Only an add in progress is dropped here, without saving. Unlike exitBook, this does not call
// finishAdd or closeAllFiles.
void UsersBookWindow::closeEvent(QCloseEvent* event)
{
    if (m_mode == Mode::Adding)
        enterIdle();
    ProgramWindow::closeEvent(event);
}

// ---------------------------------------------------------------------------------------------
// Modes

void UsersBookWindow::enterIdle()
{
    // Idle pins the bar at 1 of 1 and sets user 0. m_shownBytes and m_currentRecord are left as
    // they were.
    m_mode.set(Mode::Idle);
    m_scrollBar->place(1, 1, 1);
    m_currentUser = 0;
    m_boxes->clear(IdleCaption);
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Add User Mode"));
}

// No refusal text is passed, so a file changed elsewhere does not stop viewing. In an empty book
// m_currentUser keeps its value, and showCurrentUser shows the no-users caption.
void UsersBookWindow::startViewing()
{
    if (!bookReady())
        return;
    m_mode.set(Mode::Viewing);
    if (m_userCount > 0)
        m_currentUser = 1;
    showCurrentUser();
}

// enterIdle runs first to reset the bar. The password is cleared so a new user does not inherit
// the shown user's password; recordFromBoxes takes only the password from m_currentRecord. With 4
// users the new one gets number 5.
void UsersBookWindow::startAdd()
{
    enterIdle();
    m_mode.set(Mode::Adding);
    m_currentRecord.Password.clear();
    m_boxes->clear(NoNumberCaption);
    m_currentUser = m_userCount + 1;
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Adding New Record!"));
}

// Returns false only when the read failed; the window is then idle, and callers use false to hold
// back their success message.
bool UsersBookWindow::showCurrentUser()
{
    if (m_userCount == 0) {
        // Cleared so that no stale bytes can be matched or written against while the book is
        // empty.
        m_shownBytes.clear();
        m_boxes->clear(NoUsersCaption);
    } else {
        auto stored = m_book.read(m_currentUser);
        if (!stored) {
            reportFailure(NotRead, stored.error());
            enterIdle();
            return false;
        }
        // The raw bytes are kept as the content that writeRecord and deleteShownRecord expect, and
        // as what followShownUser searches for.
        m_shownBytes = std::move(stored).value();
        m_currentRecord = decodeRecord<UserRecord>(m_shownBytes);
        m_boxes->show(m_currentRecord);
    }
    showUserPosition();
    return true;
}

// Outside viewing the bar sits at 1 of 1. An empty book shows 0 of 0. Otherwise the bar spans 1 to
// the count: user 3 of 7 gives place(1, 7, 3).
void UsersBookWindow::showUserPosition()
{
    if (m_mode != Mode::Viewing) {
        m_scrollBar->place(1, 1, 1);
    } else if (m_userCount == 0) {
        m_scrollBar->place(0, 0, 0);
        m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "No Users!"));
    } else {
        m_scrollBar->place(1, m_userCount, m_currentUser);
        m_ui->statusLabel->setText(
            positionText(QCoreApplication::translate("Vesmarin", "User No."), m_currentUser, m_userCount));
    }
}

// Outside viewing the bar snaps back to 1 of 1.
void UsersBookWindow::scrollBarMoved(int value)
{
    if (m_mode != Mode::Viewing) {
        m_scrollBar->place(1, 1, 1);
        return;
    }
    // Setting the bar to where it already is rereads nothing.
    if (value == m_currentUser)
        return;
    // A rejected or out-of-range value puts the bar back on the current user.
    if (!bookReady() || value < 1 || value > m_userCount) {
        showUserPosition();
        return;
    }
    m_currentUser = value;
    showCurrentUser();
}

// ---------------------------------------------------------------------------------------------
// Book.dat

bool UsersBookWindow::bookReady(const QString& refused)
{
    // m_userCount is handed over to be recounted. WasOpen means the file stayed open, so no
    // position needs checking. Any other open state, or a change elsewhere during a read-only
    // command, falls through to realign the mode's position.
    auto state = recountIfReopened(m_book, m_userCount);
    if (!state) {
        const StoreError& error = state.error();
        // Any error other than ChangedElsewhere refuses every command.
        if (error.kind != StoreError::Kind::ChangedElsewhere) {
            reportFailure(NotOpened, error);
            return false;
        }
        // A changing command passes its refusal text: the file is read again, the refusal is told
        // and the command stops.
        if (!refused.isEmpty()) {
            reportRefused(refused, error);
            return false;
        }
        // A command that only reads goes on with the file now at the name, as after a restore.
    } else if (state.value() == RecordFile::OpenState::WasOpen) {
        return true;
    }

    switch (m_mode.current()) {
    case Mode::Idle:
        return true;
    case Mode::Adding:
        // The new user's number moves to the end of the recounted file.
        m_currentUser = m_userCount + 1;
        return true;
    case Mode::Viewing:
        return shownUserStillStored();
    }
    return true;
}

// After Book.dat was closed by another window it may have been replaced (a restore). A command
// must not act on a user who is no longer stored as he was shown: the user now stored at his
// place (or the last one) is shown instead, and the command stops.
bool UsersBookWindow::shownUserStillStored()
{
    // Only Found lets the command go on. Gone and KeptAsNew stop it with a message; Failed stops
    // it after the failure has been reported.
    switch (followShownUser()) {
    case Followed::Found:
        return true;
    case Followed::Failed:
        return false;
    case Followed::KeptAsNew:
        prompter().message(BookFile
                           + QCoreApplication::translate("Vesmarin",
                                                         " has changed since this user was read, and he is no longer "
                                                         "stored. What you typed is kept as a new user; click "
                                                         "Finished/Save to add it."));
        return false;
    case Followed::Gone:
        break;
    }
    prompter().message(BookFile
                       + QCoreApplication::translate("Vesmarin",
                                                     " has changed since this user was read (it may have been "
                                                     "restored). The user now stored there is shown; "
                                                     "please check it and try again."));
    return false;
}

UsersBookWindow::Followed UsersBookWindow::followShownUser()
{
    // An empty book with nobody shown has nothing to follow.
    if (m_currentUser == 0 && m_userCount == 0) {
        showUserPosition();
        return Followed::Found;
    }
    if (m_currentUser >= 1) {
        // A positive result is the shown user's number now, found by his stored bytes; 0 means no
        // match.
        auto found = findStoredRecord(m_book, m_shownBytes, m_currentUser);
        if (!found) {
            reportFailure(NotRead, found.error());
            enterIdle();
            return Followed::Failed;
        }
        if (found.value() > 0) {
            m_currentUser = found.value();
            showUserPosition();
            return Followed::Found;
        }
    }
    // m_updating is set only during updateUser. Otherwise the number is clamped: shown user 9 in a
    // file now holding 6 becomes 6, and an empty file gives 0.
    if (m_updating) {
        keepTypedAsNewUser();
        return Followed::KeptAsNew;
    }
    m_currentUser = m_userCount == 0 ? 0 : qBound(1, m_currentUser, m_userCount);
    // Gone when the user now at that place could be shown.
    return showCurrentUser() ? Followed::Gone : Followed::Failed;
}

// Unlike startAdd, the boxes are not cleared, so what was typed becomes the new user.
void UsersBookWindow::keepTypedAsNewUser()
{
    m_mode.set(Mode::Adding);
    m_currentRecord.Password.clear(); // a new user starts without a password
    // No stored record stands behind the boxes any more.
    m_shownBytes.clear();
    m_currentUser = m_userCount + 1;
    m_scrollBar->place(1, 1, 1);
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Adding New Record!"));
}

void UsersBookWindow::readBookAgain()
{
    // The count is taken before both states; the states are taken even when the count fails.
    auto counted = m_book.count();
    m_book.takeReopened();
    m_book.takeChangedElsewhere();
    if (!counted) {
        reportFailure(NotCounted, counted.error());
        enterIdle();
        return;
    }
    m_userCount = counted.value();
    if (m_mode == Mode::Adding)
        m_currentUser = m_userCount + 1;
    else if (m_mode == Mode::Viewing)
        followShownUser();
}

void UsersBookWindow::reportRefused(const QString& what, const StoreError& error)
{
    // readBookAgain is handed over to run as part of telling the refusal.
    reportRefusedChange(prompter(), what, error, [this] { readBookAgain(); });
}

void UsersBookWindow::reportFailure(const QString& what, const StoreError& error)
{
    reportStoreFailure(prompter(), what, error);
}

// ---------------------------------------------------------------------------------------------
// Make, save, view

void UsersBookWindow::makeOrSaveUser()
{
    // The same button starts an add and saves it.
    if (m_mode == Mode::Adding)
        saveNewUser();
    else
        startAdd();
}

bool UsersBookWindow::lacksNameAndAddress() const
{
    // Only both blank counts as lacking: a name of blanks with address "1 Main" still passes.
    return trimBlanks(m_ui->nameEdit->text()).isEmpty() && trimBlanks(m_ui->addressEdit->text()).isEmpty();
}

// No box shows the password, so it comes from m_currentRecord: set by setPassword during an add,
// or as stored while viewing.
UserRecord UsersBookWindow::recordFromBoxes() const
{
    UserRecord record;
    m_boxes->fillAddress(record);
    record.Telephone = m_boxes->phoneCaption();
    record.Password = m_currentRecord.Password;
    return record;
}

bool UsersBookWindow::saveNewUser()
{
    // An empty add is dropped and counts as done (true), so view, sort, find, print and exit go
    // on.
    if (lacksNameAndAddress()) {
        prompter().message(QCoreApplication::translate(
            "Vesmarin", "Insufficient information in the present record, it will not be saved"));
        enterIdle();
        return true;
    }
    // Except 0 leaves out no user, since the new one is not stored yet.
    if (!bookReady(AddFailed) || !admitsNamesake(0, QCoreApplication::translate("Vesmarin", "the user was not saved")))
        return false;
    // The phone prompt waits on input, so the file is checked again before the write.
    m_boxes->askPhoneUntilGiven();
    if (!bookReady(AddFailed))
        return false;

    const UserRecord newUser = recordFromBoxes();
    // The value returned is the new user count.
    auto added = m_book.appendRecord(newUser);
    if (!added) {
        reportRefused(AddFailed, added.error());
        return false;
    }
    m_currentRecord = newUser;
    m_userCount = added.value();
    enterIdle();
    return true;
}

bool UsersBookWindow::finishAdd()
{
    // Outside an add this is true at once.
    return m_mode != Mode::Adding || saveNewUser();
}

void UsersBookWindow::viewOrStopView()
{
    if (!finishAdd())
        return;
    // After a saved or dropped add the mode is idle, so viewing starts.
    if (m_mode == Mode::Viewing)
        enterIdle();
    else
        startViewing();
}

// ---------------------------------------------------------------------------------------------
// Update, undo, password

void UsersBookWindow::updateUser()
{
    if (m_mode != Mode::Viewing) {
        prompter().message(
            QCoreApplication::translate("Vesmarin", "Update cancelled, only possible while Viewing User Records"));
        return;
    }
    // True only for this call: a user gone meanwhile becomes KeptAsNew instead of having another
    // user shown over what was typed.
    const QScopedValueRollback updating(m_updating, true);
    // An empty book has no user to update.
    if (!bookReady(ChangeFailed) || m_userCount == 0)
        return;
    const QString notUpdated = QCoreApplication::translate("Vesmarin", "the user was not updated");
    // The stored owner's password is asked for before anything changes.
    if (!PasswordChange(prompter()).admitsOwner(m_currentRecord.Name, m_currentRecord.Password, notUpdated))
        return;
    if (lacksNameAndAddress()) {
        prompter().message(QCoreApplication::translate(
            "Vesmarin", "Insufficient information in the present record, it will not be saved/changed"));
        return;
    }
    // The namesake check runs only when the name changed, and leaves out the user's own record.
    if (trimBlanks(m_ui->nameEdit->text()) != trimBlanks(m_currentRecord.Name)
        && !admitsNamesake(m_currentUser, notUpdated))
        return;
    m_boxes->askPhoneUntilGiven();

    // Written only over the user as he was shown: not over another whom another program put
    // at his place meanwhile.
    const UserRecord changed = recordFromBoxes();
    // The write succeeds only where the record still holds m_shownBytes.
    if (auto written = m_book.writeRecord(m_currentUser, changed, m_shownBytes); !written) {
        reportRefused(ChangeFailed, written.error());
        return;
    }
    m_currentRecord = changed;
    // Refreshed so that the next update expects the bytes just written.
    m_shownBytes = encodeRecord(changed);
    prompter().message(QCoreApplication::translate("Vesmarin", "User info in this record updated"));
}

// A user who takes the name of a protected user would take over his records where the first
// user of a name decides: only whoever knows that user's password gives his name to another.
bool UsersBookWindow::admitsNamesake(int except, const QString& notDone)
{
    const QString name = trimBlanks(m_ui->nameEdit->text());
    // A blank name cannot collide, so no password is asked.
    if (name.isEmpty())
        return true;
    // Searches the m_userCount stored users, skipping number `except`; a failed read refuses the
    // change.
    auto password = PasswordChange::passwordOfNamesake(m_book, m_userCount, name, except);
    if (!password) {
        reportFailure(BookNotRead, password.error());
        return false;
    }
    return PasswordChange(prompter()).admitsOwner(name, password.value(), notDone);
}

void UsersBookWindow::undoChanges()
{
    if (m_mode != Mode::Viewing) {
        prompter().message(QCoreApplication::translate("Vesmarin", "Only available while viewing records"),
                           QCoreApplication::translate("Vesmarin", "No Undo"));
        return;
    }
    // Rereading the stored user drops whatever was typed into the boxes.
    if (bookReady())
        showCurrentUser();
}

void UsersBookWindow::setPassword()
{
    const PasswordChange passwordChange(prompter());
    // With no user there is nothing whose password could change.
    if (m_mode == Mode::Idle || (m_mode == Mode::Viewing && m_userCount == 0)) {
        passwordChange.refuseWithoutUser();
        return;
    }
    // While adding nothing is written yet, so the file is not checked.
    if (m_mode == Mode::Viewing && !bookReady(PasswordNotChanged))
        return;

    // Empty when no new password was given, and nothing changes.
    const auto newPassword = passwordChange.ask(m_currentRecord.Password);
    if (!newPassword)
        return;
    if (m_mode == Mode::Adding) {
        // Goes into Book.dat with the new user, or is dropped with the add.
        m_currentRecord.Password = *newPassword;
        return;
    }
    // Only the password changes: the other fields are written as stored, not from the boxes.
    UserRecord changed = m_currentRecord;
    changed.Password = *newPassword;
    if (auto written = m_book.writeRecord(m_currentUser, changed, m_shownBytes); !written) {
        reportRefused(PasswordNotChanged, written.error());
        return;
    }
    m_currentRecord = changed;
    // Kept in step so that later writes expect the new bytes.
    m_shownBytes = encodeRecord(changed);
}

void UsersBookWindow::setServerAccount()
{
    const QString notChanged = QCoreApplication::translate("Vesmarin", "the server account was not changed");
    // Needs a user on show, and below, that user's password.
    if (m_mode != Mode::Viewing || m_userCount == 0) {
        prompter().message(QCoreApplication::translate("Vesmarin", "View the user whose server account it is first."),
                           QCoreApplication::translate("Vesmarin", "Server Account"));
        return;
    }
    if (!bookReady(QCoreApplication::translate("Vesmarin", "The server account was not changed.")))
        return;
    if (!PasswordChange(prompter()).admitsOwner(m_currentRecord.Name, m_currentRecord.Password, notChanged))
        return;
    // The dialog receives the stored name without blanks.
    AccountDialog(platform(), trimBlanks(m_currentRecord.Name), this).exec();
}

void UsersBookWindow::setHouseholdSync()
{
    // Needs no user and no mode.
    AccountDialog(platform(), syncsettings::Household, this).exec();
}

// ---------------------------------------------------------------------------------------------
// Delete, sort, find

void UsersBookWindow::deleteUser()
{
    // Deleting during an add just cancels it.
    if (m_mode == Mode::Adding) {
        // Cancels the add: nothing is written.
        enterIdle();
        return;
    }
    if (m_mode == Mode::Idle) {
        prompter().message(
            QCoreApplication::translate("Vesmarin", "Not adding or viewing records, delete not possible"));
        return;
    }
    const QString notDeleted = QCoreApplication::translate("Vesmarin", "The user was not deleted; ") + BookFile
        + QCoreApplication::translate("Vesmarin", " keeps all its users.");
    // Checked before the count, since bookReady may recount.
    if (!bookReady(notDeleted))
        return;
    if (m_userCount == 0) {
        prompter().message(QCoreApplication::translate("Vesmarin", "No records yet, so no Delete!"),
                           QCoreApplication::translate("Vesmarin", "No Records"));
        return;
    }

    if (!PasswordChange(prompter())
             .admitsOwner(m_currentRecord.Name, m_currentRecord.Password,
                          QCoreApplication::translate("Vesmarin", "the user was not deleted")))
        return;

    // Only the user as he was shown goes; when another program put someone else at his place,
    // every user stays.
    const int deleted = m_currentUser;
    // The delete goes through the temporary file and closes every file; the reopened state is
    // taken whatever the result.
    auto remaining = deleteShownRecord(m_book, BookTempFile, {deleted, m_shownBytes}, CloseScope::AllFiles);
    m_book.takeReopened();
    if (!remaining) {
        reportRefused(notDeleted, remaining.error());
        return;
    }
    m_userCount = remaining.value();
    // Deleting user 4 shows 3; deleting user 1 with 5 left shows the new 1; deleting the only user
    // gives 0.
    m_currentUser = deleted > 1 ? deleted - 1 : (m_userCount > 0 ? 1 : 0);
    if (showCurrentUser())
        prompter().message(QCoreApplication::translate("Vesmarin", "User Deleted"));
}

void UsersBookWindow::sortUsers()
{
    // An add is saved first. Because this leaves the window idle, sorting is then refused below.
    if (!finishAdd())
        return;
    if (m_mode != Mode::Viewing) {
        prompter().message(QCoreApplication::translate("Vesmarin", "Sorting only possible while viewing user records"),
                           QCoreApplication::translate("Vesmarin", "Sorting Cancelled"));
        return;
    }
    const QString notSorted = QCoreApplication::translate("Vesmarin", "The users were not sorted; ") + BookFile
        + QCoreApplication::translate("Vesmarin", " keeps its order.");
    // Fewer than two users need no sorting, and nothing is told.
    if (!bookReady(notSorted) || m_userCount < 2)
        return;

    // Raw records are read, sorted and written back through the temporary file.
    auto records = m_book.readAllRecords();
    if (!records) {
        reportFailure(notSorted, records.error());
        return;
    }
    const StoreStatus replaced = replaceContents(m_book, BookTempFile, sortedUserRecords(records.value()));
    m_book.takeReopened();
    if (!replaced) {
        reportRefused(notSorted, replaced.error());
        return;
    }
    // Shows whoever is now stored at the same number.
    if (showCurrentUser())
        prompter().message(QCoreApplication::translate("Vesmarin", "Users sorted"));
}

void UsersBookWindow::findUsers()
{
    if (!finishAdd())
        return;
    if (m_mode == Mode::Viewing) {
        // A read-only check: a file changed elsewhere does not stop the search.
        if (!bookReady())
            return;
    } else {
        startViewing();
        // startViewing leaves the mode unchanged when the book was not ready.
        if (m_mode != Mode::Viewing)
            return;
    }
    if (m_userCount == 0) {
        showUserPosition();
        return;
    }

    // Decided on the stored bytes of the searched fields; only a user found is decoded.
    const int width = UserSearchedWidth;
    // Holds `width` bytes for each user, back to back. User 3 starts at byte 2 × width, and the
    // count is the size divided by width.
    auto searched = m_book.readField(0, width);
    if (!searched) {
        reportFailure(BookNotRead, searched.error());
        return;
    }
    const QByteArrayView users = searched.value();
    const auto matches = [&](int n, const StoredTextSearch& search) {
        return storedUserMatches(users.sliced(qsizetype(n - 1) * width, width), search);
    };
    // Each found user is shown through the callback; the bar is set afterwards, whatever the
    // search ended on.
    RecordFind(prompter(), UserFindTexts).runStored(int(users.size() / width), matches, [this](int n) {
        m_currentUser = n;
        return showCurrentUser();
    });
    showUserPosition();
}

// ---------------------------------------------------------------------------------------------
// Copy, print, help, exit

void UsersBookWindow::copyAddress()
{
    // Copies whatever the boxes hold, in any mode.
    m_boxes->copyTo(platform().clipboard);
}

void UsersBookWindow::printAllUsers()
{
    if (!finishAdd() || !bookReady())
        return;
    auto users = m_book.readAll<UserRecord>();
    if (!users) {
        reportFailure(QCoreApplication::translate("Vesmarin", "The users could not be printed."), users.error());
        return;
    }
    // When printing fails, the window keeps its state.
    if (!printUsers(platform().printer, users.value())) {
        reportPrinterFailure(prompter(), QCoreApplication::translate("Vesmarin", "The users could not be printed."),
                             platform().printer);
        return;
    }
    // After printing, the files are closed and reloaded, which leaves the window idle.
    closeAllFiles();
    load();
}

void UsersBookWindow::showBasicHelp()
{
    showHelpBox(prompter(), HelpTitle, HelpText);
}

void UsersBookWindow::exitBook()
{
    // An add that could not be saved keeps the window open.
    if (!finishAdd())
        return;
    closeAllFiles();
    close();
}

} // namespace ves
