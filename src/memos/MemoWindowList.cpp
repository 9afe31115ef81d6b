/*
 * Keeps the list of memos the chosen user may view, which one is on show and at what place, and
 * runs the delete and find commands over that list. buildMemoList and followShownMemo refill
 * m_memoList from the MemoTo field alone through listMemos. showCurrentMemo then reads one stored
 * record, keeps its bytes in m_shownStored, decodes it and fills the window, and showMemoPosition
 * sets the scroll bar and status line. m_listPos is 1-based and is 0 when the list is empty; the
 * methods index m_memoList[m_listPos - 1] on that rule. buildMemoList and showCurrentMemo do
 * nothing in Adding mode.
 */
#include "memos/MemoWindow.h"
#include "platform/TranslatedText.h"

#include "ui_MemoWindow.h"

#include "memos/MemoFind.h"
#include "memos/MemoTextBox.h"
#include "memos/MemoWindowTexts.h"
#include "shell/lists/FieldSpan.h"
#include "shell/lists/FileCounts.h"
#include "shell/lists/PositionText.h"
#include "shell/lists/Visibility.h"
#include "shell/widgets/RecordScrollBar.h"
#include "shell/widgets/UserSelector.h"
#include "store/Blanks.h"

#include <algorithm>

// The memo list of the chosen user while viewing: which memos it holds, the one on show and its
// place, and the commands that work on the list (delete and find).

namespace ves {

using namespace memowindow;

namespace {

// Temporary file name handed to deleteShownRecord for the delete.
const QString MemoTempFile = QString::fromLatin1(RecordTraits<MemoRecord>::TempFile);
// Place and width of the MemoTo field inside one fixed-length memo record, so every memo's
// addressee can be read without reading whole records.
constexpr FieldSpan MemoToField = fieldSpan(&MemoRecord::MemoTo);

} // namespace

// Lists the memos visible to the chosen user and shows the last one in the list. Record numbers
// are listed in rising order, so that is the memo with the highest record number. For a list of
// records 2, 5 and 9, m_listPos becomes 3 and record 9 is shown. For an empty list m_listPos stays
// 0 and showCurrentMemo shows the no-memo state.
void MemoWindow::buildMemoList()
{
    if (m_mode == Mode::Adding)
        return;
    // A failed read leaves the list empty, which the steps below then show as having no memos.
    listMemos();
    m_listPos = static_cast<int>(m_memoList.size());
    showCurrentMemo();
}

// Refills m_memoList with 1-based record numbers taken from the MemoTo column alone and puts
// m_listPos at 0. It returns false, with the list left empty, when that column cannot be read, and
// it never changes what the window shows.
bool MemoWindow::listMemos()
{
    m_memoList.clear();
    m_listPos = 0;
    // The addressee decides: only MemoTo is read, and no memo is decoded for the list.
    const auto addressees = readMemoField(MemoToField.offset, MemoToField.width);
    if (!addressees)
        return false;
    const StoredVisibility visible(userText());
    const int width = MemoToField.width;
    // n counts records from 1 while at steps one field width through the column. With a width of
    // 30 and 90 bytes, records 1, 2 and 3 sit at offsets 0, 30 and 60. A short tail that is not a
    // whole field fails the at + width test and is left out.
    for (qsizetype at = 0, n = 1; at + width <= addressees->size(); at += width, ++n) {
        const QByteArrayView memoTo = QByteArrayView(*addressees).sliced(at, width);
        // The field is judged as stored, still padded, against the chosen user's text.
        if (visible(memoTo))
            m_memoList.push_back(static_cast<int>(n));
    }
    return true;
}

// Relists after the memo file may have changed and tries to keep the same memo on show. It notes
// the record number and place on show, relists, then asks findStoredRecord for the record that now
// holds the bytes last shown. If that memo is still listed it stays on show at its new place.
// Otherwise an update in progress keeps the typed text as a new memo. In any other case the old
// place is kept within the new list, so place 4 in a list now of 3 becomes 3.
void MemoWindow::followShownMemo()
{
    const int listCount = static_cast<int>(m_memoList.size());
    // 0 stands for nothing on show: either the list is empty or the place is out of range.
    const int shown = m_listPos >= 1 && m_listPos <= listCount ? m_memoList[m_listPos - 1] : 0;
    const int place = m_listPos;
    listMemos();
    if (shown > 0 && !m_shownStored.isEmpty()) {
        const auto found = findStoredRecord(m_memos, m_shownStored, shown);
        const auto listed = found ? std::find(m_memoList.begin(), m_memoList.end(), found.value()) : m_memoList.end();
        if (listed != m_memoList.end()) {
            m_listPos = static_cast<int>(listed - m_memoList.begin()) + 1;
            // Only the place and status change. The text on screen already matches m_shownStored,
            // so the memo is not read again.
            showMemoPosition();
            return;
        }
    }
    // An update is under way and its memo is no longer listed, so the typed changes are kept
    // rather than replaced by another memo.
    if (m_updating) {
        keepTypedAsNewMemo();
        return;
    }
    m_listPos = m_memoList.empty() ? 0 : std::clamp(place, 1, static_cast<int>(m_memoList.size()));
    showCurrentMemo();
}

void MemoWindow::keepTypedAsNewMemo()
{
    // The memo being changed was deleted by another program: what was typed stays, for the
    // memo's addressee with its stamp and alarm, and Finished/Save adds it as a new memo.
    setMode(Mode::Adding);
    m_users->setText(trimBlanks(m_currentMemo.MemoTo)); // not viewing: no question, no list
    // The stored bytes, the list and the scroll bar are emptied, so nothing still ties the typed
    // text to a record number. The status line then numbers the memo among the new ones.
    m_shownStored.clear();
    m_memoList.clear();
    m_listPos = 0;
    m_scrollBar->place(0, 0, 0);
    ++m_newMemos;
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Adding New Memo Number ")
                               + QString::number(m_newMemos) + u'!');
}

// Shows the memo at m_listPos, or the empty state when the list is empty. It returns false only
// after a failed read has ended viewing. While the list is not empty, m_listPos must lie from 1 to
// the list size. In Adding mode the window is left as it is and the call counts as success.
bool MemoWindow::showCurrentMemo()
{
    if (m_mode == Mode::Adding)
        return true;
    if (m_memoList.empty()) {
        // Nothing is on show, so followShownMemo has no stored bytes to look for.
        m_shownStored.clear();
        m_textBox->setText({});
        m_ui->fromAboutEdit->clear();
        m_ui->timeAndDateLabel->setText(NoStampCaption);
        m_ui->alarmLabel->setText(alarmtexts::NotSet);
    } else {
        // The stored bytes are read rather than a decoded memo, so they can be kept for deleteMemo
        // and followShownMemo.
        auto stored = readStoredMemo(m_memoList[m_listPos - 1]);
        if (!stored) {
            reportFailure(QCoreApplication::translate("Vesmarin", "The memo could not be read."), stored.error());
            if (stored.error().kind == StoreError::Kind::ChangedElsewhere)
                return m_mode == Mode::Viewing; // read again: the memo now in its place is on show
            stopViewing();
            return false;
        }
        // m_shownStored keeps the exact bytes on show. deleteShownRecord and findStoredRecord are
        // handed them to pick out this memo later.
        m_shownStored = std::move(stored).value();
        m_currentMemo = decodeRecord<MemoRecord>(m_shownStored);
        m_textBox->setText(trimBlanks(m_currentMemo.MemoText));
        m_ui->fromAboutEdit->setText(trimBlanks(m_currentMemo.FromAbout));
        m_altime = trimBlanks(m_currentMemo.AlarmTime);
        m_aldate = trimBlanks(m_currentMemo.AlarmDate);
        // The stamp is shown as decoded, without trimming.
        m_ui->timeAndDateLabel->setText(m_currentMemo.MemoDate);
        m_ui->alarmLabel->setText(alarmtexts::alarmLine(m_aldate, m_altime));
    }
    showMemoPosition();
    return true;
}

// Sets the scroll bar and status line for the current place, and does so only while viewing. An
// empty list also puts its no-memo texts in the boxes. The status adds " (To All)" when the memo's
// addressee differs from the chosen user, the case deleteMemo calls a memo left to All users.
void MemoWindow::showMemoPosition()
{
    if (m_mode != Mode::Viewing)
        return;
    if (m_memoList.empty()) {
        m_scrollBar->place(0, 0, 0);
        m_textBox->setText(QCoreApplication::translate("Vesmarin", "No Memos to this user!"));
        m_ui->fromAboutEdit->clear();
        m_ui->timeAndDateLabel->setText(QCoreApplication::translate("Vesmarin", "Message Time And Date"));
        m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "No Memos Yet"));
        return;
    }
    const int listCount = static_cast<int>(m_memoList.size());
    m_scrollBar->place(1, listCount, m_listPos);
    QString status = positionText(QCoreApplication::translate("Vesmarin", "Memo No."), m_listPos, listCount)
        + QCoreApplication::translate("Vesmarin", " For ") + userText();
    // Both sides are trimmed because the stored field is padded to its width.
    if (trimBlanks(m_currentMemo.MemoTo) != trimBlanks(userText()))
        status += QCoreApplication::translate("Vesmarin", " (To All)");
    m_ui->statusLabel->setText(status);
}

// Ignores moves outside viewing and moves to the place already shown, so the memo is not read
// twice. A value outside 1 to the list size only redraws the bar at m_listPos.
void MemoWindow::scrollBarMoved(int value)
{
    if (m_mode != Mode::Viewing || value == m_listPos)
        return;
    if (value < 1 || value > static_cast<int>(m_memoList.size())) {
        showMemoPosition();
        return;
    }
    m_listPos = value;
    showCurrentMemo();
}

// Deletes the memo on show after a Yes, and after a second Ok when its addressee is not the chosen
// user. The list is then rebuilt and the memo that stood before the deleted one is shown.
void MemoWindow::deleteMemo()
{
    if (m_mode == Mode::Adding) {
        // The memo being entered is dropped (with the refusal of an empty memo).
        m_textBox->setText({});
        m_ui->fromAboutEdit->clear();
        finishNewMemo();
        return;
    }
    if (m_mode == Mode::Idle) {
        m_prompts.message(QCoreApplication::translate("Vesmarin", "Can't delete unless Viewing Memos"));
        return;
    }
    if (m_prompts.message(QCoreApplication::translate("Vesmarin", "Are you sure you wish to delete this memo?"),
                          QCoreApplication::translate("Vesmarin", "Delete?"), Buttons::YesNo)
        != Answer::Yes)
        return;
    const QString notDeleted = QCoreApplication::translate("Vesmarin", "The memo was not deleted; ") + MemoFile
        + QCoreApplication::translate("Vesmarin", " keeps all its memos.");
    if (auto ready = memosReady(); !ready) {
        reportFailure(notDeleted, ready.error());
        return;
    }
    // An empty file or an empty list leaves nothing to delete.
    if (m_memoCount == 0 || m_memoList.empty()) {
        m_prompts.message(QCoreApplication::translate("Vesmarin", "No Memos yet, so no Delete!"),
                          QCoreApplication::translate("Vesmarin", "No Memos"));
        return;
    }
    const QString user = trimBlanks(userText());
    if (trimBlanks(m_currentMemo.MemoTo) != user
        && m_prompts.message(QCoreApplication::translate("Vesmarin", "This memo was left to 'All' users, not '") + user
                                 + QCoreApplication::translate("Vesmarin", "', delete it anyway?"),
                             QCoreApplication::translate("Vesmarin", "Not Your Memo, Delete Anyway?"),
                             Buttons::OkCancel)
            != Answer::Ok)
        return;

    // Only the memo as it was shown goes; when another program put another memo at its place,
    // every memo stays.
    const int deleted = m_memoList[m_listPos - 1];
    const int place = m_listPos;
    auto remaining = deleteShownRecord(m_memos, MemoTempFile, {deleted, m_shownStored}, CloseScope::OwnFiles);
    // Runs before the result is checked, so it also runs on the failure path.
    m_memos.takeReopened();
    if (!remaining) {
        reportFailure(notDeleted, remaining.error());
        // After a failed delete the count is taken from the file again. If even that fails, the
        // old count stays.
        if (auto counted = m_memos.count())
            m_memoCount = counted.value();
        return;
    }
    m_memoCount = remaining.value();
    // The deleted record's alarm leaves the alarm table.
    m_alarmClock->alarms().remove(deleted);

    // A failed read inside buildMemoList can end viewing, hence the check that follows.
    buildMemoList();
    if (m_mode != Mode::Viewing || m_memoList.empty())
        return;
    // Steps back to the memo that stood before the deleted one. Deleting place 3 of 5 shows place
    // 2 of 4, and deleting place 1 shows the new first memo.
    m_listPos = place >= 2 ? place - 1 : 1;
    showCurrentMemo();
}

// Saves a memo being entered first, and refuses to run outside viewing. The place that MemoFind
// hands to the callback becomes m_listPos directly. The callback's result is false when showing
// failed or viewing has ended.
void MemoWindow::findMemos()
{
    if (!finishNewMemo())
        return;
    if (m_mode != Mode::Viewing) {
        m_prompts.message(QCoreApplication::translate("Vesmarin", "Can only 'Find' while Viewing Memos"));
        return;
    }
    const auto listed = readListedMemos();
    if (!listed)
        return;
    if (m_memoCount == 0) {
        m_prompts.message(QCoreApplication::translate("Vesmarin", "No Memos"));
        return;
    }
    MemoFind(m_prompts).run(*listed, [this](int place) {
        m_listPos = place;
        return showCurrentMemo() && m_mode == Mode::Viewing;
    });
}

} // namespace ves
