/*
 * The phone dialer window: it lists the phone records that the chosen user may see, fills the
 * name, number and rate boxes from the selected row, dials through the modem or a phone program,
 * and times, prices and logs the call. The user book and Phone.dat stay open between activations;
 * reload closes them and reads everything again. gridfill reads Phone.dat through readPhoneFile,
 * which reopens the files and retries once. A one-second timer drives tick, which guards the modem
 * and updates the call displays. Dialer signals start the call timer and log the call; a log
 * failure is held until the dial returns.
 */
#include "dialer/DialerWindow.h"
#include "platform/TranslatedText.h"

#include "ui_DialerWindow.h"

#include "dialer/CallLog.h"
#include "dialer/DialerPrintout.h"
#include "dialer/DialerRows.h"
#include "dialer/DialerSort.h"
#include "dialer/DialingRulesDialog.h"
#include "dialer/ModemDialer.h"
#include "dialer/PhoneProgramDial.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FileCounts.h"
#include "shell/widgets/LabelClicks.h"
#include "shell/widgets/PictureButtons.h"
#include "shell/widgets/UserSelector.h"

#include <QActionGroup>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <utility>

namespace ves {

namespace {

const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);
const QString PhoneFile = QString::fromLatin1(RecordTraits<PhoneRecord>::DataFile);
const QString PhoneTempFile = QString::fromLatin1(RecordTraits<PhoneRecord>::TempFile);

// Fillboxes compares the Period cell with this name; it uses the same text and context as
// periodName's "Minute", so the two match in any language.
const TranslatedText MinuteName = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Minute"));
constexpr int TickMsecs = 1000;

// The grid's selection after a fill: the listed row without its owner.
constexpr int FirstSelectedColumn = 0;
// Column 4 is Period; column 5, the User Name, is left out of the selection.
constexpr int LastSelectedColumn = 4;

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Phone Dialer Help"));
const TranslatedText HelpText =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin",
                                     "The big grid here lists all stored names and phone numbers. Click on a record "
                                     "to select it. The current record is darkened.\r\n"
                                     "Dial: Select a number from the grid or enter it in the 'Number "
                                     "to Dial' box, push 'Dial', and pick up your phone.\r\n"
                                     "Hang Up: Cancels the dialing by hanging up the modem. This will only "
                                     "hang up the modem, not your phone. You need only do this to "
                                     "cancel the 'Dial'.\r\n"
                                     "Start: Starts/restarts the timer and rate calculator."
                                     "These automatically start on dialing.\r\n"
                                     "Stop: Stops the timer and rate calculator.\r\n"
                                     "Sort: Alphabetize all records by name & if necessary number.\r\n"
                                     "The boxes at the bottom can be filled with independent info, "
                                     "or they will fill with an item selected in the grid.\r\n"
                                     "These boxes are used for the phone log info."));

} // namespace

DialerWindow::DialerWindow(Platform& platform, std::function<void(WindowId)> showWindow, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::DialerWindow>())
    , m_showWindow(std::move(showWindow))
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
    , m_phone(PhoneFile, RecordTraits<PhoneRecord>::Length)
    , m_dialer(std::make_unique<ModemDialer>(platform.serialPort, platform.prompter, platform.settings, platform.clock))
    , m_phoneDial(std::make_unique<PhoneProgramDial>(platform.phoneHandover, platform.prompter, platform.settings))
    , m_rateEntry(platform.prompter)
{
    // setupUi comes first because the UserSelector below needs userBox and the pictures need the
    // buttons.
    m_ui->setupUi(this);
    // Each change of the user box fills the grid again; the text passed in is not used, since
    // gridfill reads the box itself.
    m_users = std::make_unique<UserSelector>(*m_ui->userBox, platform.prompter, UserSelector::Config::dialer(),
                                             [this](const QString&) { gridfill(); });
    setUpPictures();
    nameSeparators();
    // A click on the rate label opens the rate entry.
    new LabelClicks(*m_ui->rateLabel, [this] { enterRate(); });
    connectCommands();
    connectDialer();

    m_tickTimer = new QTimer(this);
    m_tickTimer->setObjectName(QStringLiteral("tickTimer"));
    m_tickTimer->setInterval(TickMsecs);
    connect(m_tickTimer, &QTimer::timeout, this, &DialerWindow::tick);
    // Started last, once everything it touches exists; it ticks from here until programEnding,
    // whether or not a call is timed.
    m_tickTimer->start();
}

DialerWindow::~DialerWindow() = default;

void DialerWindow::setUpPictures()
{
    // QT_TRANSLATE_NOOP only marks each word for translation; the untranslated Latin-1 word is
    // what setUpPictureButton receives.
    const std::pair<QToolButton*, const char*> pictures[] = {
        {m_ui->dialButton, QT_TRANSLATE_NOOP("Vesmarin", "Dial")},
        {m_ui->hangUpButton, QT_TRANSLATE_NOOP("Vesmarin", "HangUp")},
        {m_ui->startTimerButton, QT_TRANSLATE_NOOP("Vesmarin", "Start")},
        {m_ui->stopTimerButton, QT_TRANSLATE_NOOP("Vesmarin", "Stop")},
        {m_ui->sortButton, QT_TRANSLATE_NOOP("Vesmarin", "Sort")},
        {m_ui->showMemosButton, QT_TRANSLATE_NOOP("Vesmarin", "Scribbet")},
        {m_ui->showAddressesButton, QT_TRANSLATE_NOOP("Vesmarin", "Addresses")},
        {m_ui->showPhoneLogButton, QT_TRANSLATE_NOOP("Vesmarin", "PhoneLog")},
        {m_ui->helpButton, QT_TRANSLATE_NOOP("Vesmarin", "Help")},
        {m_ui->exitButton, QT_TRANSLATE_NOOP("Vesmarin", "Exit")},
    };
    for (const auto& [button, word] : pictures)
        setUpPictureButton(*button, QString::fromLatin1(word));
}

void DialerWindow::nameSeparators()
{
    m_ui->fileMenu->insertSeparator(m_ui->exitAction)->setObjectName(QStringLiteral("exitSeparator"));
    m_ui->helpMenu->insertSeparator(m_ui->helpAction)->setObjectName(QStringLiteral("helpSeparator"));
}

void DialerWindow::connectCommands()
{
    // The generic parameter takes both member function pointers and lambdas, so one helper serves
    // every button.
    const auto onClick = [this](QAbstractButton* button, auto command) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, auto command) { connect(action, &QAction::triggered, this, command); };
    // Gives a callable bound to one window id, used wherever a button or menu item only opens
    // another window.
    const auto shows = [this](WindowId id) { return [this, id] { m_showWindow(id); }; };

    onClick(m_ui->dialButton, &DialerWindow::dial);
    onClick(m_ui->hangUpButton, &DialerWindow::hangUp);
    onClick(m_ui->startTimerButton, &DialerWindow::startTimer);
    onClick(m_ui->stopTimerButton, &DialerWindow::stopTimer);
    onClick(m_ui->sortButton, &DialerWindow::sortRecords);
    onClick(m_ui->showMemosButton, shows(WindowId::Memos));
    onClick(m_ui->showAddressesButton, shows(WindowId::Addresses));
    onClick(m_ui->showPhoneLogButton, shows(WindowId::PhoneLog));
    onClick(m_ui->helpButton, &DialerWindow::showBasicHelp);
    onClick(m_ui->exitButton, &DialerWindow::exitWindow);
    onClick(m_ui->userInfoButton, shows(WindowId::UsersBook));
    onClick(m_ui->addressesButton, shows(WindowId::Addresses));

    onMenu(m_ui->printRecordsAction, &DialerWindow::printRecords);
    onMenu(m_ui->exitAction, &DialerWindow::exitWindow);
    onMenu(m_ui->copyFromGridAction, &DialerWindow::copyFromGrid);
    onMenu(m_ui->pasteNumberAction, &DialerWindow::pasteNumber);
    onMenu(m_ui->sortAction, &DialerWindow::sortRecords);
    onMenu(m_ui->editAddressesAction, shows(WindowId::Addresses));
    onMenu(m_ui->changePortAction, &DialerWindow::changePort);
    onMenu(m_ui->toneAction, [this] { chooseDialMode(false); });
    onMenu(m_ui->pulseAction, [this] { chooseDialMode(true); });
    // The group makes the Modem and Phone Program items exclusive, so checking one unchecks the
    // other.
    auto* dialingWays = new QActionGroup(this);
    dialingWays->addAction(m_ui->modemAction);
    dialingWays->addAction(m_ui->phoneProgramAction);
    onMenu(m_ui->modemAction, [this] { chooseDialingWay(DialingWay::Modem); });
    onMenu(m_ui->phoneProgramAction, [this] { chooseDialingWay(DialingWay::PhoneProgram); });
    onMenu(m_ui->dialingRulesAction, &DialerWindow::editDialingRules);
    onMenu(m_ui->dialAction, &DialerWindow::dial);
    onMenu(m_ui->hangUpAction, &DialerWindow::hangUp);
    onMenu(m_ui->startTimerAction, &DialerWindow::startTimer);
    onMenu(m_ui->stopTimerAction, &DialerWindow::stopTimer);
    onMenu(m_ui->viewPhoneLogAction, shows(WindowId::PhoneLog));
    onMenu(m_ui->aboutAction, [this] { showAboutBox(prompter()); });
    onMenu(m_ui->helpAction, [this] { platform().helpViewer.showContents(); });
    onMenu(m_ui->basicHelpAction, &DialerWindow::showBasicHelp);

    PhoneGrid* grid = m_ui->phoneGrid;
    // Clicks and focus loss report a plain choice, and moving the current cell reports an
    // adjusting one; the boxes are filled again either way.
    connect(grid, &PhoneGrid::cellClicked, this, [this] { takeGridChoice(false); });
    connect(grid, &PhoneGrid::focusLost, this, [this] { takeGridChoice(false); });
    connect(grid, &PhoneGrid::currentCellMoved, this, [this] { takeGridChoice(true); });
}

void DialerWindow::connectDialer()
{
    // Both dialers drive the same Dial button.
    connect(m_dialer.get(), &ModemDialer::dialButtonEnabled, m_ui->dialButton, &QWidget::setEnabled);
    connect(m_phoneDial.get(), &PhoneProgramDial::dialButtonEnabled, m_ui->dialButton, &QWidget::setEnabled);
    connect(m_dialer.get(), &ModemDialer::numberBoxShows, m_ui->numberEdit, &QLineEdit::setText);
    // The modem's answer starts the timer, while its pickup writes the log entry; the two come
    // from separate signals.
    connect(m_dialer.get(), &ModemDialer::answered, this, [this] { m_callTimer.start(platform().clock.now()); });
    connect(m_dialer.get(), &ModemDialer::pickedUp, this, &DialerWindow::logCall);
    // A call the phone program took is timed and logged as a modem call answered "OK".
    connect(m_phoneDial.get(), &PhoneProgramDial::handedOver, this, [this](const QString& number) {
        m_callTimer.start(platform().clock.now());
        logCall(number);
    });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, the grid

void DialerWindow::load()
{
    // The modem's port is port 1 until the first dial takes the number from the settings.
    platform().serialPort.setPortNumber(1);
    // The port number is set before reload, so the files and grid are read with port 1 in place.
    reload();
}

void DialerWindow::activationStep()
{
    // When takeJustLoaded returns true the activation does nothing more; any other activation
    // reads the files and the grid again.
    if (takeJustLoaded())
        return;
    reload();
}

void DialerWindow::reload()
{
    // The files are closed first; loadSteps opens them anew through openFiles.
    closeAllFiles();
    m_ui->phoneGrid->clearRows();
    loadSteps();
}

void DialerWindow::programEnding()
{
    // The tick timer is stopped before the dialer ends, so no tick calls guardTick after
    // endAtOnce.
    m_tickTimer->stop();
    m_dialer->endAtOnce();
}

void DialerWindow::loadSteps()
{
    setWindowTitle(callcost::IdleCaption);
    m_dialer->loadDialMode();
    showDialMode();
    showDialingWay();
    // Only a problem with the user book is reported here; openFiles leaves Phone.dat problems to
    // the grid's read.
    if (const StoreStatus opened = openFiles(); !opened)
        reportFailure(UsersNotRead, opened.error());
    tellIfOverLimit(m_book, prompter());
    tellIfOverLimit(m_phone, prompter());
    m_ui->phoneGrid->setColumns(dialerColumns());
    m_users->fill(m_book, m_userCount); // sets "All": the gate runs, then gridfill

    PhoneGrid& grid = *m_ui->phoneGrid;
    const int start = grid.selectionStartRow();
    // A start row of 0, or one past the last listed row, leaves the boxes as gridfill set them.
    if (start >= 1 && start <= grid.gridRows()) {
        grid.setSelectedRow(start);
        Fillboxes();
    }
}

StoreStatus DialerWindow::openFiles()
{
    // Both counts are reset first, so a file that fails to open or count leaves its count at 0.
    m_userCount = 0;
    m_phoneCount = 0;
    StoreStatus book = m_book.open();
    if (book) {
        // A counting failure of the user book is returned the same way as an open failure.
        if (auto counted = m_book.count())
            m_userCount = counted.value();
        else
            book = counted.error();
    }
    // A Phone.dat that cannot be opened is reported when the grid reads it.
    if (m_phone.open()) {
        if (auto counted = m_phone.count())
            m_phoneCount = counted.value();
    }
    tellStoreNotices(prompter());
    return book;
}

StoreStatus DialerWindow::readPhoneFile(const std::function<void()>& start,
                                        const std::function<void(QByteArrayView records)>& visit)
{
    qsizetype read = 0;
    // Each pass calls start and resets read, so a retry neither counts nor lists the first pass's
    // pieces twice.
    const auto readAll = [&] {
        start();
        read = 0;
        return m_phone.readInPieces([&](QByteArrayView records) {
            read += records.size();
            visit(records);
            // Returning true asks for the next piece until the file ends.
            return true;
        });
    };
    StoreStatus status = readAll();
    if (!status) {
        // The files may have been closed or replaced under this window: open both afresh,
        // count again and try once more. A second failure is final.
        openFiles();
        status = readAll();
    }
    if (status)
        m_phoneCount = static_cast<int>(read / RecordTraits<PhoneRecord>::Length);
    return status;
}

void DialerWindow::reportFailure(const QString& what, const StoreError& error)
{
    reportStoreFailure(prompter(), what, error);
}

void DialerWindow::readPhoneAgain()
{
    // The count is taken before takeReopened and takeChangedElsewhere; a failed count leaves
    // m_phoneCount as it was.
    auto counted = m_phone.count();
    m_phone.takeReopened();
    m_phone.takeChangedElsewhere();
    if (counted)
        m_phoneCount = counted.value();
    // gridfill overwrites the boxes and the period option with the last listed row, so the user's
    // entries are saved here and put back after it.
    const QString name = m_ui->nameEdit->text();
    const QString number = m_ui->numberEdit->text();
    const QString rate = m_ui->rateLabel->text();
    const bool perMinute = m_ui->perMinuteOption->isChecked();
    gridfill();
    m_ui->nameEdit->setText(name);
    m_ui->numberEdit->setText(number);
    m_ui->rateLabel->setText(rate);
    (perMinute ? m_ui->perMinuteOption : m_ui->perHourOption)->setChecked(true);
}

void DialerWindow::gridfill()
{
    PhoneGrid& grid = *m_ui->phoneGrid;
    grid.clearRows();
    grid.clearSelection();
    // The grid let go of the rows listed last: their buffer takes the new ones.
    auto rows = emptyDialerRows(std::move(m_listedRows));
    // The user box's text at the time of the fill decides which records are listed.
    const PhoneVisibleTo visible(m_users->text());
    const StoreStatus read =
        readPhoneFile([&] { rows->clear(); }, [&](QByteArrayView records) { rows->list(records, visible); });
    if (!read) {
        // After a failure the grid stays empty, and m_listedRows is left empty, having been moved
        // out above.
        reportFailure(QCoreApplication::translate("Vesmarin", "The phone records could not be read."), read.error());
        return;
    }
    // m_phoneCount counts every record in the file, not just the visible ones; a count of 0 leaves
    // the grid empty and the boxes untouched.
    if (m_phoneCount == 0)
        return;

    // Kept so that the next fill can reuse its buffer.
    m_listedRows = rows;
    grid.appendRows(std::move(rows));

    // Selects the last listed row; when no row is listed, the check below skips the cell
    // selection.
    grid.setSelectedRow(grid.gridRows());
    if (grid.selectedRow() > 0)
        grid.selectCells(grid.selectedRow(), FirstSelectedColumn, LastSelectedColumn);
    Fillboxes();
}

void DialerWindow::Fillboxes()
{
    PhoneGrid& grid = *m_ui->phoneGrid;
    const int row = grid.selectedRow();
    // Row 0 or less means nothing is selected, and the boxes keep their text.
    if (row <= 0)
        return;
    grid.setCurrentRow(row);
    // Columns 1 to 4 are Name, Phone Number, Cost and Period; the stored cells keep their padding.
    m_ui->nameEdit->setText(grid.cellText(row, 1));
    m_ui->numberEdit->setText(grid.cellText(row, 2));
    m_ui->rateLabel->setText(grid.cellText(row, 3));
    // Any other Period text, the empty one included, selects the per-hour option.
    if (grid.cellText(row, 4) == MinuteName)
        m_ui->perMinuteOption->setChecked(true);
    else
        m_ui->perHourOption->setChecked(true);
}

void DialerWindow::takeGridChoice(bool adjusting)
{
    m_ui->phoneGrid->takeChoice(adjusting ? PhoneGrid::Report::Adjusting : PhoneGrid::Report::Plain);
    Fillboxes();
}

// ---------------------------------------------------------------------------------------------
// Dialing, the call timer, the log

void DialerWindow::dial()
{
    // The window can be destroyed while the dial runs; the QPointer is then null, and the log
    // failure is not reported.
    const QPointer<DialerWindow> self(this);
    if (dialsThroughPhoneProgram())
        m_phoneDial->dial(m_ui->numberEdit->text());
    else
        m_dialer->dial(m_ui->numberEdit->text());
    if (self)
        reportLogFailure();
}

void DialerWindow::DialB()
{
    const QPointer<DialerWindow> self(this);
    if (dialsThroughPhoneProgram())
        m_phoneDial->dial(m_ui->numberEdit->text());
    else
        m_dialer->dialB(m_ui->numberEdit->text());
    if (self)
        reportLogFailure();
}

void DialerWindow::hangUp()
{
    m_dialer->hangUp();
}

void DialerWindow::logCall(const QString& number)
{
    // The user box gives the caller, the name box gives the callee, and the clock gives the
    // moment.
    const LogRecord record = makeCallRecord(m_users->text(), m_ui->nameEdit->text(), number, platform().clock.now());
    if (StoreStatus appended = appendCallToLog(record); !appended)
        m_logFailure = appended.error();
}

void DialerWindow::reportLogFailure()
{
    // Told once the modem is on-hook again, so that no message keeps the line busy.
    if (const std::optional<StoreError> failure = std::exchange(m_logFailure, std::nullopt))
        reportFailure(QCoreApplication::translate("Vesmarin", "The call was not written to the phone log."), *failure);
}

void DialerWindow::startTimer()
{
    // A running timer restarts from now.
    m_callTimer.start(platform().clock.now());
    CallTimer::announceStart(prompter());
}

void DialerWindow::stopTimer()
{
    m_callTimer.stop();
    // The timer stays stopped whatever the answer; only a yes resets the three displays.
    if (!CallTimer::askReset(prompter()))
        return;
    showCallDisplay({callcost::IdleDuration, callcost::IdleExpense, callcost::IdleCaption});
}

void DialerWindow::tick()
{
    // A tick that comes while another one runs (inside a hang-up) waits for the next second.
    if (m_ticking)
        return;
    // The rollback clears m_ticking on every return from this method.
    const QScopedValueRollback ticking(m_ticking, true);
    const QDateTime now = platform().clock.now();
    // The modem guard runs on every tick, before the call displays.
    m_dialer->guardTick(now);
    // A stopped timer gives nothing, so the labels and caption keep their last values.
    if (const auto display = m_callTimer.tick(now, m_ui->rateLabel->text(), ratePeriod()))
        showCallDisplay(*display);
}

void DialerWindow::showCallDisplay(const callcost::CallDisplay& display)
{
    m_ui->durationLabel->setText(display.duration);
    m_ui->expenseLabel->setText(display.expense);
    setWindowTitle(display.caption);
}

RatePeriod DialerWindow::ratePeriod() const
{
    // Any state other than per minute counts as per hour.
    return m_ui->perMinuteOption->isChecked() ? RatePeriod::Minute : RatePeriod::Hour;
}

void DialerWindow::enterRate()
{
    // A cancelled entry gives nothing and leaves the label's rate.
    if (const std::optional<QString> rate = m_rateEntry.run(ratePeriod() == RatePeriod::Hour))
        m_ui->rateLabel->setText(*rate);
}

// ---------------------------------------------------------------------------------------------
// Tone, pulse and the port

void DialerWindow::showDialMode()
{
    // Any mode other than Tone is shown as pulse.
    const bool tone = m_dialer->dialMode() == DialMode::Tone;
    m_ui->toneAction->setChecked(tone);
    m_ui->pulseAction->setChecked(!tone);
}

void DialerWindow::chooseDialMode(bool pulse)
{
    m_dialer->chooseDialMode(pulse ? DialMode::Pulse : DialMode::Tone);
    showDialMode(); // the item's own toggling is undone where the mode stayed
}

// ---------------------------------------------------------------------------------------------
// How to dial and the dialing rules

bool DialerWindow::dialsThroughPhoneProgram()
{
    // Read from the settings each time, so a change applies to the next dial.
    return dialingWay(platform().settings) == DialingWay::PhoneProgram;
}

void DialerWindow::showDialingWay()
{
    const bool phoneProgram = dialsThroughPhoneProgram();
    m_ui->modemAction->setChecked(!phoneProgram);
    m_ui->phoneProgramAction->setChecked(phoneProgram);
}

void DialerWindow::chooseDialingWay(DialingWay way)
{
    // The choice is saved in the settings first, and then the menu marks are set from it.
    setDialingWay(platform().settings, way);
    showDialingWay();
}

void DialerWindow::editDialingRules()
{
    DialingRulesDialog dialog(platform().settings, prompter(), this);
    dialog.exec();
}

void DialerWindow::changePort()
{
    changePortSetting(platform().serialPort, platform().settings, prompter());
}

// ---------------------------------------------------------------------------------------------
// Sort, clipboard, print, help, exit

void DialerWindow::sortRecords()
{
    const QString notSorted = QCoreApplication::translate("Vesmarin", "The phone records were not sorted; ") + PhoneFile
        + QCoreApplication::translate("Vesmarin", " keeps its order.");
    // A file another program replaced or removed since the grid was filled is not what the user
    // asked to sort: the grid is filled again and the user told.
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        // readPhoneAgain is passed as a callback that fills the grid again while keeping the
        // boxes' text.
        reportRefusedChange(prompter(), notSorted, ready.error(), [this] { readPhoneAgain(); });
        return;
    }
    // The whole file as it is now, whoever wrote it last: no record is left behind.
    auto records = m_phone.readAllRecords();
    if (!records) {
        reportFailure(notSorted, records.error());
        return;
    }
    // The count comes from the whole file just read, not from the grid.
    m_phoneCount = static_cast<int>(records.value().size() / RecordTraits<PhoneRecord>::Length);
    // With fewer than two records there is nothing to order, and no message is shown.
    if (m_phoneCount < 2)
        return;
    const StoreStatus replaced = replaceContents(m_phone, PhoneTempFile, sortedByNameAndNumber(records.value()));
    // takeReopened is called whether or not the replace succeeded.
    m_phone.takeReopened();
    if (!replaced) {
        reportRefusedChange(prompter(), notSorted, replaced.error(), [this] { readPhoneAgain(); });
        return;
    }
    // The grid is filled again from the sorted file before the success message.
    gridfill();
    prompter().message(QCoreApplication::translate("Vesmarin", "Sort completed"),
                       QCoreApplication::translate("Vesmarin", "Sort Successful"));
}

void DialerWindow::copyFromGrid()
{
    platform().clipboard.clear();
    // The clipboard is cleared and then given the current cell's text.
    platform().clipboard.setText(m_ui->phoneGrid->currentCellText());
}

void DialerWindow::pasteNumber()
{
    // The clipboard text replaces the whole number box.
    m_ui->numberEdit->setText(platform().clipboard.text());
}

void DialerWindow::printRecords()
{
    const QString notPrinted = QCoreApplication::translate("Vesmarin", "The phone records could not be printed.");
    const QString user = m_users->text();
    const PhoneVisibleTo visible(user);
    std::vector<PhoneRecord> listed;
    const StoreStatus read = readPhoneFile(
        [&] { listed.clear(); }, [&](QByteArrayView records) { decodeRecordsInto(listed, records, visible); });
    if (!read) {
        reportFailure(notPrinted, read.error());
        return;
    }
    // The printer's failure is reported only after the records were read.
    if (!printPhoneRecords(platform().printer, listed, user))
        reportPrinterFailure(prompter(), notPrinted, platform().printer);
}

void DialerWindow::showBasicHelp()
{
    showHelpBox(prompter(), HelpTitle, HelpText);
}

void DialerWindow::exitWindow()
{
    // The files are closed before the window closes.
    closeAllFiles();
    close();
}

} // namespace ves
