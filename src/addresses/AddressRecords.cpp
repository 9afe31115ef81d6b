/*
 * Runs the address/phone records window: a form over the phone record file with three modes (idle,
 * adding and viewing) that decide what each button and menu command does. Viewing builds a list of
 * the file's record numbers visible to the chosen user, read from the owner field alone, and shows
 * one entry at a time through the scroll bar. Adding collects the boxes into a new record that is
 * appended on Finished/Save. Reads and writes first pass the count to recountIfReopened, and
 * delete and sort rewrite the file through a temporary file before the list is rebuilt.
 */
#include "addresses/AddressRecords.h"

#include "ui_AddressRecords.h"

#include "addresses/AddressPrintout.h"
#include "addresses/Envelope.h"
#include "addresses/PhoneFind.h"
#include "addresses/PhoneSort.h"
#include "addresses/RecordVisibility.h"
#include "shell/AddressBoxes.h"
#include "shell/FailureReports.h"
#include "shell/FileCounts.h"
#include "shell/HelpBoxes.h"
#include "shell/LabelClicks.h"
#include "shell/PictureButtons.h"
#include "shell/PositionText.h"
#include "shell/PrintDocument.h"
#include "shell/RecordFind.h"
#include "shell/RecordScrollBar.h"
#include "shell/UserSelector.h"

#include <QCloseEvent>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace ves {

namespace {

constexpr int PhoneLength = RecordTraits<PhoneRecord>::Length;
// The file names and the record length come from the record traits, so this window and the store's
// rewrite helpers work on the same file with the same record size.
const QString PhoneFile = QString::fromLatin1(RecordTraits<PhoneRecord>::DataFile);
const QString PhoneTempFile = QString::fromLatin1(RecordTraits<PhoneRecord>::TempFile);
const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);

const QString NoRecordsCaption = QStringLiteral("No Address/Phone Records");
// The rate period is stored as text, "0" for per minute and "1" for per hour; shown records are
// compared against these after trimming.
const QString DefaultRate = QStringLiteral("0.10");
const QString PerMinute = QStringLiteral("0");
const QString PerHour = QStringLiteral("1");

const QString InsufficientMessage =
    QStringLiteral("Insufficient information in the present record, it will not be saved");
const QString AddFailedMessage = QStringLiteral("The most recent 'Add' record failed");
const QString ChangeFailedMessage = QStringLiteral("The most recent change record failed");

const QString HelpTitle = QStringLiteral("Vesmarin Address Book Help");
const QString HelpText = QStringLiteral(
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
    "The boxes supplied for info are self explanatory. The info in them supplies "
    "information for the other program modules (Phone Dialer, etc.).");

} // namespace

// The two record files are only given a name and a record length here; load() opens and counts
// them.
AddressRecords::AddressRecords(Platform& platform, std::function<void(WindowId)> showWindow, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::AddressRecords>())
    , m_showWindow(std::move(showWindow))
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
    , m_phone(PhoneFile, RecordTraits<PhoneRecord>::Length)
    , m_rateEntry(platform.prompter)
{
    m_ui->setupUi(this);
    // The selector gets a test that is true outside viewing, and every change of user rebuilds the
    // record list, which does nothing while adding.
    m_users = std::make_unique<UserSelector>(
        *m_ui->userBox, platform.prompter,
        UserSelector::Config::addressRecords([this] { return m_mode != Mode::Viewing; }),
        [this](const QString&) { buildRecordList(); });
    m_boxes = std::make_unique<AddressBoxes>(*m_ui->nameEdit, *m_ui->addressEdit, *m_ui->cityStateZipEdit,
                                             *m_ui->countryOtherEdit, *m_ui->phoneLabel,
                                             NumberEntry(platform.prompter, NumberEntry::recordsStyle()));
    // Scroll bar moves arrive in scrollBarMoved, and clicks on the rate label open the rate entry.
    m_scrollBar = new RecordScrollBar(*m_ui->recordScrollBar, [this](int value) { scrollBarMoved(value); });
    new LabelClicks(*m_ui->rateLabel, [this] { enterRate(); });
    setUpPictures();
    nameSeparators();
    connectCommands();
}

AddressRecords::~AddressRecords() = default;

void AddressRecords::setUpPictures()
{
    setUpPictureButton(*m_ui->updateButton, QStringLiteral("Update"));
    setUpPictureButton(*m_ui->deleteButton, QStringLiteral("Delete"));
    setUpPictureButton(*m_ui->sortButton, QStringLiteral("Sort"));
    setUpPictureButton(*m_ui->findButton, QStringLiteral("Find"));
    setUpPictureButton(*m_ui->undoButton, QStringLiteral("Undo"));
    setUpPictureButton(*m_ui->envelopeButton, QStringLiteral("Envelope"));
    setUpPictureButton(*m_ui->helpButton, QStringLiteral("Help"));
    setUpPictureButton(*m_ui->exitButton, QStringLiteral("Exit"));
}

void AddressRecords::nameSeparators()
{
    m_ui->fileMenu->insertSeparator(m_ui->exitAction)->setObjectName(QStringLiteral("exitSeparator"));
    m_ui->helpMenu->insertSeparator(m_ui->helpAction)->setObjectName(QStringLiteral("helpSeparator"));
}

void AddressRecords::connectCommands()
{
    // Both helpers connect with this window as the context object, so Qt drops the connections
    // when the window is destroyed.
    const auto onClick = [this](QAbstractButton* button, void (AddressRecords::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, void (AddressRecords::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };

    onClick(m_ui->makeOrSaveButton, &AddressRecords::makeOrSaveRecord);
    onClick(m_ui->viewOrStopButton, &AddressRecords::viewOrStopView);
    // Change User Info opens the users book through the callback the window was given, not through
    // a member command.
    connect(m_ui->changeUserInfoButton, &QAbstractButton::clicked, this, [this] { m_showWindow(WindowId::UsersBook); });
    onClick(m_ui->updateButton, &AddressRecords::updateRecord);
    onClick(m_ui->deleteButton, &AddressRecords::deleteRecord);
    onClick(m_ui->sortButton, &AddressRecords::sortRecords);
    onClick(m_ui->findButton, &AddressRecords::findRecords);
    onClick(m_ui->undoButton, &AddressRecords::undoChanges);
    onClick(m_ui->envelopeButton, &AddressRecords::printEnvelope);
    onClick(m_ui->helpButton, &AddressRecords::showBasicHelp);
    onClick(m_ui->exitButton, &AddressRecords::exitWindow);

    onMenu(m_ui->printUsersRecordsAction, &AddressRecords::printUsersRecords);
    onMenu(m_ui->printEnvelopeAction, &AddressRecords::printEnvelope);
    onMenu(m_ui->exitAction, &AddressRecords::exitWindow);
    onMenu(m_ui->copyAddressAction, &AddressRecords::copyAddress);
    onMenu(m_ui->findAction, &AddressRecords::findRecords);
    onMenu(m_ui->addAction, &AddressRecords::makeOrSaveRecord);
    onMenu(m_ui->deleteAction, &AddressRecords::deleteRecord);
    onMenu(m_ui->undoAction, &AddressRecords::undoChanges);
    onMenu(m_ui->sortAction, &AddressRecords::sortRecords);
    onMenu(m_ui->basicHelpAction, &AddressRecords::showBasicHelp);
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(prompter()); });
    connect(m_ui->helpAction, &QAction::triggered, this, [this] { platform().helpViewer.showContents(); });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, close

void AddressRecords::load()
{
    // The files are opened before the user list is filled, because the selector reads the book
    // with the count just taken. stopViewing then leaves the window idle with user All, saving a
    // pending add first.
    openFiles();
    m_users->fill(m_book, m_userCount);
    stopViewing();
}

void AddressRecords::activationStep()
{
    // The owner of an add in progress is kept before the reload, because load() puts the user box
    // back to All. While it is set, saveNewRecord stores the add for this owner.
    if (m_mode == Mode::Adding)
        m_rememberedOwner = m_users->text();
    // Closing every file first makes load() open and count them afresh.
    CloseAllFiles();
    load();
    // An add whose save failed goes on, still for the user it was begun for.
    if (m_mode == Mode::Adding && m_rememberedOwner)
        m_users->setText(*m_rememberedOwner);
    // It is cleared in every case, so later saves take the owner from the user box again.
    m_rememberedOwner.reset();
}

void AddressRecords::closeEvent(QCloseEvent* event)
{
    // Closing the window drops an add in progress without saving it. exitWindow is the path that
    // saves it before closing.
    if (m_mode == Mode::Adding)
        leaveAdd();
    ProgramWindow::closeEvent(event);
}

void AddressRecords::openFiles()
{
    m_userCount = openAndCount(m_book, prompter(), UsersNotRead);

    // The count is zeroed first, so a failed open or count leaves zero records and no stale count.
    // The failure is reported and the window goes on.
    m_phoneCount = 0;
    if (auto opened = m_phone.open(); !opened) {
        reportFailure(QStringLiteral("The address records could not be opened."), opened.error());
    } else if (auto counted = m_phone.count(); !counted) {
        reportFailure(QStringLiteral("The address records could not be counted."), counted.error());
    } else {
        m_phoneCount = counted.value();
    }
}

std::optional<QByteArray> AddressRecords::readPhoneField(int offset, int width)
{
    const QString failed = QStringLiteral("The address records could not be read.");
    // m_phoneCount goes through recountIfReopened before the read, so the truncation below uses
    // the count it leaves.
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(failed, ready.error());
        return std::nullopt;
    }
    auto field = m_phone.readField(offset, width);
    if (!field) {
        reportFailure(failed, field.error());
        return std::nullopt;
    }
    QByteArray& all = field.value();
    // The field bytes are cut to the counted records. With a count of 3 and a width of 25, at most
    // 75 bytes are kept, whatever the file holds past that.
    all.truncate(std::min<qsizetype>(all.size(), qsizetype(m_phoneCount) * width));
    return std::move(all);
}

std::optional<std::vector<PhoneRecord>> AddressRecords::readPhoneRecords()
{
    const QString failed = QStringLiteral("The address records could not be read.");
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(failed, ready.error());
        return std::nullopt;
    }
    auto records = m_phone.readAll<PhoneRecord>();
    if (!records) {
        reportFailure(failed, records.error());
        return std::nullopt;
    }
    std::vector<PhoneRecord>& all = records.value();
    // Records read beyond m_phoneCount are dropped, so callers never get more than the counted
    // records.
    if (all.size() > static_cast<std::size_t>(m_phoneCount))
        all.resize(m_phoneCount);
    return std::move(all);
}

void AddressRecords::reportFailure(const QString& what, const StoreError& error)
{
    reportStoreFailure(prompter(), what, error);
}

// ---------------------------------------------------------------------------------------------
// Modes and what the window shows

void AddressRecords::setMode(Mode mode)
{
    // Only the mode and the two toggle captions change here; callers set the boxes, the status
    // line and the scroll bar themselves.
    m_mode = mode;
    m_ui->makeOrSaveButton->setText(mode == Mode::Adding ? QStringLiteral("Finished/Save")
                                                         : QStringLiteral("Make New Record"));
    m_ui->viewOrStopButton->setText(mode == Mode::Viewing ? QStringLiteral("Stop View")
                                                  : QStringLiteral("View Address/Phone Records"));
}

QString AddressRecords::userText() const
{
    return m_users->text();
}

void AddressRecords::resetRate()
{
    m_ui->rateLabel->setText(DefaultRate);
    m_ui->perMinuteOption->setChecked(true);
}

void AddressRecords::startViewing()
{
    // A pending add is saved first. If that save fails, viewing does not start and the add stays
    // open.
    if (!finishAdd())
        return;
    m_users->setText(UserSelector::AllUsers);   // not viewing yet: no question, no list
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(QStringLiteral("The address records could not be read."), ready.error());
        return;
    }
    // The mode must be Viewing before the list is built, because buildRecordList returns at once
    // while adding.
    setMode(Mode::Viewing);
    buildRecordList();
}

void AddressRecords::stopViewing()
{
    if (!finishAdd())
        return;
    setMode(Mode::Idle);
    m_users->setText(UserSelector::AllUsers);
    // List, position and scroll bar are emptied, so no stale record number carries over into the
    // next view.
    m_recordList.clear();
    m_listPos = 0;
    m_scrollBar->place(0, 0, 0);
    m_ui->statusLabel->setText(QStringLiteral("Add Address Mode"));
    m_boxes->clear(IdleCaption);
}

void AddressRecords::buildRecordList()
{
    if (m_mode == Mode::Adding)
        return;
    m_recordList.clear();
    // The owner decides: only Owner is read, and no record is decoded for the list.
    if (const auto owners = readPhoneField(PhoneOwnerField.offset, PhoneOwnerField.width))
        m_recordList = visibleRecordNumbers(*owners, userText());
    // The view starts at the last list entry. With records 2, 5 and 9 visible, m_listPos becomes 3
    // and record 9 is shown. An empty list gives position 0.
    m_listPos = static_cast<int>(m_recordList.size());
    showCurrentRecord();
}

bool AddressRecords::showCurrentRecord()
{
    // While adding, the boxes hold the new record, so nothing is read over them; returning true
    // lets callers go on.
    if (m_mode == Mode::Adding)
        return true;
    if (m_recordList.empty()) {
        m_boxes->clear(NoRecordsCaption);
    } else {
        // m_listPos counts from 1, so list entry m_listPos - 1 is the record's number in the file.
        auto record = m_phone.readRecord<PhoneRecord>(m_recordList[m_listPos - 1]);
        if (!record) {
            reportFailure(QStringLiteral("The address record could not be read."), record.error());
            // A failed read ends the view and returns false, which tells Undo, Find and Delete not
            // to go on.
            stopViewing();
            return false;
        }
        m_currentRecord = std::move(record).value();
        m_boxes->show(m_currentRecord);
        const QString period = trimBlanks(m_currentRecord.RatePeriod);
        // A stored period other than "0" or "1" leaves the option buttons as they were.
        if (period == PerMinute)
            m_ui->perMinuteOption->setChecked(true);
        else if (period == PerHour)
            m_ui->perHourOption->setChecked(true);
        m_ui->rateLabel->setText(trimBlanks(m_currentRecord.Rate));
    }
    showRecordPosition();
    return true;
}

void AddressRecords::showRecordPosition()
{
    if (m_mode == Mode::Adding) {
        // During an add the scroll bar is held at a single position, 1 of 1.
        m_scrollBar->place(1, 1, 1);
    } else if (m_recordList.empty()) {
        m_scrollBar->place(0, 0, 0);
        m_ui->statusLabel->setText(QStringLiteral("No Records for ") + trimBlanks(userText()) + QStringLiteral(" !"));
    } else {
        const int listCount = static_cast<int>(m_recordList.size());
        m_scrollBar->place(1, listCount, m_listPos);
        // The status line names the owner stored in the shown record, trimmed, which need not be
        // the selected user's text.
        m_ui->statusLabel->setText(positionText(QStringLiteral("Record No."), m_listPos, listCount)
                              + QStringLiteral(" For ") + trimBlanks(m_currentRecord.Owner));
    }
}

void AddressRecords::scrollBarMoved(int value)
{
    // Outside viewing, any movement is undone by setting the bar back to 1 of 1.
    if (m_mode != Mode::Viewing) {
        m_scrollBar->place(1, 1, 1);
        return;
    }
    if (value == m_listPos)
        return;
    // Values outside the list, such as 1 on an empty list, put the bar back at the current
    // position instead of moving.
    if (value < 1 || value > static_cast<int>(m_recordList.size())) {
        showRecordPosition();
        return;
    }
    m_listPos = value;
    showCurrentRecord();
}

void AddressRecords::viewOrStopView()
{
    if (m_mode == Mode::Viewing)
        stopViewing();
    else
        startViewing();
}

// ---------------------------------------------------------------------------------------------
// Rate

void AddressRecords::enterRate()
{
    // The rate entry is told whether the period is per hour. When run returns no value, the label
    // keeps its rate.
    if (const std::optional<QString> rate = m_rateEntry.run(m_ui->perHourOption->isChecked()))
        m_ui->rateLabel->setText(*rate);
}

// ---------------------------------------------------------------------------------------------
// Add, update, undo

void AddressRecords::makeOrSaveRecord()
{
    if (m_mode == Mode::Adding)
        finishAdd();
    else
        startAdd();
}

void AddressRecords::startAdd()
{
    // Starting an add from viewing leaves the view first, so the list and position are cleared
    // before the boxes are emptied.
    if (m_mode == Mode::Viewing)
        stopViewing();
    setMode(Mode::Adding);
    m_boxes->clear(NoNumberCaption);
    resetRate();
    m_scrollBar->place(1, 1, 1);
    m_ui->statusLabel->setText(QStringLiteral("Adding New Record!"));
}

bool AddressRecords::finishAdd()
{
    if (m_mode != Mode::Adding)
        return true;
    // A failed save keeps the add open, and the false result stops callers that check it.
    if (!saveNewRecord())
        return false;
    leaveAdd();
    return true;
}

bool AddressRecords::lacksNameAndAddress() const
{
    // Only when both boxes are empty is the record insufficient; a name alone or an address alone
    // is enough.
    return m_ui->nameEdit->text().isEmpty() && m_ui->addressEdit->text().isEmpty();
}

PhoneRecord AddressRecords::recordFromWindow(const QString& owner) const
{
    PhoneRecord record;
    m_boxes->fillAddress(record);
    // The phone caption, rate and owner are trimmed before they are stored. The four address
    // fields are taken as fillAddress gives them.
    record.Telephone = trimBlanks(m_boxes->phoneCaption());
    record.Rate = trimBlanks(m_ui->rateLabel->text());
    record.RatePeriod = m_ui->perHourOption->isChecked() ? PerHour : PerMinute;
    record.Owner = trimBlanks(owner);
    return record;
}

bool AddressRecords::saveNewRecord()
{
    if (lacksNameAndAddress()) {
        prompter().message(InsufficientMessage);
        return true;   // nothing to keep: the add is dropped
    }
    // The message and the number request repeat for as long as the boxes hold no number.
    while (m_boxes->hasNoNumber()) {
        prompter().message(
            QStringLiteral("No Phone Number for the previously added record, one will now be requested"));
        m_boxes->enterPhoneNumber();
    }
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(AddFailedMessage, ready.error());
        return false;
    }
    // The remembered owner takes precedence over the user box, so an add saved during a
    // reactivation goes to the user it was begun for.
    const PhoneRecord record = recordFromWindow(m_rememberedOwner.value_or(userText()));
    auto added = m_phone.appendRecord(record);
    if (!added) {
        reportFailure(AddFailedMessage, added.error());
        return false;
    }
    // The value appendRecord returns becomes the record count, so no recount is needed before the
    // next read.
    m_phoneCount = added.value();
    return true;
}

void AddressRecords::leaveAdd()
{
    setMode(Mode::Idle);
    m_boxes->clear(IdleCaption);
    resetRate();
    m_ui->statusLabel->setText(QStringLiteral("Add Address/Phone Number Mode"));
}

void AddressRecords::updateRecord()
{
    if (m_mode != Mode::Viewing) {
        prompter().message(QStringLiteral("Update cancelled, only possible while Viewing Address/Phone Records"));
        return;
    }
    if (updateCurrentRecord())
        prompter().message(QStringLiteral("Update successful"), QStringLiteral("Record updated"));
}

bool AddressRecords::updateCurrentRecord()
{
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(ChangeFailedMessage, ready.error());
        return false;
    }
    // With no records in the file, the update ends without a message.
    if (m_phoneCount == 0)
        return false;
    if (lacksNameAndAddress()) {
        prompter().message(InsufficientMessage);
        return false;
    }
    m_boxes->askPhoneUntilGiven();
    if (m_listPos < 1 || m_listPos > static_cast<int>(m_recordList.size())) {
        // An empty list has no record to write back.
        prompter().message(ChangeFailedMessage);
        return false;
    }
    // The owner written is the selected user's text, trimmed. Updating a record under another user
    // therefore gives it that user as its owner.
    const PhoneRecord changed = recordFromWindow(userText());
    if (auto written = m_phone.writeRecord(m_recordList[m_listPos - 1], changed); !written) {
        reportFailure(ChangeFailedMessage, written.error());
        return false;
    }
    // m_currentRecord takes what was written, so the status line and Delete's owner check see the
    // new values.
    m_currentRecord = changed;
    showRecordPosition();
    return true;
}

void AddressRecords::undoChanges()
{
    switch (m_mode) {
    case Mode::Adding:
        if (prompter().message(QStringLiteral("Do you want to cancel the 'Add'"), QStringLiteral("Undo Add?"),
                               Buttons::YesNo)
            == Answer::Yes)
            leaveAdd();
        return;
    case Mode::Viewing:
        // Undo while viewing rereads the record from the file over the boxes. The message appears
        // only if that read succeeded.
        if (showCurrentRecord())
            prompter().message(QStringLiteral("Any changes to the present record are now undone!"),
                               QStringLiteral("Undo successful"));
        return;
    case Mode::Idle:
        prompter().message(QStringLiteral("Can not undo, no current record!"), QStringLiteral("No Undo"));
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Delete, sort, find

void AddressRecords::deleteRecord()
{
    // Delete while adding only abandons the add; the file is not touched.
    if (m_mode == Mode::Adding) {
        leaveAdd();
        return;
    }
    if (m_mode == Mode::Idle) {
        prompter().message(QStringLiteral("Not viewing a record or adding so delete is cancelled"));
        return;
    }
    const QString notDeleted = QStringLiteral("The address record was not deleted; ") + PhoneFile
        + QStringLiteral(" keeps all its records.");
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(notDeleted, ready.error());
        return;
    }
    if (m_phoneCount == 0 || m_recordList.empty()) {
        prompter().message(QStringLiteral("No Address/Phone Records yet, so no Delete!"),
                           QStringLiteral("No Address/Phone Records"));
        return;
    }
    if (prompter().message(QStringLiteral("Are you sure you wish to delete this address record?"),
                           QStringLiteral("Delete?"), Buttons::YesNo)
        != Answer::Yes)
        return;
    const QString user = trimBlanks(userText());
    // A second confirmation is asked when the stored owner differs from the selected user, both
    // trimmed.
    if (trimBlanks(m_currentRecord.Owner) != user
        && prompter().message(QStringLiteral("This record was entered for 'All' users, not '") + user
                                  + QStringLiteral("', delete it anyway?"),
                              QStringLiteral("Not Your Address/Phone Record, Delete Anyway?"), Buttons::OkCancel)
            != Answer::Ok)
        return;

    // The file number and the list position are taken before the rewrite, because rebuilding the
    // list replaces both.
    const int deleted = m_recordList[m_listPos - 1];
    const int position = m_listPos;
    // The rewrite keeps every record whose number differs from the deleted one and closes all of
    // the program's files around it. Its value is the number of records kept.
    auto remaining = ReplaceByRewrite(
        m_phone, PhoneTempFile, [deleted](int n, QByteArrayView) { return n != deleted; }, CloseScope::AllFiles);
    m_phone.takeReopened();

    // Every file of the program was closed: count the users again, and the records.
    if (auto counted = m_book.count())
        m_userCount = counted.value();
    if (!remaining) {
        reportFailure(notDeleted, remaining.error());
        // After a failed rewrite the count is taken again, so the window matches the file as it
        // now stands.
        if (auto counted = m_phone.count())
            m_phoneCount = counted.value();
        return;
    }
    m_phoneCount = remaining.value();

    buildRecordList();
    if (m_mode != Mode::Viewing)
        return;   // the new list could not be read (reported)
    // The entry before the deleted one is shown. Deleting position 3 shows position 2, deleting
    // position 1 shows the new first entry, and an empty list shows none.
    m_listPos = m_recordList.empty() ? 0 : (position >= 2 ? position - 1 : 1);
    if (showCurrentRecord())
        prompter().message(QStringLiteral("Address/Phone Record deleted"));
}

void AddressRecords::sortRecords()
{
    if (!finishAdd())
        return;
    if (m_mode != Mode::Viewing) {
        prompter().message(QStringLiteral("Only sort while viewing records"));
        return;
    }
    const QString notSorted = QStringLiteral("The address records were not sorted; ") + PhoneFile
        + QStringLiteral(" keeps its order.");
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(notSorted, ready.error());
        return;
    }
    // With fewer than two records there is nothing to order, and nothing is rewritten.
    if (m_phoneCount < 2)
        return;
    auto records = m_phone.readAllRecords();
    if (!records) {
        reportFailure(notSorted, records.error());
        return;
    }
    // The sorted records replace the whole file through the temporary file. On failure the message
    // says the file keeps its order.
    const StoreStatus replaced = ReplaceContents(m_phone, PhoneTempFile, sortedPhoneRecords(records.value()));
    m_phone.takeReopened();
    if (!replaced) {
        reportFailure(notSorted, replaced.error());
        return;
    }
    // The list is rebuilt because its record numbers now point at other records. It starts again
    // at the last entry.
    buildRecordList();
    if (m_mode == Mode::Viewing)
        prompter().message(QStringLiteral("Sort completed"));
}

void AddressRecords::findRecords()
{
    if (!finishAdd())
        return;
    if (m_mode != Mode::Viewing) {
        prompter().message(QStringLiteral("Only Find while viewing records"));
        return;
    }
    // The whole file is read as one field (offset 0, the full record width), so it comes back cut
    // to the counted records.
    const auto records = readPhoneField(0, PhoneLength);
    if (!records || m_phoneCount == 0)
        return;

    // Only the records in the list are decoded; any the file lost since the list was made
    // read as blank records.
    const QByteArrayView all = *records;
    std::vector<PhoneRecord> listed;
    listed.reserve(m_recordList.size());
    for (int n : m_recordList) {
        // Entries in listed follow the list's order, so a find that stops at position k refers to
        // m_recordList[k - 1].
        const qsizetype at = qsizetype(n - 1) * PhoneLength;
        listed.push_back(at + PhoneLength <= all.size() ? decodeRecord<PhoneRecord>(all.sliced(at, PhoneLength))
                                                        : PhoneRecord{});
    }
    // Each match moves m_listPos and shows the record. Returning false stops the find when the
    // read failed or the view ended.
    RecordFind(prompter(), PhoneFindTexts).run(listed, phoneRecordMatches, [this](int position) {
        m_listPos = position;
        return showCurrentRecord() && m_mode == Mode::Viewing;
    });
}

// ---------------------------------------------------------------------------------------------
// Print, envelope, copy, help, exit

void AddressRecords::printUsersRecords()
{
    if (!finishAdd())
        return;
    const auto records = readPhoneRecords();
    if (!records)
        return;
    // The listing gets every counted record and filters them by the user text itself. A printer
    // failure is reported and the window is left as it is.
    if (!printDocument(platform().printer, addressListingLines(userText(), *records))) {
        reportPrinterFailure(prompter(), QStringLiteral("The address records could not be printed."),
                             platform().printer);
        return;
    }
    activationStep();   // back idle with the user "All", as after every activation
}

void AddressRecords::printEnvelope()
{
    // The guarded pointer tells, after exec() returns, whether this window was destroyed while the
    // modal envelope dialog ran.
    const QPointer<AddressRecords> self(this);
    auto* envelope = new Envelope(platform(), envelopeAddresses(), this);
    // The dialog deletes itself when closed, so no pointer to it is kept.
    envelope->setAttribute(Qt::WA_DeleteOnClose);
    envelope->exec();
    // Gone or hidden: the program is ending.
    if (!self || !isVisible())
        return;
    // This window is the active one again: it reloads as on every activation (a dialog is no
    // program window, so the activation tracker does not run the step itself). An add in
    // progress is saved now, for the user chosen before.
    activationStep();
}

EnvelopeAddresses AddressRecords::envelopeAddresses()
{
    EnvelopeAddresses addresses;
    // The mailing address: the boxes as they stand, also during an add (nothing is saved).
    addresses.msm1 = m_ui->nameEdit->text();
    addresses.msm2 = m_ui->addressEdit->text();
    addresses.msm3 = m_ui->cityStateZipEdit->text();
    addresses.msm4 = m_ui->countryOtherEdit->text();

    // The return address: the chosen user's own, from Book.dat. The user box holds the names as
    // stored (with their padding), so a user picked from its list matches; the last match counts.
    const QString user = userText();
    // For All there is no user to look up, and the return address stays empty.
    if (user == UserSelector::AllUsers)
        return addresses;
    auto users = m_book.readAll<UserRecord>();
    if (!users) {
        reportFailure(QStringLiteral("The return address could not be read from the users book."), users.error());
        return addresses;
    }
    for (const UserRecord& stored : users.value()) {
        // With no matching name in the book, the return address stays empty.
        if (stored.Name != user)
            continue;
        addresses.msr1 = stored.Name;
        addresses.msr2 = stored.Address;
        addresses.msr3 = stored.CityStateZip;
        addresses.msr4 = stored.CountryOther;
    }
    return addresses;
}

void AddressRecords::copyAddress()
{
    m_boxes->copyTo(platform().clipboard);
}

void AddressRecords::showBasicHelp()
{
    showHelpBox(prompter(), HelpTitle, HelpText);
}

void AddressRecords::exitWindow()
{
    // Exit is refused while a pending add cannot be saved. Otherwise all files are closed before
    // the window closes, and closeEvent finds no add to drop.
    if (!finishAdd())
        return;
    CloseAllFiles();
    close();
}

} // namespace ves
