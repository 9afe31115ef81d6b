/*
 * Lets the user add, browse, change and delete address and phone records kept in a fixed-length
 * record file, shown per user chosen from a separate user book file. The window moves between
 * idle, adding and viewing modes. While viewing, m_recordList holds the file record numbers the
 * current user may see, and m_listPos is a one-based position in that list that the scroll bar and
 * status label follow. Reads first recount the file if it was reopened. When another program
 * replaces the file, readPhoneAgain recounts, rebuilds the list and tries to keep the same stored
 * record on screen; reportFailure offers that same reread as its retry.
 */
#include "addresses/AddressWindow.h"
#include "platform/TranslatedText.h"

#include "ui_AddressWindow.h"

#include "addresses/ContactCommands.h"
#include "addresses/RateFields.h"
#include "addresses/RecordVisibility.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FileCounts.h"
#include "shell/lists/PositionText.h"
#include "shell/settings/DialingSettings.h"
#include "shell/widgets/AddressBoxes.h"
#include "shell/widgets/PictureButtons.h"
#include "shell/widgets/RecordScrollBar.h"
#include "shell/widgets/UserSelector.h"
#include "syncui/SyncCommand.h"

#include <QCloseEvent>

#include <algorithm>
#include <utility>

namespace ves {

namespace {

// Each file name comes from its record type's traits: the book lists the users, and the phone file
// holds the address records this window edits.
const QString PhoneFile = QString::fromLatin1(RecordTraits<PhoneRecord>::DataFile);
const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);

// The make/save and view/stop buttons each show one of two captions chosen by mode; the pair is
// handed to m_mode in the constructor.
const TranslatedText MakeNewRecordCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Make New Record"));
const TranslatedText ViewRecordsCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "View Address/Phone Records"));
const TranslatedText NoRecordsCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No Address/Phone Records"));

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Vesmarin Address Book Help"));
const TranslatedText HelpText = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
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
                      "information for the other program modules (Phone Dialer, etc.)."));

} // namespace

AddressWindow::AddressWindow(Platform& platform, std::function<void(WindowId)> showWindow, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::AddressWindow>())
    , m_showWindow(std::move(showWindow))
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
    , m_phone(PhoneFile, RecordTraits<PhoneRecord>::Length)
    , m_mode(MakeNewRecordCaption, ViewRecordsCaption)
{
    // setupUi must run first, because every helper built below keeps references to widgets it
    // creates.
    m_ui->setupUi(this);
    m_mode.showOn(*m_ui->makeOrSaveButton, *m_ui->viewOrStopButton);
    // The selector is told whether the window is out of viewing mode, and each change of user
    // rebuilds the list; buildRecordList returns at once while adding.
    m_users =
        std::make_unique<UserSelector>(*m_ui->userBox, platform.prompter,
                                       UserSelector::Config::addressRecords([this] { return m_mode != Mode::Viewing; }),
                                       [this](const QString&) { buildRecordList(); });
    m_boxes = std::make_unique<AddressBoxes>(*m_ui->nameEdit, *m_ui->addressEdit, *m_ui->cityStateZipEdit,
                                             *m_ui->countryOtherEdit, *m_ui->phoneLabel,
                                             NumberEntry(platform.prompter, NumberEntry::recordsStyle()));
    // Scroll bar moves come back to scrollBarMoved, which snaps the bar back when the window is
    // not viewing.
    m_scrollBar = new RecordScrollBar(*m_ui->recordScrollBar, [this](int value) { scrollBarMoved(value); });
    m_rate = std::make_unique<RateFields>(*m_ui->rateLabel, *m_ui->perMinuteOption, *m_ui->perHourOption,
                                          RateEntry(platform.prompter));
    // The contact commands work on the same phone store, give new records the default rate and
    // period, ask which user contacts belong to, recount and relist after they rewrite the file,
    // and take the dialing prefix from settings.
    m_contacts = std::make_unique<ContactCommands>(
        platform, *this, m_phone, ContactCommands::NewRecord{RateFields::NewRate, RateFields::NewRatePeriod},
        ContactCommands::Hooks{[this] { return userForContacts(); }, [this] { phoneFileRewritten(); },
                               [&platform] { return internationalPrefix(platform.settings); }});
    setUpPictures();
    nameSeparators();
    connectCommands();
}

AddressWindow::~AddressWindow() = default;

void AddressWindow::setUpPictures()
{
    setUpPictureButton(*m_ui->updateButton, QT_TRANSLATE_NOOP("Vesmarin", "Update"));
    setUpPictureButton(*m_ui->deleteButton, QT_TRANSLATE_NOOP("Vesmarin", "Delete"));
    setUpPictureButton(*m_ui->sortButton, QT_TRANSLATE_NOOP("Vesmarin", "Sort"));
    setUpPictureButton(*m_ui->findButton, QT_TRANSLATE_NOOP("Vesmarin", "Find"));
    setUpPictureButton(*m_ui->undoButton, QT_TRANSLATE_NOOP("Vesmarin", "Undo"));
    setUpPictureButton(*m_ui->envelopeButton, QT_TRANSLATE_NOOP("Vesmarin", "Envelope"));
    setUpPictureButton(*m_ui->helpButton, QT_TRANSLATE_NOOP("Vesmarin", "Help"));
    setUpPictureButton(*m_ui->exitButton, QT_TRANSLATE_NOOP("Vesmarin", "Exit"));
}

void AddressWindow::nameSeparators()
{
    m_ui->fileMenu->insertSeparator(m_ui->exitAction)->setObjectName(QStringLiteral("exitSeparator"));
    m_ui->helpMenu->insertSeparator(m_ui->helpAction)->setObjectName(QStringLiteral("helpSeparator"));
}

// Buttons and menu items share member handlers, so a command reached both ways, such as Find or
// Delete, behaves the same.
void AddressWindow::connectCommands()
{
    const auto onClick = [this](QAbstractButton* button, void (AddressWindow::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, void (AddressWindow::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };

    onClick(m_ui->makeOrSaveButton, &AddressWindow::makeOrSaveRecord);
    onClick(m_ui->viewOrStopButton, &AddressWindow::viewOrStopView);
    // Opening the user book goes through the callback given at construction, not through this
    // window.
    connect(m_ui->changeUserInfoButton, &QAbstractButton::clicked, this, [this] { m_showWindow(WindowId::UsersBook); });
    onClick(m_ui->updateButton, &AddressWindow::updateRecord);
    onClick(m_ui->deleteButton, &AddressWindow::deleteRecord);
    onClick(m_ui->sortButton, &AddressWindow::sortRecords);
    onClick(m_ui->findButton, &AddressWindow::findRecords);
    onClick(m_ui->undoButton, &AddressWindow::undoChanges);
    onClick(m_ui->envelopeButton, &AddressWindow::printEnvelope);
    onClick(m_ui->helpButton, &AddressWindow::showBasicHelp);
    onClick(m_ui->exitButton, &AddressWindow::exitWindow);

    onMenu(m_ui->printUsersRecordsAction, &AddressWindow::printUsersRecords);
    onMenu(m_ui->printEnvelopeAction, &AddressWindow::printEnvelope);
    connect(m_ui->importContactsAction, &QAction::triggered, this, [this] { m_contacts->importContacts(); });
    connect(m_ui->exportContactsAction, &QAction::triggered, this, [this] { m_contacts->exportContacts(); });
    onMenu(m_ui->synchronizeAction, &AddressWindow::synchronize);
    onMenu(m_ui->exitAction, &AddressWindow::exitWindow);
    onMenu(m_ui->copyAddressAction, &AddressWindow::copyAddress);
    onMenu(m_ui->findAction, &AddressWindow::findRecords);
    onMenu(m_ui->addAction, &AddressWindow::makeOrSaveRecord);
    onMenu(m_ui->deleteAction, &AddressWindow::deleteRecord);
    onMenu(m_ui->undoAction, &AddressWindow::undoChanges);
    onMenu(m_ui->sortAction, &AddressWindow::sortRecords);
    onMenu(m_ui->basicHelpAction, &AddressWindow::showBasicHelp);
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(prompter()); });
    connect(m_ui->helpAction, &QAction::triggered, this, [this] { platform().helpViewer.showContents(); });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, close

void AddressWindow::load()
{
    // stopViewing then puts the window in idle mode with the user box reading "All", unless an add
    // in progress cannot be finished.
    openFilesAndListUsers();
    stopViewing();
}

void AddressWindow::openFilesAndListUsers()
{
    openFiles();
    m_users->fill(m_book, m_userCount);
}

void AddressWindow::activationStep()
{
    // When takeJustLoaded reports true, the files are left as they are and nothing is reloaded.
    if (takeJustLoaded())
        return;
    // An add in progress is saved after the reload for the user the box held before it, once
    // the gate let him in. Refused, the add goes on, the box reading "All".
    if (m_mode == Mode::Adding) {
        // When the user is refused, only the files and the user list are refreshed; load is
        // skipped, so stopViewing never runs and the add stays open.
        if (!m_users->admitCurrentUser()) {
            closeAllFiles();
            openFilesAndListUsers();
            return;
        }
        m_rememberedOwner = m_users->text();
    }
    // load calls stopViewing, which tries to finish the add, so an add in progress is saved here
    // against the freshly opened files.
    closeAllFiles();
    load();
    // An add whose save failed goes on, still for the user it was begun for.
    if (m_mode == Mode::Adding && m_rememberedOwner)
        m_users->setText(*m_rememberedOwner);
    // The remembered owner is cleared every time, so it never carries over into a later
    // activation.
    m_rememberedOwner.reset();
}

void AddressWindow::closeEvent(QCloseEvent* event)
{
    // An add still in progress is left before the window closes, so closing never saves it.
    if (m_mode == Mode::Adding)
        leaveAdd();
    ProgramWindow::closeEvent(event);
}

void AddressWindow::openFiles()
{
    m_userCount = openAndCount(m_book, prompter(), UsersNotRead);

    // The count is zeroed first, so a failed open or count leaves the window treating the file as
    // empty.
    m_phoneCount = 0;
    if (auto opened = m_phone.open(); !opened) {
        reportFailure(QCoreApplication::translate("Vesmarin", "The address records could not be opened."),
                      opened.error());
    } else if (auto counted = m_phone.count(); !counted) {
        reportFailure(QCoreApplication::translate("Vesmarin", "The address records could not be counted."),
                      counted.error());
    } else {
        m_phoneCount = counted.value();
        tellIfOverLimit(m_phone, prompter());
    }
}

// Reads one field of every record and trims the result to the counted records. For example, with 3
// counted records and width 20, at most 60 bytes are returned.
std::optional<QByteArray> AddressWindow::readPhoneField(int offset, int width)
{
    const QString failed = QCoreApplication::translate("Vesmarin", "The address records could not be read.");
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        // A file replaced elsewhere is not a failure here: readPhoneAgain recounts and relists,
        // and the field is then read from the new file.
        if (ready.error().kind != StoreError::Kind::ChangedElsewhere) {
            reportFailure(failed, ready.error());
            return std::nullopt;
        }
        // The field is read fresh, but the list was made from the file another program replaced.
        readPhoneAgain();
    }
    auto field = m_phone.readField(offset, width);
    if (!field) {
        reportFailure(failed, field.error());
        return std::nullopt;
    }
    QByteArray& all = field.value();
    all.truncate(std::min<qsizetype>(all.size(), qsizetype(m_phoneCount) * width));
    return std::move(all);
}

bool AddressWindow::readPhoneInPieces(const std::function<void(QByteArrayView records)>& visit)
{
    const QString failed = QCoreApplication::translate("Vesmarin", "The address records could not be read.");
    // A file another program replaced has been counted again: the records passed on are its own.
    if (auto ready = recountIfReopened(m_phone, m_phoneCount);
        !ready && ready.error().kind != StoreError::Kind::ChangedElsewhere) {
        reportFailure(failed, ready.error());
        return false;
    }
    // The visitor sees only counted records. With 2 counted records of length L, left starts at
    // 2L; each piece is cut to what is left, and returning false stops the read once left reaches
    // 0.
    qsizetype left = qsizetype(m_phoneCount) * RecordTraits<PhoneRecord>::Length;
    const StoreStatus read = m_phone.readInPieces([&](QByteArrayView piece) {
        const QByteArrayView counted = piece.first(std::min(piece.size(), left));
        visit(counted);
        left -= counted.size();
        return left > 0;
    });
    if (!read) {
        reportFailure(failed, read.error());
        return false;
    }
    return true;
}

// Unlike the two readers above, a file replaced elsewhere is reported as a failure here and
// nothing is returned.
std::optional<std::vector<PhoneRecord>> AddressWindow::readPhoneRecords()
{
    const QString failed = QCoreApplication::translate("Vesmarin", "The address records could not be read.");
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
    // Records past the count are dropped, so the vector never holds more than m_phoneCount
    // entries.
    if (all.size() > static_cast<std::size_t>(m_phoneCount))
        all.resize(m_phoneCount);
    return std::move(all);
}

void AddressWindow::readPhoneAgain()
{
    // Both the reopened and changed-elsewhere flags are taken whether or not the count succeeded,
    // so the same change is not handled twice.
    auto counted = m_phone.count();
    m_phone.takeReopened();
    m_phone.takeChangedElsewhere();
    if (!counted) {
        reportStoreFailure(prompter(),
                           QCoreApplication::translate("Vesmarin", "The address records could not be counted."),
                           counted.error());
        // Without a count the list cannot be trusted, so viewing ends.
        if (m_mode == Mode::Viewing)
            stopViewing();
        return;
    }
    m_phoneCount = counted.value();
    if (m_mode != Mode::Viewing)
        return;

    // shownNumber is the file record number now on screen, or 0 when no record is shown.
    const int shownNumber = m_listPos >= 1 ? m_recordList[m_listPos - 1] : 0;
    listRecords();
    if (!m_shownStored.isEmpty()) {
        // The bytes kept from the last display are searched for near their old number; if the
        // record is still in the new list, the position moves to it and the boxes keep what they
        // show.
        auto found = findStoredRecord(m_phone, m_shownStored, shownNumber);
        if (!found) {
            reportStoreFailure(prompter(),
                               QCoreApplication::translate("Vesmarin", "The address records could not be read."),
                               found.error());
            stopViewing();
            return;
        }
        const auto listed = std::find(m_recordList.begin(), m_recordList.end(), found.value());
        if (found.value() > 0 && listed != m_recordList.end()) {
            m_listPos = static_cast<int>(listed - m_recordList.begin()) + 1;
            showRecordPosition();
            return;
        }
    }
    // When the shown record is gone and an update was under way, the typed text is kept rather
    // than replaced.
    if (m_updating) {
        keepTypedAsNewRecord();
        return;
    }
    const int listCount = static_cast<int>(m_recordList.size());
    // The old position is kept within the new list: position 5 with 3 listed records becomes 3,
    // and an empty list gives 0.
    m_listPos = listCount == 0 ? 0 : std::clamp(m_listPos, 1, listCount);
    showCurrentRecord();
}

void AddressWindow::keepTypedAsNewRecord()
{
    // The record being changed was deleted by another program: what was typed stays, and
    // Finished/Save adds it as a new record.
    m_mode.set(Mode::Adding);
    // Clearing the stored bytes stops a later reread from looking for the deleted record.
    m_shownStored.clear();
    m_scrollBar->place(1, 1, 1);
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Adding New Record!"));
}

void AddressWindow::reportFailure(const QString& what, const StoreError& error)
{
    // The retry offered with the report rereads the phone file through readPhoneAgain.
    reportRefusedChange(prompter(), what, error, [this] { readPhoneAgain(); });
}

// ---------------------------------------------------------------------------------------------
// Modes and what the window shows

QString AddressWindow::userText() const
{
    return m_users->text();
}

void AddressWindow::startViewing()
{
    // An add that cannot be finished blocks the mode change, and the window stays as it was.
    if (!finishAdd())
        return;
    m_users->setText(UserSelector::AllUsers); // not viewing yet: no question, no list
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(QCoreApplication::translate("Vesmarin", "The address records could not be read."), ready.error());
        return;
    }
    // The mode is set before buildRecordList, which does nothing while the mode is still adding.
    m_mode.set(Mode::Viewing);
    buildRecordList();
}

void AddressWindow::stopViewing()
{
    if (!finishAdd())
        return;
    // Idle leaves no list and no position; the scroll bar is set to 0,0,0 and the boxes show the
    // idle caption.
    m_mode.set(Mode::Idle);
    m_users->setText(UserSelector::AllUsers);
    m_recordList.clear();
    m_listPos = 0;
    m_scrollBar->place(0, 0, 0);
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Add Address Mode"));
    m_boxes->clear(IdleCaption);
}

void AddressWindow::buildRecordList()
{
    if (m_mode == Mode::Adding)
        return;
    listRecords();
    // The position starts at the list's end, so the last visible record is shown. With 4 listed
    // records the position is 4 and file record m_recordList[3] is read; with none, it is 0 and
    // the boxes are cleared.
    m_listPos = static_cast<int>(m_recordList.size());
    showCurrentRecord();
}

void AddressWindow::listRecords()
{
    // The list is cleared first, so a failed read leaves it empty rather than stale.
    m_recordList.clear();
    // The owner decides: the file passes by in pieces, the owners compared as stored, and no
    // record is decoded or copied for the list.
    VisibleRecordList visible(userText(), RecordTraits<PhoneRecord>::Length);
    if (readPhoneInPieces([&visible](QByteArrayView records) { visible.take(records); }))
        m_recordList = std::move(visible).numbers();
}

// Returns false only when the record read fails, after viewing has been stopped; adding and an
// empty list count as success.
bool AddressWindow::showCurrentRecord()
{
    if (m_mode == Mode::Adding)
        return true;
    if (m_recordList.empty()) {
        m_shownStored.clear();
        m_boxes->clear(NoRecordsCaption);
    } else {
        // m_listPos is one-based here, so it must lie between 1 and the list size whenever the
        // list is not empty.
        auto stored = m_phone.read(m_recordList[m_listPos - 1]);
        if (!stored) {
            reportFailure(QCoreApplication::translate("Vesmarin", "The address record could not be read."),
                          stored.error());
            stopViewing();
            return false;
        }
        // The raw stored bytes are kept so readPhoneAgain can find this record again after the
        // file is replaced.
        m_shownStored = std::move(stored).value();
        m_currentRecord = decodeRecord<PhoneRecord>(m_shownStored);
        m_boxes->show(m_currentRecord);
        m_rate->show(m_currentRecord);
    }
    showRecordPosition();
    return true;
}

void AddressWindow::showRecordPosition()
{
    // While adding, the bar is pinned to a single position so it cannot move anywhere.
    if (m_mode == Mode::Adding) {
        m_scrollBar->place(1, 1, 1);
    } else if (m_recordList.empty()) {
        m_scrollBar->place(0, 0, 0);
        m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "No Records for ") + trimBlanks(userText())
                                   + QStringLiteral(" !"));
    } else {
        const int listCount = static_cast<int>(m_recordList.size());
        // The bar runs from 1 to the number of listed records, with the thumb at the current
        // one-based position.
        m_scrollBar->place(1, listCount, m_listPos);
        m_ui->statusLabel->setText(
            positionText(QCoreApplication::translate("Vesmarin", "Record No."), m_listPos, listCount)
            + QCoreApplication::translate("Vesmarin", " For ") + trimBlanks(m_currentRecord.Owner));
    }
}

void AddressWindow::scrollBarMoved(int value)
{
    // Outside viewing, any move is undone by pinning the bar back to a single position.
    if (m_mode != Mode::Viewing) {
        m_scrollBar->place(1, 1, 1);
        return;
    }
    if (value == m_listPos)
        return;
    // A value outside the list only redraws the bar and label at the current position.
    if (value < 1 || value > static_cast<int>(m_recordList.size())) {
        showRecordPosition();
        return;
    }
    m_listPos = value;
    showCurrentRecord();
}

void AddressWindow::viewOrStopView()
{
    if (m_mode == Mode::Viewing)
        stopViewing();
    else
        startViewing();
}

// ---------------------------------------------------------------------------------------------
// Help, exit

void AddressWindow::showBasicHelp()
{
    showHelpBox(prompter(), HelpTitle, HelpText);
}

void AddressWindow::exitWindow()
{
    // When an add cannot be finished, the window stays open with its files open.
    if (!finishAdd())
        return;
    closeAllFiles();
    close();
}

void AddressWindow::phoneFileRewritten()
{
    // A failed count keeps the old count; the list is rebuilt only while viewing.
    if (auto counted = m_phone.count())
        m_phoneCount = counted.value();
    if (m_mode == Mode::Viewing)
        buildRecordList();
}

void AddressWindow::synchronize()
{
    const std::optional<QString> user = userForContacts();
    // Nothing runs without a user for the contacts, and only a successful run recounts and
    // relists.
    if (user && SyncCommand(platform(), *this, sync::SyncTarget::Kind::AddressRecords).run(*user))
        phoneFileRewritten();
}

} // namespace ves
