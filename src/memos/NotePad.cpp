/*
 * Runs a memo window that adds, views, updates, deletes, finds, prints and raises alarms for
 * memos. The memos are stored as fixed-length records in the memo file, and their addressees come
 * from the user book. The window moves between three modes: Idle, Adding (a new memo is being
 * typed) and Viewing. While viewing, m_memoList holds the 1-based record numbers visible to the
 * chosen user and m_listPos the 1-based place on show. Commands call memosReady, or filesReady
 * (which also covers the book), before touching the memo file; these refresh m_memoCount and the
 * alarm table after the file was reopened. A timer drives alarmTick. Ticks that arrive while a
 * prompt is open are held and rerun once all prompts close. Commands that leave Adding, other than
 * closing the window, first call finishNewMemo.
 */
#include "memos/NotePad.h"

#include "ui_NotePad.h"

#include "memos/AlarmDialog.h"
#include "memos/MemoClipboard.h"
#include "memos/MemoFind.h"
#include "memos/MemoPicturePrint.h"
#include "memos/MemoTextBox.h"
#include "platform/DateText.h"
#include "platform/Numbers.h"
#include "shell/FailureReports.h"
#include "shell/FieldSpan.h"
#include "shell/FileCounts.h"
#include "shell/HelpBoxes.h"
#include "shell/PictureButtons.h"
#include "shell/PositionText.h"
#include "shell/RecordScrollBar.h"
#include "shell/UserSelector.h"
#include "shell/Visibility.h"
#include "store/Blanks.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace ves {

namespace {

// Names of the memo file, of the temporary file used while deleting, and of the user book file.
const QString MemoFile = QString::fromLatin1(RecordTraits<MemoRecord>::DataFile);
const QString MemoTempFile = QString::fromLatin1(RecordTraits<MemoRecord>::TempFile);
const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);

// Joins an alarm failure message to the store error's own text.
const QString LineBreak = QStringLiteral("\r\n");
// Reported by the memo read helpers when the file cannot be read.
const QString MemosNotRead = QStringLiteral("The memos could not be read.");

constexpr FieldSpan MemoToField = fieldSpan(&MemoRecord::MemoTo);

// The two mode buttons swap between these captions in setMode.
const QString MakeNewMemoCaption = QStringLiteral("Make New Memo");
const QString FinishedSaveCaption = QStringLiteral("Finished/Save");
const QString ViewMemosCaption = QStringLiteral("View Memos");
const QString StopViewCaption = QStringLiteral("Stop View");

// Status line shown while Idle.
const QString AddMemoModeText = QStringLiteral("Add Memo Mode");
// Shown by stopViewing. NoStampCaption is shown when the list is empty or an empty new memo is
// refused.
const QString StampCaption = QStringLiteral("Memo Time And Date");
const QString NoStampCaption = QStringLiteral("Memo Time and Date");
const QString Instructions =
    QStringLiteral("Click 'Make New Memo' to leave a memo.\r\nClick 'View Memos' to view existing memos.");

// Refusal for an empty new memo. InsufficientRecord is the refusal for an empty update.
const QString InsufficientMemo =
    QStringLiteral("Insufficient information in the present Memo, it will not be saved");
const QString InsufficientRecord =
    QStringLiteral("Insufficient information in the present record, it will not be saved");
// Reported when saving a new memo fails. ChangeFailed is reported when writing back a shown memo
// fails or no place is on show.
const QString AddFailed = QStringLiteral("The most recent 'Add' record failed");
const QString ChangeFailed = QStringLiteral("The most recent change record failed");

const QString HelpTitle = QStringLiteral("Scribbet Help");
const QString HelpText = QStringLiteral(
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
    "From/About: Optional additional information for the memo."
    "The scroll bar at the bottom moves through the displayed user's memos while viewing.\r\n"
    "Menu Options:\r\n"
    "File: Text and full graphic {Print Memo(Graphic)} printing of memo.\r\n"
    "Edit: Standard edit commands.\r\n"
    "Memos: Menu versions of memo operations.\r\n"
    "More help available in main help or 'Scribbet.txt'.");

// A memo as the file gives it back: every field cut or padded to its width.
MemoRecord asStored(const MemoRecord& memo)
{
    // Encoding and then decoding gives each field cut to its width. An alarm appended after a save
    // therefore matches what buildAlarmTable would later read from the file.
    return decodeRecord<MemoRecord>(encodeRecord(memo));
}

} // namespace

// Builds the widgets and helpers but opens no file; load opens the files and starts the timer.
NotePad::NotePad(Platform& platform, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::NotePad>())
    , m_prompts(platform.prompter)
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
    , m_memos(MemoFile, RecordTraits<MemoRecord>::Length)
{
    m_ui->setupUi(this);
    // The predicate is true outside Viewing and while load runs. The callback rebuilds the memo
    // list for the chosen user and ignores the text it is passed.
    m_users = std::make_unique<UserSelector>(
        *m_ui->userBox, m_prompts,
        UserSelector::Config::memos([this] { return m_mode != Mode::Viewing || m_loading; }),
        [this](const QString&) { buildMemoList(); });
    m_textBox = std::make_unique<MemoTextBox>(*m_ui->memoTextEdit);
    m_clipboard = std::make_unique<MemoClipboard>(platform.clipboard, *m_textBox);
    // Scroll bar moves go to scrollBarMoved.
    m_scrollBar = new RecordScrollBar(*m_ui->recordScrollBar, [this](int value) { scrollBarMoved(value); });

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("alarmTimer"));
    // The timer gets its interval here but is started only by load.
    m_timer->setInterval(AlarmTickMs);
    connect(m_timer, &QTimer::timeout, this, &NotePad::alarmTick);

    // A tick held back while a box waited for the user runs once the window is free again.
    m_prompts.setAllClosed([this] {
        // Nothing is rerun while a scan is running, since that scan reads the clock again by
        // itself.
        if (m_tickHeld && !m_scanning)
            QTimer::singleShot(0, this, [this] {
                // Checked again because another tick may have run, and cleared the flag, in the
                // meantime.
                if (m_tickHeld)
                    alarmTick();
            });
    });

    setUpPictures();
    m_ui->helpMenu->insertSeparator(m_ui->helpAction)->setObjectName(QStringLiteral("helpSeparator"));
    connectCommands();
    // The instructions stay in the text box until load sets the window's state.
    showInstructions();
}

NotePad::~NotePad() = default;

// Sets up the seven picture buttons, each with its own name.
void NotePad::setUpPictures()
{
    setUpPictureButton(*m_ui->updateButton, QStringLiteral("Update"));
    setUpPictureButton(*m_ui->deleteButton, QStringLiteral("Delete"));
    setUpPictureButton(*m_ui->printButton, QStringLiteral("Print"));
    setUpPictureButton(*m_ui->findButton, QStringLiteral("Find"));
    setUpPictureButton(*m_ui->alarmButton, QStringLiteral("Alarm"));
    setUpPictureButton(*m_ui->helpButton, QStringLiteral("Help"));
    setUpPictureButton(*m_ui->exitButton, QStringLiteral("Exit"));
}

// A button and a menu entry that share a command are wired to the same slot, so both take the same
// path through the modes.
void NotePad::connectCommands()
{
    const auto onClick = [this](QAbstractButton* button, void (NotePad::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, void (NotePad::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };

    onClick(m_ui->makeOrSaveButton, &NotePad::makeOrFinishMemo);
    onClick(m_ui->viewOrStopButton, &NotePad::viewOrStopView);
    onClick(m_ui->updateButton, &NotePad::updateMemo);
    onClick(m_ui->deleteButton, &NotePad::deleteMemo);
    onClick(m_ui->printButton, &NotePad::printCopies);
    onClick(m_ui->findButton, &NotePad::findMemos);
    onClick(m_ui->alarmButton, &NotePad::attachAlarm);
    onClick(m_ui->helpButton, &NotePad::showBasicHelp);
    onClick(m_ui->exitButton, &NotePad::exitWindow);

    onMenu(m_ui->printTextAction, &NotePad::printOnce);
    onMenu(m_ui->printPictureAction, &NotePad::printPicture);
    onMenu(m_ui->exitAction, &NotePad::exitWindow);
    onMenu(m_ui->cutAction, &NotePad::cutText);
    onMenu(m_ui->copyAction, &NotePad::copyMemo);
    onMenu(m_ui->pasteAction, &NotePad::pasteText);
    onMenu(m_ui->makeOrSaveAction, &NotePad::makeOrFinishMemo);
    onMenu(m_ui->deleteAction, &NotePad::deleteMemo);
    onMenu(m_ui->findAction, &NotePad::findMemos);
    onMenu(m_ui->viewAction, &NotePad::viewOrStopView);
    onMenu(m_ui->basicHelpAction, &NotePad::showBasicHelp);
    // About and contents help need no slot of their own.
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(m_prompts); });
    connect(m_ui->helpAction, &QAction::triggered, this, [this] { platform().helpViewer.showContents(); });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, close

void NotePad::load()
{
    // Resets the list and the new-memo count. It then opens both files and fills the user box
    // inside a scope where m_loading is true, so the selector's predicate holds even if the window
    // was viewing. stopViewing then puts the window in Idle, first saving a memo being entered.
    m_listPos = 0;
    m_memoList.clear();
    m_newMemos = 0;
    {
        const QScopedValueRollback loading(m_loading, true);
        openBook();
        m_users->fill(m_book, m_userCount);
        openMemos();
        buildAlarmTable();
        m_users->setText(UserSelector::AllUsers);
    }
    stopViewing();
    // Later loads leave a timer that is already running as it is.
    if (!m_timer->isActive())
        m_timer->start();
}

// Closes and reloads every file. A memo being entered keeps its addressee: load sets the user box
// to all users, so the addressee is remembered first. addressee() returns that remembered value
// while stopViewing, inside load, saves the memo. If the save fails, the window stays in Adding
// and the box is set back to the remembered addressee.
void NotePad::activationStep()
{
    if (m_mode == Mode::Adding)
        m_rememberedAddressee = userText();
    CloseAllFiles();
    load();
    // A memo that could not be saved stays in the window, still for its addressee.
    if (m_mode == Mode::Adding && m_rememberedAddressee)
        m_users->setText(*m_rememberedAddressee);
    // Cleared in every case, so later saves take the addressee from the user box again.
    m_rememberedAddressee.reset();
}

void NotePad::closeEvent(QCloseEvent* event)
{
    // No tick may run after the close, and a held tick is dropped.
    m_timer->stop();
    m_tickHeld = false;
    if (m_mode == Mode::Adding)
        setMode(Mode::Idle);   // the memo being entered is dropped
    ProgramWindow::closeEvent(event);
}

void NotePad::openBook()
{
    // The user count is what the user box is filled from.
    m_userCount = openAndCount(m_book, m_prompts, UsersNotRead);
}

void NotePad::openMemos()
{
    m_memoCount = openAndCount(m_memos, m_prompts, QStringLiteral("The memos could not be opened."));
    m_memos.takeReopened();
}

void NotePad::buildAlarmTable()
{
    // The table is emptied first, so a failure below leaves no alarms.
    m_alarms.clear();
    if (m_memoCount == 0)
        return;
    // Only the alarm fields are read: a full memo file is mostly memo text.
    auto fields = m_memos.readField(AlarmTable::AlarmFieldsOffset, AlarmTable::AlarmFieldsWidth);
    if (!fields) {
        reportFailure(QStringLiteral("The memos' alarms could not be read."), fields.error());
        return;
    }
    QByteArray& all = fields.value();
    // Bytes past m_memoCount records are cut off. With 3 memos, only 3 × AlarmFieldsWidth bytes
    // reach the table.
    all.truncate(std::min<qsizetype>(all.size(), qsizetype(m_memoCount) * AlarmTable::AlarmFieldsWidth));
    m_alarms.rebuildFromStored(all);
}

// Works like buildAlarmTable, but returns a failure instead of reporting it and does not cut the
// bytes to m_memoCount.
StoreStatus NotePad::rebuildAlarmTable()
{
    auto fields = m_memos.readField(AlarmTable::AlarmFieldsOffset, AlarmTable::AlarmFieldsWidth);
    if (!fields)
        return fields.error();
    m_alarms.rebuildFromStored(fields.value());
    return {};
}

// Returns success at once when the memo file stayed open. recountIfReopened is handed m_memoCount,
// and in any other open state the alarm table is rebuilt from the file as it now is.
StoreStatus NotePad::memosReady()
{
    auto state = recountIfReopened(m_memos, m_memoCount);
    if (!state)
        return state.error();
    if (state.value() == RecordFile::OpenState::WasOpen)
        return {};
    return rebuildAlarmTable();
}

// Makes sure both files are open. After the book is reopened, the user count and user box are
// refreshed; the memo file is then readied as in memosReady.
StoreStatus NotePad::filesReady()
{
    auto book = m_book.ensureOpen();
    if (!book)
        return book.error();
    if (book.value() == RecordFile::OpenState::Reopened) {
        if (auto counted = m_book.count())
            m_userCount = counted.value();
        // While viewing, the fresh box reads "All" and lists the memos to all; otherwise the
        // box keeps the addressee of the next memo.
        const QString kept = userText();
        m_users->fill(m_book, m_userCount);
        if (m_mode != Mode::Viewing)
            m_users->setText(kept);
    }
    return memosReady();
}

// Reads one memo by its 1-based record number after readying the file. Failures go back to the
// caller unreported.
StoreResult<MemoRecord> NotePad::readMemo(int recordNumber)
{
    if (auto ready = memosReady(); !ready)
        return ready.error();
    return m_memos.readRecord<MemoRecord>(recordNumber);
}

// Reads one field from every memo as a single run of bytes, reporting failures here. The result
// holds at most m_memoCount fields, so 4 memos with a 30-byte field give at most 120 bytes.
std::optional<QByteArray> NotePad::readMemoField(int offset, int width)
{
    if (auto ready = memosReady(); !ready) {
        reportFailure(MemosNotRead, ready.error());
        return std::nullopt;
    }
    auto field = m_memos.readField(offset, width);
    if (!field) {
        reportFailure(MemosNotRead, field.error());
        return std::nullopt;
    }
    QByteArray& all = field.value();
    all.truncate(std::min<qsizetype>(all.size(), qsizetype(m_memoCount) * width));
    return std::move(all);
}

// Returns the memos of m_memoList in list order, read in one forward pass over the file.
std::optional<std::vector<MemoRecord>> NotePad::readListedMemos()
{
    constexpr int Length = RecordTraits<MemoRecord>::Length;
    if (auto ready = memosReady(); !ready) {
        reportFailure(MemosNotRead, ready.error());
        return std::nullopt;
    }
    // The file passes by in pieces and only the memos in the list are decoded; any the file
    // lost since the list was made read as blank memos.
    std::vector<std::pair<int, size_t>> wanted;   // record number, place in the list
    wanted.reserve(m_memoList.size());
    for (size_t place = 0; place < m_memoList.size(); ++place)
        wanted.emplace_back(m_memoList[place], place);
    // Sorted by record number so that one forward pass is enough. With the list 9, 2, 5 the wanted
    // pairs become (2,1), (5,2) and (9,0).
    std::sort(wanted.begin(), wanted.end());
    // Blank memos by default, which is what lost records stay as.
    std::vector<MemoRecord> listed(m_memoList.size());
    auto next = wanted.begin();
    // firstOfPiece is the record number of the first whole record in the current piece.
    int firstOfPiece = 1;
    const StoreStatus read = m_memos.readInPieces([&](QByteArrayView piece) {
        // Counts the whole records in the piece. A piece of 4 records starting at record 5 covers
        // records 5 to 8.
        const int inPiece = int(piece.size() / Length);
        for (; next != wanted.end() && next->first < firstOfPiece + inPiece; ++next) {
            // Records past m_memoCount are left blank.
            if (next->first >= firstOfPiece && next->first <= m_memoCount)
                listed[next->second] = decodeRecord<MemoRecord>(piece.sliced(qsizetype(next->first - firstOfPiece) * Length, Length));
        }
        firstOfPiece += inPiece;
        // False once every wanted record has been decoded.
        return next != wanted.end();
    });
    if (!read) {
        reportFailure(MemosNotRead, read.error());
        return std::nullopt;
    }
    return listed;
}

void NotePad::reportFailure(const QString& what, const StoreError& error)
{
    reportStoreFailure(m_prompts, what, error);
}

// ---------------------------------------------------------------------------------------------
// States and what the window shows

void NotePad::setMode(Mode mode)
{
    // The first button offers Finished/Save only while Adding. The second offers Stop View only
    // while Viewing.
    m_mode = mode;
    m_ui->makeOrSaveButton->setText(mode == Mode::Adding ? FinishedSaveCaption : MakeNewMemoCaption);
    m_ui->viewOrStopButton->setText(mode == Mode::Viewing ? StopViewCaption : ViewMemosCaption);
}

QString NotePad::userText() const
{
    return m_users->text();
}

QString NotePad::addressee() const
{
    // An addressee remembered across activationStep takes precedence over the user box.
    return m_rememberedAddressee.value_or(userText());
}

void NotePad::showInstructions()
{
    m_textBox->setText(Instructions);
}

void NotePad::viewOrStopView()
{
    if (m_mode == Mode::Viewing)
        stopViewing();
    else
        startViewing();
}

// Starts Viewing for all users, unless a memo being entered fails to save. The box is set to all
// users before the mode changes, so the selector's predicate still holds. buildMemoList then lists
// the memos and shows the last one.
void NotePad::startViewing()
{
    if (!finishNewMemo())
        return;
    m_altime.clear();
    m_aldate.clear();
    // Numbering of new memos starts again at each view.
    m_newMemos = 0;
    m_users->setText(UserSelector::AllUsers);   // not viewing yet: no question, no list
    setMode(Mode::Viewing);
    buildMemoList();
}

// Returns to Idle with an empty list and the instructions, unless a memo being entered fails to
// save. The mode changes before the box is reset, so the predicate holds for that setText.
void NotePad::stopViewing()
{
    if (!finishNewMemo())
        return;
    setMode(Mode::Idle);
    m_users->setText(UserSelector::AllUsers);
    m_memoList.clear();
    m_listPos = 0;
    m_scrollBar->place(0, 0, 0);
    m_ui->statusLabel->setText(AddMemoModeText);
    m_ui->timeAndDateLabel->setText(StampCaption);
    m_ui->alarmLabel->setText(alarmtexts::NotSet);
    m_ui->fromAboutEdit->clear();
    showInstructions();
}

// Lists the records whose stored MemoTo passes the visibility test, in rising order, then shows
// the last one. A list of 2, 5 and 9 shows record 9 at place 3. A failed field read has already
// been reported and leaves the list empty.
void NotePad::buildMemoList()
{
    if (m_mode == Mode::Adding)
        return;
    m_memoList.clear();
    m_listPos = 0;
    // The addressee decides: only MemoTo is read, and no memo is decoded for the list.
    if (const auto addressees = readMemoField(MemoToField.offset, MemoToField.width)) {
        const StoredVisibility visible(userText());
        const int width = MemoToField.width;
        for (qsizetype at = 0, n = 1; at + width <= addressees->size(); at += width, ++n) {
            const QByteArrayView memoTo = QByteArrayView(*addressees).sliced(at, width);
            if (visible(memoTo))
                m_memoList.push_back(static_cast<int>(n));
        }
    }
    m_listPos = static_cast<int>(m_memoList.size());
    showCurrentMemo();
}

// Shows the memo at m_listPos, which must be 1 to the list size when the list is not empty. A read
// failure is reported and ends viewing. The false result tells the update, find and alarm callers
// to stop.
bool NotePad::showCurrentMemo()
{
    if (m_mode == Mode::Adding)
        return true;
    if (m_memoList.empty()) {
        m_textBox->setText({});
        m_ui->fromAboutEdit->clear();
        m_ui->timeAndDateLabel->setText(NoStampCaption);
        m_ui->alarmLabel->setText(alarmtexts::NotSet);
    } else {
        auto memo = readMemo(m_memoList[m_listPos - 1]);
        if (!memo) {
            reportFailure(QStringLiteral("The memo could not be read."), memo.error());
            stopViewing();
            return false;
        }
        m_currentMemo = std::move(memo).value();
        m_textBox->setText(trimBlanks(m_currentMemo.MemoText));
        m_ui->fromAboutEdit->setText(trimBlanks(m_currentMemo.FromAbout));
        m_altime = trimBlanks(m_currentMemo.AlarmTime);
        m_aldate = trimBlanks(m_currentMemo.AlarmDate);
        // The stamp is shown as stored, untrimmed.
        m_ui->timeAndDateLabel->setText(m_currentMemo.MemoDate);
        m_ui->alarmLabel->setText(alarmtexts::alarmLine(m_aldate, m_altime));
    }
    showMemoPosition();
    return true;
}

// Sets the scroll bar and status line for the place on show, only while viewing. The status adds "
// (To All)" when the memo's trimmed addressee differs from the chosen user.
void NotePad::showMemoPosition()
{
    if (m_mode != Mode::Viewing)
        return;
    if (m_memoList.empty()) {
        m_scrollBar->place(0, 0, 0);
        m_textBox->setText(QStringLiteral("No Memos to this user!"));
        m_ui->fromAboutEdit->clear();
        m_ui->timeAndDateLabel->setText(QStringLiteral("Message Time And Date"));
        m_ui->statusLabel->setText(QStringLiteral("No Memos Yet"));
        return;
    }
    const int listCount = static_cast<int>(m_memoList.size());
    m_scrollBar->place(1, listCount, m_listPos);
    QString status = positionText(QStringLiteral("Memo No."), m_listPos, listCount) + QStringLiteral(" For ") + userText();
    if (trimBlanks(m_currentMemo.MemoTo) != trimBlanks(userText()))
        status += QStringLiteral(" (To All)");
    m_ui->statusLabel->setText(status);
}

void NotePad::scrollBarMoved(int value)
{
    if (m_mode != Mode::Viewing || value == m_listPos)
        return;
    // An out-of-range value only redraws the bar at m_listPos.
    if (value < 1 || value > static_cast<int>(m_memoList.size())) {
        showMemoPosition();
        return;
    }
    m_listPos = value;
    showCurrentMemo();
}

// ---------------------------------------------------------------------------------------------
// New memos and updates

void NotePad::makeOrFinishMemo()
{
    // One button both begins a memo and saves it.
    if (m_mode == Mode::Adding)
        finishNewMemo();
    else
        startNewMemo();
}

// Begins a new memo, leaving Viewing first. m_newMemos is counted before any other step and
// numbers the memo in the status line. For example, the third memo begun since load or
// startViewing reset the count reads "Adding New Memo Number 3!".
void NotePad::startNewMemo()
{
    ++m_newMemos;
    if (m_mode == Mode::Viewing)
        stopViewing();
    setMode(Mode::Adding);
    m_altime.clear();
    m_aldate.clear();
    m_textBox->setText({});
    m_ui->fromAboutEdit->clear();
    // A memo is stamped when it is begun, not when it is saved.
    m_ui->timeAndDateLabel->setText(datetext::general(platform().clock.now()));
    m_ui->statusLabel->setText(QStringLiteral("Adding New Memo Number ") + QString::number(m_newMemos) + u'!');
    m_ui->alarmLabel->setText(QStringLiteral("Click 'Alarm' to set an alarm for this Memo"));
}

// Returns true when not Adding, or when the memo was written or refused as empty; both of those
// end Adding and show the count. Only a failed write returns false and keeps the typed memo in
// Adding.
bool NotePad::finishNewMemo()
{
    if (m_mode != Mode::Adding)
        return true;
    if (saveNewMemo() == Saved::Failed)
        return false;
    setMode(Mode::Idle);
    showInstructions();
    m_ui->fromAboutEdit->clear();
    m_ui->statusLabel->setText(QString::number(m_newMemos) + QStringLiteral(" New Memos!"));
    m_ui->alarmLabel->setText(alarmtexts::NotSet);
    return true;
}

NotePad::Saved NotePad::saveNewMemo()
{
    const QString text = m_textBox->text();
    const QString fromAbout = m_ui->fromAboutEdit->text();
    // A memo with no text and no From/About is refused and dropped; finishNewMemo still leaves
    // Adding.
    if (text.isEmpty() && fromAbout.isEmpty()) {
        m_prompts.message(InsufficientMemo);
        m_ui->timeAndDateLabel->setText(NoStampCaption);
        m_ui->alarmLabel->setText(alarmtexts::NotSet);
        return Saved::Refused;
    }
    MemoRecord memo;
    // addressee() gives the remembered addressee during activationStep, and the user box
    // otherwise.
    memo.MemoTo = trimBlanks(addressee());
    memo.FromAbout = trimBlanks(fromAbout);
    memo.MemoDate = trimBlanks(m_ui->timeAndDateLabel->text());
    memo.MemoText = trimBlanks(text);
    // The alarm values are stored as the dialog gave them, untrimmed.
    memo.AlarmDate = m_aldate;
    memo.AlarmTime = m_altime;

    if (auto ready = memosReady(); !ready) {
        reportFailure(AddFailed, ready.error());
        return Saved::Failed;
    }
    auto added = m_memos.appendRecord(memo);
    if (!added) {
        reportFailure(AddFailed, added.error());
        return Saved::Failed;
    }
    m_memoCount = added.value();
    // The alarm table gets the memo as the file holds it, so it matches a later rebuild.
    m_alarms.append(asStored(memo));
    return Saved::Written;
}

void NotePad::updateMemo()
{
    if (m_mode != Mode::Viewing) {
        m_prompts.message(QStringLiteral("Update cancelled, only possible while Viewing Memos"));
        return;
    }
    updateCurrentMemo();
}

// Writes the boxes and the alarm back to the record of the memo on show, then shows it again from
// the file. Returns false, with the record unchanged, when the file is not ready, holds no memos,
// both boxes are empty, or no place is on show.
bool NotePad::updateCurrentMemo()
{
    if (auto ready = memosReady(); !ready) {
        reportFailure(ChangeFailed, ready.error());
        return false;
    }
    // An empty file leaves nothing to update, and no message is shown.
    if (m_memoCount == 0)
        return false;
    const QString text = m_textBox->text();
    const QString fromAbout = m_ui->fromAboutEdit->text();
    if (text.isEmpty() && fromAbout.isEmpty()) {
        m_prompts.message(InsufficientRecord);
        return false;
    }
    if (m_listPos < 1 || m_listPos > static_cast<int>(m_memoList.size())) {
        // An empty list has no memo to write back.
        m_prompts.message(ChangeFailed);
        return false;
    }
    MemoRecord memo = m_currentMemo;   // keeps its addressee
    memo.FromAbout = trimBlanks(fromAbout);
    // The label holds the stored stamp of the memo on show, so the stamp is written back unchanged
    // unless the label was changed.
    memo.MemoDate = trimBlanks(m_ui->timeAndDateLabel->text());
    memo.MemoText = trimBlanks(text);
    memo.AlarmDate = m_aldate;
    memo.AlarmTime = m_altime;
    const int recordNumber = m_memoList[m_listPos - 1];
    if (auto written = m_memos.writeRecord(recordNumber, memo); !written) {
        reportFailure(ChangeFailed, written.error());
        return false;
    }
    // The alarm table entry is replaced with the memo as stored.
    m_alarms.replace(recordNumber, asStored(memo));
    m_prompts.message(QStringLiteral("Memo updated!"), QStringLiteral("Update Successful"));
    // Reread from the file, so the window shows what was written, cut to the field widths.
    return showCurrentMemo();
}

// ---------------------------------------------------------------------------------------------
// Delete and find

void NotePad::deleteMemo()
{
    if (m_mode == Mode::Adding) {
        // The memo being entered is dropped (with the refusal of an empty memo).
        m_textBox->setText({});
        m_ui->fromAboutEdit->clear();
        // With both boxes empty, saveNewMemo refuses the memo and finishNewMemo returns to Idle,
        // so nothing is written.
        finishNewMemo();
        return;
    }
    if (m_mode == Mode::Idle) {
        m_prompts.message(QStringLiteral("Can't delete unless Viewing Memos"));
        return;
    }
    // Deletes only after Yes, and also after Ok when the memo is not addressed to the chosen user.
    if (m_prompts.message(QStringLiteral("Are you sure you wish to delete this memo?"), QStringLiteral("Delete?"),
                          Buttons::YesNo)
        != Answer::Yes)
        return;
    const QString notDeleted =
        QStringLiteral("The memo was not deleted; ") + MemoFile + QStringLiteral(" keeps all its memos.");
    // Readies the file first, so m_memoCount below reflects a reopened file.
    if (auto ready = memosReady(); !ready) {
        reportFailure(notDeleted, ready.error());
        return;
    }
    if (m_memoCount == 0 || m_memoList.empty()) {
        m_prompts.message(QStringLiteral("No Memos yet, so no Delete!"), QStringLiteral("No Memos"));
        return;
    }
    const QString user = trimBlanks(userText());
    if (trimBlanks(m_currentMemo.MemoTo) != user
        && m_prompts.message(QStringLiteral("This memo was left to 'All' users, not '") + user
                                 + QStringLiteral("', delete it anyway?"),
                             QStringLiteral("Not Your Memo, Delete Anyway?"), Buttons::OkCancel)
            != Answer::Ok)
        return;

    const int deleted = m_memoList[m_listPos - 1];
    const int place = m_listPos;
    // The file is rewritten keeping every record whose number differs from the deleted one; the
    // result is the number of records left.
    auto remaining = ReplaceByRewrite(
        m_memos, MemoTempFile, [deleted](int n, QByteArrayView) { return n != deleted; }, CloseScope::OwnFiles);
    // Taken whether or not the rewrite worked.
    m_memos.takeReopened();
    if (!remaining) {
        reportFailure(notDeleted, remaining.error());
        // After a failure the count comes from the file again, or stays as it was if that read
        // fails too.
        if (auto counted = m_memos.count())
            m_memoCount = counted.value();
        return;
    }
    m_memoCount = remaining.value();
    m_alarms.remove(deleted);

    buildMemoList();
    if (m_mode != Mode::Viewing || m_memoList.empty())
        return;
    // Shows the memo that stood before the deleted one. Deleting place 3 of 5 shows place 2 of 4,
    // and deleting place 1 shows the new first memo.
    m_listPos = place >= 2 ? place - 1 : 1;
    showCurrentMemo();
}

void NotePad::findMemos()
{
    // A memo being entered is saved first. A failed save keeps the memo and cancels the find.
    if (!finishNewMemo())
        return;
    if (m_mode != Mode::Viewing) {
        m_prompts.message(QStringLiteral("Can only 'Find' while Viewing Memos"));
        return;
    }
    const auto listed = readListedMemos();
    if (!listed)
        return;
    // Checked after readListedMemos, whose memosReady call may have changed the count.
    if (m_memoCount == 0) {
        m_prompts.message(QStringLiteral("No Memos"));
        return;
    }
    // place is a 1-based place in listed, which follows m_memoList's order, so it is used as
    // m_listPos directly. The false result tells MemoFind that the memo could not be shown or that
    // viewing has ended.
    MemoFind(m_prompts).run(*listed, [this](int place) {
        m_listPos = place;
        return showCurrentMemo() && m_mode == Mode::Viewing;
    });
}

// ---------------------------------------------------------------------------------------------
// Alarms

void NotePad::attachAlarm()
{
    // Alarms attach to a memo on show or a memo being entered; Idle has neither.
    if (m_mode == Mode::Idle) {
        m_prompts.message(alarmtexts::NothingToAttachTo, alarmtexts::NothingToAttachToTitle);
        return;
    }
    {
        const MemoPrompts::Wait dialogOpen(m_prompts);
        // The dialog opens on the current alarm values, and they are read back however it was
        // closed.
        AlarmDialog dialog(platform(), m_altime, m_aldate, this);
        dialog.exec();
        m_altime = dialog.altime();
        m_aldate = dialog.aldate();
    }
    // While viewing, the change is written to the shown memo at once. While adding, it is only
    // shown and is saved with the memo.
    if (m_mode == Mode::Viewing)
        updateCurrentMemo();   // whichever way the dialog was closed
    else if (m_mode == Mode::Adding)
        m_ui->alarmLabel->setText(alarmtexts::alarmLine(m_aldate, m_altime));
}

// Runs every AlarmTickMs. A tick that comes while a prompt is open is held and rerun when prompts
// close. Otherwise it scans for due alarms and shows each one in turn, stopping at the first that
// fails or cannot be shown.
void NotePad::alarmTick()
{
    if (m_scanning)
        return;   // the running scan reads the clock again after every alarm it shows
    if (m_prompts.waitingForUser()) {
        m_tickHeld = true;
        return;
    }
    m_tickHeld = false;
    // m_scanning stays true for the whole scan, so ticks arriving while its boxes wait are ignored
    // rather than held.
    const QScopedValueRollback scanning(m_scanning, true);
    AlarmScan scan(m_alarms, platform().clock);
    while (const std::optional<int> due = scan.nextDue()) {
        std::optional<StoreError> failure;
        switch (showAlarm(*due, failure)) {
        case AlarmShown::Done:
            continue;
        // Either a memo being entered could not be saved, or showing the memo ended viewing.
        case AlarmShown::Stopped:
            return;
        // The message names the record the scan was at, followed by the store error when there is
        // one.
        case AlarmShown::Failed: {
            QString message = alarmtexts::invalidAlarm(scan.recordInHand());
            if (failure)
                message += LineBreak + failure->message();
            m_prompts.message(message, alarmtexts::InvalidAlarmTitle);
            return;
        }
        }
    }
}

// Shows one due memo. It readies the files, saves a memo being entered, switches to Viewing,
// announces the memo, selects its addressee and shows it at its place in the list. Failed means a
// file or record could not be read, Stopped means the window could not show the memo, and Done
// lets the scan go on.
NotePad::AlarmShown NotePad::showAlarm(int recordNumber, std::optional<StoreError>& failure)
{
    if (auto ready = filesReady(); !ready) {
        failure = ready.error();
        return AlarmShown::Failed;
    }
    if (!finishNewMemo())
        return AlarmShown::Stopped;   // the memo being entered could not be saved and stays
    // No memo is being entered any more, so startViewing's own save check passes.
    if (m_mode != Mode::Viewing)
        startViewing();

    auto memo = readMemo(recordNumber);
    if (!memo) {
        failure = memo.error();
        return AlarmShown::Failed;
    }
    m_prompts.beep();
    const QString addressee = trimBlanks(memo.value().MemoTo);
    m_prompts.message(alarmtexts::announcement(addressee), alarmtexts::AnnouncementTitle);

    // setTextForAlarm gets a second try after the wrong-password message. Failing twice leaves
    // viewing but still lets the scan continue.
    if (!m_users->setTextForAlarm(addressee)) {
        m_prompts.message(alarmtexts::WrongPassword, alarmtexts::WrongPasswordTitle);
        if (!m_users->setTextForAlarm(addressee)) {
            m_prompts.message(alarmtexts::notShown(addressee), alarmtexts::NotShownTitle);
            stopViewing();
            return AlarmShown::Done;
        }
    }

    const auto place = std::find(m_memoList.begin(), m_memoList.end(), recordNumber);
    if (place == m_memoList.end())
        return AlarmShown::Done;   // a memo to nobody in the list is announced, not shown
    // Turns the index into the 1-based place.
    m_listPos = static_cast<int>(place - m_memoList.begin()) + 1;
    if (!showCurrentMemo())
        return AlarmShown::Stopped;
    m_prompts.message(alarmtexts::Displayed, alarmtexts::DisplayedTitle);
    return AlarmShown::Done;
}

// ---------------------------------------------------------------------------------------------
// Printing

MemoPage NotePad::pageOnShow() const
{
    // Built from the widgets, so unsaved typing is printed.
    return {userText(), m_ui->timeAndDateLabel->text(), m_ui->fromAboutEdit->text(), m_textBox->text(), m_ui->statusLabel->text()};
}

void NotePad::printCopies()
{
    const QString answer =
        m_prompts.input(QStringLiteral("How many copies do you want to print?"), QStringLiteral("Print"),
                        QStringLiteral("1"));
    if (answer.isEmpty())
        return;
    // An answer that is not a number gives 0 copies.
    const int copies = numbers::readWhole16(answer).value_or(0);
    printMemoCopies(platform().printer, pageOnShow(), copies);
}

void NotePad::printOnce()
{
    if (!printMemoPage(platform().printer, pageOnShow()))
        reportNotPrinted();
}

void NotePad::printPicture()
{
    // The memo's part of the window, moved up and with a larger text box; places in 1/1440 inch.
    const std::vector<QWidget*> hidden{m_ui->deleteButton, m_ui->updateButton, m_ui->exitButton, m_ui->helpButton, m_ui->printButton,
                                       m_ui->findButton, m_ui->alarmButton, m_ui->statusLabel, m_ui->pictureRowCaption, m_ui->alarmLabel,
                                       m_ui->makeOrSaveButton, m_ui->viewOrStopButton, m_ui->recordScrollBar};
    // Places are in 1/1440 inch. The text box at (360, 1440) begins a quarter inch from the left
    // and one inch down.
    const std::vector<PicturePlace> moved{
        {m_ui->memoToCaption, QRect(360, 480, 1335, 375)},
        {m_ui->userBox, QRect(1680, 480, 2535, 0)},
        {m_ui->fromAboutCaption, QRect(360, 840, 1335, 375)},
        {m_ui->fromAboutEdit, QRect(1680, 840, 2535, 375)},
        {m_ui->timeAndDateLabel, QRect(360, 1200, 3855, 255)},
        {m_ui->memoTextEdit, QRect(360, 1440, 4095, 3870)},
    };
    if (!printWindowPicture(platform().printer, *this, *m_ui->centralwidget->layout(), hidden, moved))
        reportNotPrinted();
}

void NotePad::reportNotPrinted()
{
    reportPrinterFailure(m_prompts, QStringLiteral("The memo was not printed."), platform().printer);
}

// ---------------------------------------------------------------------------------------------
// Clipboard, help, exit

void NotePad::cutText()
{
    m_clipboard->cut();
}

void NotePad::copyMemo()
{
    // Copies the memo together with the chosen user and the From/About text.
    m_clipboard->copy(userText(), m_ui->fromAboutEdit->text());
}

void NotePad::pasteText()
{
    m_clipboard->paste();
}

void NotePad::showBasicHelp()
{
    showHelpBox(m_prompts, HelpTitle, HelpText);
}

void NotePad::exitWindow()
{
    // Quits only after Ok. A memo being entered can then be saved (Yes), dropped (No, since
    // closeEvent sets Idle) or kept by Cancel. A failed save also keeps the window open.
    if (m_prompts.message(QStringLiteral("Do you wish to quit Scribbet"), QStringLiteral("Quitting Scribbet"),
                          Buttons::OkCancel)
        != Answer::Ok)
        return;
    if (m_mode == Mode::Adding) {
        const Answer save = m_prompts.message(QStringLiteral("New Memo is being added, do you wish to save it?"),
                                              QStringLiteral("Adding Memo?"), Buttons::YesNoCancel);
        if (save == Answer::Cancel)
            return;
        if (save == Answer::Yes && !finishNewMemo())
            return;
    }
    // Both files are closed before the window closes; closeEvent then stops the timer.
    m_memos.close();
    m_book.close();
    close();
}

} // namespace ves
