/*
 * Builds and drives the memo window. The constructor sets up the form and its helpers (user
 * selector, text box, clipboard, scroll bar), the alarm clock and picture buttons, and links every
 * button and menu action to a command. load resets the list, opens the book and memo files, fills
 * the users, reads the alarms and leaves the window idle with the clock running. activationStep
 * reloads on each activation, except right after a fresh load, when the files are only reopened
 * and their counts checked. Mode changes go through setMode, which also ends freshness; viewing,
 * stopping and syncing first go through finishNewMemo.
 */
#include "memos/MemoWindow.h"
#include "platform/TranslatedText.h"

#include "ui_MemoWindow.h"

#include "memos/MemoClipboard.h"
#include "memos/MemoTextBox.h"
#include "memos/MemoWindowTexts.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/widgets/PictureButtons.h"
#include "shell/widgets/RecordScrollBar.h"
#include "shell/widgets/UserSelector.h"
#include "store/RecordFile.h"
#include "syncui/SyncCommand.h"

#include <QCloseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

// The memo window's form, its commands, load and activation, and its three modes. The other
// MemoWindow*.cpp files hold the memo list, the memo being entered, the alarms, the files and
// printing.

namespace ves {

using namespace memowindow;

namespace {

// Captions that m_mode shows on the make/save and view/stop buttons.
const TranslatedText MakeNewMemoCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Make New Memo"));
const TranslatedText ViewMemosCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "View Memos"));

const TranslatedText AddMemoModeText = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Add Memo Mode"));
const TranslatedText StampCaption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Memo Time And Date"));
const TranslatedText Instructions = TranslatedText(QT_TRANSLATE_NOOP(
    "Vesmarin", "Click 'Make New Memo' to leave a memo.\r\nClick 'View Memos' to view existing memos."));

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Scribbet Help"));
const TranslatedText HelpText = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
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
                      "More help available in main help or 'Scribbet.txt'."));

} // namespace

MemoWindow::MemoWindow(Platform& platform, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::MemoWindow>())
    , m_prompts(platform.prompter)
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
    , m_memos(MemoFile, RecordTraits<MemoRecord>::Length)
    , m_mode(MakeNewMemoCaption, ViewMemosCaption)
{
    m_ui->setupUi(this);
    m_mode.showOn(*m_ui->makeOrSaveButton, *m_ui->viewOrStopButton);
    // The selector gets a condition that holds outside viewing and during a load. A change of user
    // rebuilds the memo list.
    m_users = std::make_unique<UserSelector>(
        *m_ui->userBox, m_prompts, UserSelector::Config::memos([this] { return m_mode != Mode::Viewing || m_loading; }),
        [this](const QString&) { buildMemoList(); });
    m_textBox = std::make_unique<MemoTextBox>(*m_ui->memoTextEdit);
    // Made after the text box, which it works on.
    m_clipboard = std::make_unique<MemoClipboard>(platform.clipboard, *m_textBox);
    m_scrollBar = new RecordScrollBar(*m_ui->recordScrollBar, [this](int value) { scrollBarMoved(value); });

    setUpAlarmClock();
    setUpPictures();
    m_ui->helpMenu->insertSeparator(m_ui->helpAction)->setObjectName(QStringLiteral("helpSeparator"));
    connectCommands();
    showInstructions();
}

MemoWindow::~MemoWindow() = default;

void MemoWindow::setUpPictures()
{
    setUpPictureButton(*m_ui->updateButton, QT_TRANSLATE_NOOP("Vesmarin", "Update"));
    setUpPictureButton(*m_ui->deleteButton, QT_TRANSLATE_NOOP("Vesmarin", "Delete"));
    setUpPictureButton(*m_ui->printButton, QT_TRANSLATE_NOOP("Vesmarin", "Print"));
    setUpPictureButton(*m_ui->findButton, QT_TRANSLATE_NOOP("Vesmarin", "Find"));
    setUpPictureButton(*m_ui->alarmButton, QT_TRANSLATE_NOOP("Vesmarin", "Alarm"));
    setUpPictureButton(*m_ui->helpButton, QT_TRANSLATE_NOOP("Vesmarin", "Help"));
    setUpPictureButton(*m_ui->exitButton, QT_TRANSLATE_NOOP("Vesmarin", "Exit"));
}

void MemoWindow::connectCommands()
{
    const auto onClick = [this](QAbstractButton* button, void (MemoWindow::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, void (MemoWindow::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };

    onClick(m_ui->makeOrSaveButton, &MemoWindow::makeOrFinishMemo);
    onClick(m_ui->viewOrStopButton, &MemoWindow::viewOrStopView);
    onClick(m_ui->updateButton, &MemoWindow::updateMemo);
    onClick(m_ui->deleteButton, &MemoWindow::deleteMemo);
    onClick(m_ui->printButton, &MemoWindow::printCopies);
    onClick(m_ui->findButton, &MemoWindow::findMemos);
    onClick(m_ui->alarmButton, &MemoWindow::attachAlarm);
    onClick(m_ui->helpButton, &MemoWindow::showBasicHelp);
    onClick(m_ui->exitButton, &MemoWindow::exitWindow);

    onMenu(m_ui->printTextAction, &MemoWindow::printOnce);
    onMenu(m_ui->synchronizeAction, &MemoWindow::synchronize);
    onMenu(m_ui->printPictureAction, &MemoWindow::printPicture);
    onMenu(m_ui->exitAction, &MemoWindow::exitWindow);
    onMenu(m_ui->cutAction, &MemoWindow::cutText);
    onMenu(m_ui->copyAction, &MemoWindow::copyMemo);
    onMenu(m_ui->pasteAction, &MemoWindow::pasteText);
    onMenu(m_ui->makeOrSaveAction, &MemoWindow::makeOrFinishMemo);
    onMenu(m_ui->deleteAction, &MemoWindow::deleteMemo);
    onMenu(m_ui->findAction, &MemoWindow::findMemos);
    onMenu(m_ui->viewAction, &MemoWindow::viewOrStopView);
    onMenu(m_ui->basicHelpAction, &MemoWindow::showBasicHelp);
    // Lambdas, since these need arguments the command pointers above cannot pass.
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(m_prompts); });
    connect(m_ui->helpAction, &QAction::triggered, this, [this] { platform().helpViewer.showContents(); });
}

void MemoWindow::load()
{
    // Cleared before the files are read, so nothing from the last list is shown against the new
    // files.
    m_listPos = 0;
    m_memoList.clear();
    m_newMemos = 0;
    bool alarmsRead = false;
    {
        // Restored when the block ends. The selector's condition sees true while the users are
        // filled and set to all users.
        const QScopedValueRollback loading(m_loading, true);
        openBook();
        m_users->fill(m_book, m_userCount);
        openMemos();
        alarmsRead = buildAlarmTable();
        m_users->setText(UserSelector::AllUsers);
    }
    // Runs with m_loading false again, putting labels, list and instructions in their idle state.
    stopViewing();
    m_alarmClock->start();
    // Fresh until the window is used or anything else happens: the registry shows the window
    // and runs its activation step before events are handled again.
    m_freshlyLoaded = alarmsRead && m_mode == Mode::Idle && m_book.isOpen() && m_memos.isOpen();
    // Cleared on the next event loop pass, so only an activation run before then finds the window
    // fresh.
    QTimer::singleShot(0, this, [this] { m_freshlyLoaded = false; });
}

void MemoWindow::activationStep()
{
    // Right after the load, with no other window active in between, loading again would find
    // what the load found: the files are only closed, as every activation closes them, and
    // opened again.
    if (std::exchange(m_freshlyLoaded, false) && reopenAsLoaded())
        return;
    if (m_mode == Mode::Adding)
        m_rememberedAddressee = userText();
    closeAllFiles();
    load();
    m_freshlyLoaded = false; // only the load before the window shows counts as fresh
    // A memo that could not be saved stays in the window, still for its addressee.
    if (m_mode == Mode::Adding && m_rememberedAddressee)
        m_users->setText(*m_rememberedAddressee);
    // Dropped afterwards, so addressee() falls back to the user box.
    m_rememberedAddressee.reset();
}

bool MemoWindow::reopenAsLoaded()
{
    closeAllFiles();
    // Book first, then memos. A file that won't open, or whose count differs from the load's,
    // returns false and causes a full reload. For example, 12 memos at load and 13 now.
    for (const auto& [file, loadedCount] : {std::pair{&m_book, m_userCount}, std::pair{&m_memos, m_memoCount}}) {
        if (!file->ensureOpen())
            return false;
        file->takeReopened();
        const StoreResult<int> counted = file->count();
        if (!counted || counted.value() != loadedCount)
            return false;
    }
    return true;
}

void MemoWindow::closeEvent(QCloseEvent* event)
{
    // Stopped first, so no alarm tick arrives while the window closes.
    m_alarmClock->stop();
    if (m_mode == Mode::Adding)
        setMode(Mode::Idle); // the memo being entered is dropped
    ProgramWindow::closeEvent(event);
}

void MemoWindow::setMode(Mode mode)
{
    m_mode.set(mode);
    // Any mode change ends the fresh state, since the window no longer matches what the load left.
    m_freshlyLoaded = false;
}

QString MemoWindow::userText() const
{
    return m_users->text();
}

QString MemoWindow::addressee() const
{
    // While an addressee is remembered, it wins over the user box.
    return m_rememberedAddressee.value_or(userText());
}

void MemoWindow::showInstructions()
{
    m_textBox->setText(Instructions);
}

void MemoWindow::viewOrStopView()
{
    if (m_mode == Mode::Viewing)
        stopViewing();
    else
        startViewing();
}

void MemoWindow::startViewing()
{
    // A new memo that cannot be finished keeps the window as it is.
    if (!finishNewMemo())
        return;
    // m_altime and m_aldate are cleared, and the new memo count is reset, before the list is
    // built.
    m_altime.clear();
    m_aldate.clear();
    m_newMemos = 0;
    m_users->setText(UserSelector::AllUsers); // not viewing yet: no question, no list
    setMode(Mode::Viewing);
    buildMemoList();
}

void MemoWindow::stopViewing()
{
    if (!finishNewMemo())
        return;
    setMode(Mode::Idle);
    m_users->setText(UserSelector::AllUsers);
    m_memoList.clear();
    m_listPos = 0;
    // Empty range: nothing to scroll through outside viewing.
    m_scrollBar->place(0, 0, 0);
    m_ui->statusLabel->setText(AddMemoModeText);
    m_ui->timeAndDateLabel->setText(StampCaption);
    m_ui->alarmLabel->setText(alarmtexts::NotSet);
    m_ui->fromAboutEdit->clear();
    showInstructions();
}

void MemoWindow::cutText()
{
    m_clipboard->cut();
}

void MemoWindow::copyMemo()
{
    m_clipboard->copy(userText(), m_ui->fromAboutEdit->text());
}

void MemoWindow::pasteText()
{
    m_clipboard->paste();
}

void MemoWindow::showBasicHelp()
{
    showHelpBox(m_prompts, HelpTitle, HelpText);
}

void MemoWindow::exitWindow()
{
    // Anything but OK leaves the window open.
    if (m_prompts.message(QCoreApplication::translate("Vesmarin", "Do you wish to quit Scribbet"),
                          QCoreApplication::translate("Vesmarin", "Quitting Scribbet"), Buttons::OkCancel)
        != Answer::Ok)
        return;
    if (m_mode == Mode::Adding) {
        const Answer save = m_prompts.message(
            QCoreApplication::translate("Vesmarin", "New Memo is being added, do you wish to save it?"),
            QCoreApplication::translate("Vesmarin", "Adding Memo?"), Buttons::YesNoCancel);
        if (save == Answer::Cancel)
            return;
        // Yes saves first, and a failed save keeps the window open. No closes the window without
        // saving.
        if (save == Answer::Yes && !finishNewMemo())
            return;
    }
    m_memos.close();
    m_book.close();
    close();
}

void MemoWindow::synchronize()
{
    // Any pending memo must be finished and the current user admitted before syncing.
    if (!finishNewMemo() || !m_users->admitCurrentUser())
        return;
    if (!SyncCommand(platform(), *this, sync::SyncTarget::Kind::Memos).run(userText()))
        return;
    // The sync changed Memos.dat as another program would: count, alarms and list again.
    m_memos.ensureOpen();
    readMemosAgain();
}

} // namespace ves
