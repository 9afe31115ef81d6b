/*
 * Lists the calls of the log file for the user chosen in the user box, shown in a grid whose rows
 * mirror the stored fields. reload closes every record file, reopens the log and the user book,
 * sets the columns and fills the user box; each change of user rebuilds the grid through
 * loggridfill. loggridfill reads records 1 to m_logCount through readLog, keeps those made from
 * the user and records in m_listedNumbers the file position of each listed row. Delete uses that
 * position together with the row's text to find the stored record, removes it and every call of
 * the same date, then reopens the files and lists again. Print and export read the log afresh
 * through listedCalls rather than from the grid.
 */
#include "dialer/PhoneLogWindow.h"
#include "platform/TranslatedText.h"

#include "ui_PhoneLogWindow.h"

#include "dialer/CallsExport.h"
#include "dialer/PhoneLogPrintout.h"
#include "platform/DateText.h"
#include "shell/frame/HelpBoxes.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FieldSpan.h"
#include "shell/lists/FileCounts.h"
#include "shell/lists/StoredRows.h"
#include "shell/lists/Visibility.h"
#include "shell/widgets/PictureButtons.h"
#include "shell/widgets/UserSelector.h"
#include "store/Blanks.h"
#include "store/Cp1252.h"

#include <QCloseEvent>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace ves {

namespace {

// The file names come from the record traits, so the windows and the stores name the same files.
const QString LogFile = QString::fromLatin1(RecordTraits<LogRecord>::DataFile);
const QString LogTempFile = QString::fromLatin1(RecordTraits<LogRecord>::TempFile);
const QString BookFile = QString::fromLatin1(RecordTraits<UserRecord>::DataFile);

const TranslatedText Caption = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Phone Log"));

// The size of one log record in bytes; readLog turns the record count into a byte limit with it.
constexpr int LogLength = RecordTraits<LogRecord>::Length;
constexpr FieldSpan CallFromField = fieldSpan(&LogRecord::CallFrom);
constexpr FieldSpan CallDateField = fieldSpan(&LogRecord::CallDate);

// Index, the three fields of the caller, the party and the number, and the date, as wide as the
// largest index and the stored fields need; the date as wide as the longest the dialer writes
// (its field has room to spare).
std::vector<GridColumn> logColumns()
{
    // The width of the general date text for one fixed moment; std::min below keeps the column no
    // wider than the stored CallDate field.
    const int longestDate =
        static_cast<int>(datetext::general(QDateTime(QDate(2026, 12, 28), QTime(22, 59, 59))).size());
    using Holds = GridColumn::Holds;
    return {
        {QCoreApplication::translate("Vesmarin", "Index"), 0, 0, Holds::RowNumbers},
        {QCoreApplication::translate("Vesmarin", "Call From (User)"), 0, CallFromField.width},
        {QCoreApplication::translate("Vesmarin", "Call To"), 0, fieldSpan(&LogRecord::CallTo).width},
        {QCoreApplication::translate("Vesmarin", "Phone Number"), 0, fieldSpan(&LogRecord::PhoneNumber).width,
         Holds::Numbers},
        {QCoreApplication::translate("Vesmarin", "Date"), 0, std::min(longestDate, CallDateField.width),
         Holds::Numbers},
    };
}
// The index of the Date column in logColumns and callCells, counting the Index column as 0;
// deletion reads the call's date from this column, so it must follow any change to the column
// order.
constexpr int DateColumn = 4;

// Whether a stored call was made from `caller`: its CallFrom trimmed is exactly `caller`
// trimmed, compared as stored.
class MadeFrom {
public:
    // The caller's name is held in its stored form at the CallFrom width, so the match is made on
    // stored bytes and not on decoded text.
    explicit MadeFrom(const QString& caller)
        : m_caller(caller, CallFromField.width)
    {}
    bool operator()(QByteArrayView call) const { return m_caller.matches(fieldOf(call, CallFromField)); }

private:
    StoredName m_caller;
};

// The grid's cells of a listed call: the position, then CallFrom, CallTo, PhoneNumber and
// CallDate as stored, decoded as the grid shows them.
std::vector<StoredRows::Column> callCells()
{
    // The order must match logColumns: the position cell first, then the four fields in the same
    // order as the column titles.
    return {
        StoredRows::Column::position(),
        StoredRows::Column::field(CallFromField),
        StoredRows::Column::field(fieldSpan(&LogRecord::CallTo)),
        StoredRows::Column::field(fieldSpan(&LogRecord::PhoneNumber)),
        StoredRows::Column::field(CallDateField),
    };
}

const TranslatedText ReadFailed = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The phone log could not be read."));

const TranslatedText HelpTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Phone Log Help"));
const TranslatedText HelpText = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin",
                      "The big grid here lists all logged phone calls for the User displayed in the 'User Log:' box.  "
                      "The current record is darkened.\r\n"
                      "\r\n"
                      "To change 'User' select the desired one from the drop down list box.\r\n"
                      "Delete: Deletes the currently selected (darkened in the grid) log record.\r\n"
                      "Print: Prints the log file for the selected user.\r\n"
                      "File Menu: Allows user to print one or all log records.\r\n"
                      "\r\n"
                      "User Log: This allows a choice of users and their respective phone log files."));

} // namespace

// Both record files are only named and sized here; they are opened by openFiles during load.
PhoneLogWindow::PhoneLogWindow(Platform& platform, QWidget* parent)
    : ProgramWindow(platform, parent)
    , m_ui(std::make_unique<Ui::PhoneLogWindow>())
    , m_log(LogFile, RecordTraits<LogRecord>::Length)
    , m_book(BookFile, RecordTraits<UserRecord>::Length)
{
    m_ui->setupUi(this);
    // The same point size is set on the user caption and the user box.
    for (QWidget* userBoxPart : {static_cast<QWidget*>(m_ui->userCaption), static_cast<QWidget*>(m_ui->userBox)}) {
        QFont font = userBoxPart->font();
        font.setPointSizeF(9.75);
        userBoxPart->setFont(font);
    }
    setUpPictures();
    nameSeparators();
    // Every change of user rebuilds the grid; the text passed in is ignored because loggridfill
    // reads the box through userText.
    m_users = std::make_unique<UserSelector>(*m_ui->userBox, platform.prompter, UserSelector::Config::phoneLog(),
                                             [this](const QString&) { loggridfill(); });
    connectCommands();
}

PhoneLogWindow::~PhoneLogWindow() = default;

void PhoneLogWindow::setUpPictures()
{
    setUpPictureButton(*m_ui->deleteButton, QT_TRANSLATE_NOOP("Vesmarin", "Delete"));
    setUpPictureButton(*m_ui->printButton, QT_TRANSLATE_NOOP("Vesmarin", "Print"));
    setUpPictureButton(*m_ui->helpButton, QT_TRANSLATE_NOOP("Vesmarin", "Help"));
    setUpPictureButton(*m_ui->exitButton, QT_TRANSLATE_NOOP("Vesmarin", "Exit"));
}

void PhoneLogWindow::nameSeparators()
{
    m_ui->fileMenu->insertSeparator(m_ui->exitAction)->setObjectName(QStringLiteral("exitSeparator"));
    m_ui->helpMenu->insertSeparator(m_ui->helpAction)->setObjectName(QStringLiteral("helpSeparator"));
}

void PhoneLogWindow::connectCommands()
{
    const auto onClick = [this](QAbstractButton* button, void (PhoneLogWindow::*command)()) {
        connect(button, &QAbstractButton::clicked, this, command);
    };
    const auto onMenu = [this](QAction* action, void (PhoneLogWindow::*command)()) {
        connect(action, &QAction::triggered, this, command);
    };

    onClick(m_ui->deleteButton, &PhoneLogWindow::deleteSelectedCall);
    onClick(m_ui->printButton, &PhoneLogWindow::printLogCopies);
    onClick(m_ui->helpButton, &PhoneLogWindow::showBasicHelp);
    // Both the Exit button and the Exit action go through close, so closeEvent closes the record
    // files whichever way the window is left.
    connect(m_ui->exitButton, &QAbstractButton::clicked, this, &QWidget::close);

    onMenu(m_ui->printLogAction, &PhoneLogWindow::printLogOnce);
    onMenu(m_ui->exportCallsAction, &PhoneLogWindow::exportListedCalls);
    connect(m_ui->exitAction, &QAction::triggered, this, &QWidget::close);
    onMenu(m_ui->copyAction, &PhoneLogWindow::copyCurrentRow);
    onMenu(m_ui->deleteAction, &PhoneLogWindow::deleteSelectedCall);
    connect(m_ui->aboutAction, &QAction::triggered, this, [this] { showAboutBox(prompter()); });
    connect(m_ui->helpAction, &QAction::triggered, this, [this] { platform().helpViewer.showContents(); });
    onMenu(m_ui->basicHelpAction, &PhoneLogWindow::showBasicHelp);

    // A click and a keyboard move both hand the choice to the grid, differing only in the report
    // they pass.
    connect(m_ui->callGrid, &PhoneGrid::cellClicked, this, [this] { takeChoice(PhoneGrid::Report::Plain); });
    connect(m_ui->callGrid, &PhoneGrid::currentCellMoved, this, [this] { takeChoice(PhoneGrid::Report::Adjusting); });
}

// ---------------------------------------------------------------------------------------------
// Load, activation, close

void PhoneLogWindow::load()
{
    reload();
}

void PhoneLogWindow::activationStep()
{
    // The activation that follows a load finds takeJustLoaded true and skips a second reload.
    if (takeJustLoaded())
        return;
    reload();
}

void PhoneLogWindow::reload()
{
    // Files are closed and the grid emptied before reopening, so no rows stay from counts that are
    // about to change; openFiles sets the counts that the user box fill and the listing then use.
    closeAllFiles();
    m_ui->callGrid->clearRows();
    setWindowTitle(Caption);
    openFiles();
    m_ui->callGrid->setColumns(logColumns());
    m_users->fill(m_book, m_userCount); // "All": the grid lists the calls of "All"
}

void PhoneLogWindow::closeEvent(QCloseEvent* event)
{
    // Record files are closed before the base class handles the close.
    closeAllFiles();
    ProgramWindow::closeEvent(event);
}

void PhoneLogWindow::openFiles()
{
    // Each count comes from openAndCount, which reports a failure with the given text.
    m_logCount = openAndCount(m_log, prompter(), ReadFailed);
    m_userCount = openAndCount(m_book, prompter(), UsersNotRead);
}

QString PhoneLogWindow::userText() const
{
    return m_users->text();
}

// ---------------------------------------------------------------------------------------------
// The grid

void PhoneLogWindow::readLogAgain()
{
    // The count is taken first and the reopened and changed flags are taken afterwards, so that
    // the next recountIfReopened does not report the same change again; if counting failed, the
    // old count stays.
    auto counted = m_log.count();
    m_log.takeReopened();
    m_log.takeChangedElsewhere();
    if (counted)
        m_logCount = counted.value();
    loggridfill();
}

bool PhoneLogWindow::readLog(const std::function<void(QByteArrayView calls)>& visit)
{
    // What is read here is listed or printed afresh: a log that another program replaced needs
    // no more than its fresh count.
    if (auto ready = recountIfReopened(m_log, m_logCount);
        !ready && ready.error().kind != StoreError::Kind::ChangedElsewhere) {
        reportStoreFailure(prompter(), ReadFailed, ready.error());
        return false;
    }
    // The byte budget keeps the read to the counted records: with a count of 2, a first piece
    // holding 5 records is cut to 2, left reaches 0 and the callback returns false to end the
    // read. A negative count clamps to 0.
    qsizetype left = qsizetype(std::max(m_logCount, 0)) * LogLength;
    const StoreStatus read = m_log.readInPieces([&](QByteArrayView calls) {
        const QByteArrayView counted = calls.first(std::min(calls.size(), left));
        left -= counted.size();
        visit(counted);
        return left > 0;
    });
    // A failing read is reported with the same text as a failing recount.
    if (!read) {
        reportStoreFailure(prompter(), ReadFailed, read.error());
        return false;
    }
    return true;
}

std::optional<std::vector<LogRecord>> PhoneLogWindow::listedCalls()
{
    // The box's text is taken once, so the whole read filters by a single user.
    const MadeFrom madeFrom(userText());
    std::vector<LogRecord> calls;
    const bool read = readLog([&](QByteArrayView log) { decodeRecordsInto(calls, log, madeFrom); });
    if (!read)
        return std::nullopt;
    return calls;
}

void PhoneLogWindow::loggridfill()
{
    PhoneGrid& grid = *m_ui->callGrid;
    // Rows, selection and the listed numbers are reset before anything is read, so a failed or
    // empty read leaves only the blank row with nothing chosen.
    grid.clearRows();
    grid.clearSelection();
    grid.setCurrentCell(1, 0); // the blank row: nothing chosen
    m_listedNumbers.clear();
    if (m_logCount <= 0)
        return;

    // The caller decides which calls are listed; their cells are decoded as they are shown.
    // The grid let go of the rows listed last: their buffer takes the new ones.
    auto rows = StoredRows::reusing(std::move(m_listedRows), LogLength, callCells());
    const MadeFrom madeFrom(userText());
    // number counts every record handed to listed, matched or not, so it is the record's 1-based
    // place in the file: if only records 1 and 3 belong to the user, m_listedNumbers becomes {1,
    // 3}, one entry per grid row in order.
    int number = 0;
    const auto listed = [&](QByteArrayView call) {
        ++number;
        if (!madeFrom(call))
            return false;
        m_listedNumbers.push_back(number);
        return true;
    };
    // A failed read or a user with no calls drops the numbers collected so far, so no row can be
    // tied to a stale record.
    if (!readLog([&](QByteArrayView calls) { rows->list(calls, listed); }) || rows->rowCount() == 0) {
        m_listedNumbers.clear();
        return;
    }
    // A pointer to these rows is kept so the next fill can reuse their buffer.
    m_listedRows = rows;
    grid.appendRows(std::move(rows));

    // The newest call is the last row: it is made both the selected and the current row, and its
    // whole row is highlighted.
    const int newest = grid.gridRows();
    grid.setSelectedRow(newest);
    grid.setCurrentCell(newest, 0);
    grid.selectCells(newest, 0, grid.columns() - 1);
}

void PhoneLogWindow::takeChoice(PhoneGrid::Report report)
{
    m_ui->callGrid->takeChoice(report);
}

// ---------------------------------------------------------------------------------------------
// Commands

void PhoneLogWindow::copyCurrentRow()
{
    PhoneGrid& grid = *m_ui->callGrid;
    Clipboard& clipboard = platform().clipboard;
    // The clipboard is emptied first, so a blank row leaves nothing on it.
    clipboard.clear();
    if (grid.currentCellText().isEmpty() && grid.gridRows() > 1) {
        // On the blank row the highlight moves up to the row above; the copy stays empty.
        const int above = grid.selectionStartRow() - 1;
        if (above >= 1)
            grid.selectCells(above, 0, grid.columns() - 1);
    }
    const int row = grid.currentRow();
    // The cells, the index cell among them, are joined with no separator; a row below 1 copies
    // empty text.
    clipboard.setText(row >= 1 ? grid.rowCells(row).join(QString()) : QString());
}

void PhoneLogWindow::exportListedCalls()
{
    if (const auto calls = listedCalls())
        exportCalls(*calls, userText(), platform().fileChooser, prompter());
}

void PhoneLogWindow::deleteSelectedCall()
{
    const QString notDeleted = QCoreApplication::translate("Vesmarin", "The call was not deleted; ") + LogFile
        + QCoreApplication::translate("Vesmarin", " keeps all its records.");
    const auto reportRefused = [this, &notDeleted](const StoreError& error) {
        // A refused change is reported, with readLogAgain as the way to list the log again after
        // it.
        reportRefusedChange(prompter(), notDeleted, error, [this] { readLogAgain(); });
    };
    // Unlike readLog, a deletion refuses any failure of the recount, ChangedElsewhere included,
    // since the row numbers it relies on may no longer fit the file.
    if (auto ready = recountIfReopened(m_log, m_logCount); !ready) {
        reportRefused(ready.error());
        return;
    }
    if (m_logCount <= 0) {
        prompter().message(QCoreApplication::translate("Vesmarin", "No records yet"),
                           QCoreApplication::translate("Vesmarin", "No records!"));
        return;
    }
    if (prompter().message(
            QCoreApplication::translate("Vesmarin", "Are you sure you want to Delete the selected record?"),
            QCoreApplication::translate("Vesmarin", "Delete?"), Buttons::OkCancel)
        != Answer::Ok)
        return;

    PhoneGrid& grid = *m_ui->callGrid;
    const int row = grid.selectedRow();
    // A row that is no listed call has no date: deleting by an empty one would hit every
    // record whose date is blank.
    if (grid.currentCellText().isEmpty() || row < 1 || row > grid.gridRows()) {
        prompter().message(QCoreApplication::translate("Vesmarin", "No record selected"),
                           QCoreApplication::translate("Vesmarin", "No record!"));
        return;
    }
    // The date cell becomes current, and its trimmed text names the moment whose calls are
    // deleted.
    grid.setCurrentCell(row, DateColumn);
    const QString date = trimBlanks(grid.cellText(row, DateColumn));

    // The call as listed: its record, which must still hold what the row shows (its four fields
    // are the whole record), so that a log another program reordered meanwhile loses nothing.
    // Every other call of that date and time goes with it, whoever made it; the others keep
    // their order.
    const QStringList cells = grid.rowCells(row);
    // Row 1 takes the first entry of m_listedNumbers; a row past those numbers gives 0. The text
    // drops the index cell and joins the four field cells into the stored encoding, so it can be
    // compared with the record bytes.
    const ShownRecord shown{row <= int(m_listedNumbers.size()) ? m_listedNumbers[row - 1] : 0,
                            toCp1252(cells.mid(1).join(QString()))};
    // The date is held in its stored form, so the filter compares stored bytes.
    const StoredText moment(date);
    const StoreResult<int> remaining =
        deleteShownRecord(m_log, LogTempFile, shown, CloseScope::AllFiles, [&moment](int, QByteArrayView record) {
            return !moment.matches(fieldOf(record, CallDateField));
        });
    if (!remaining) {
        reportRefused(remaining.error());
        // After ChangedElsewhere the report's readLogAgain takes over the listing; other failures
        // still go on to reopen the files and list again.
        if (remaining.error().kind == StoreError::Kind::ChangedElsewhere)
            return;
    }
    // Reopening recounts the log, so the listing that follows uses the count after the deletion.
    openFiles();
    loggridfill();
}

void PhoneLogWindow::printLogOnce()
{
    // A failed read has already been reported, so nothing more is said here.
    const auto calls = listedCalls();
    if (!calls)
        return;
    Printer& printer = platform().printer;
    // A single print starts its heading on the first line.
    if (!printPhoneLog(printer, userText(), *calls, LogHeading::OnFirstLine))
        reportPrinterFailure(prompter(), QCoreApplication::translate("Vesmarin", "The phone log was not printed."),
                             printer);
}

void PhoneLogWindow::printLogCopies()
{
    // The calls are read before the copy count is asked for, so every copy prints the same list.
    if (const auto calls = listedCalls())
        printPhoneLogCopies(prompter(), platform().printer, userText(), *calls);
}

void PhoneLogWindow::showBasicHelp()
{
    showHelpBox(prompter(), HelpTitle, HelpText);
}

} // namespace ves
