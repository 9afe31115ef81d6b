/*
 * The new memo path and the update path: makeOrFinishMemo toggles between startNewMemo, which
 * clears the boxes, stamps the time and enters Adding, and finishNewMemo, which saves through
 * saveNewMemo and goes idle unless the write failed. saveNewMemo refuses a memo with neither text
 * nor From/About, makes Memos.dat ready, appends the record and adds its alarm to the alarm
 * clock's table. updateCurrentMemo writes the boxes back over the listed memo on show, only while
 * the file still holds it as m_shownStored, then refreshes its alarm and shows it again.
 */
#include "memos/MemoWindow.h"
#include "platform/TranslatedText.h"

#include "ui_MemoWindow.h"

#include "memos/MemoTextBox.h"
#include "memos/MemoWindowTexts.h"
#include "platform/DateText.h"
#include "store/Blanks.h"

#include <QScopedValueRollback>

// A new memo from its start to its save, and the update of the memo on show.

namespace ves {

using namespace memowindow;

namespace {

const TranslatedText InsufficientMemo =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Insufficient information in the present Memo, it will not be saved"));
const TranslatedText InsufficientRecord = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin", "Insufficient information in the present record, it will not be saved"));
const TranslatedText AddFailed = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The most recent 'Add' record failed"));
const TranslatedText ChangeFailed =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The most recent change record failed"));

// A memo as the file gives it back: every field cut or padded to its width.
MemoRecord asStored(const MemoRecord& memo)
{
    // The round trip through the record bytes gives the alarm table the same cut and padded values
    // a later read of Memos.dat would give.
    return decodeRecord<MemoRecord>(encodeRecord(memo));
}

} // namespace

void MemoWindow::makeOrFinishMemo()
{
    if (m_mode == Mode::Adding)
        finishNewMemo();
    else
        startNewMemo();
}

void MemoWindow::startNewMemo()
{
    // Counts every memo begun, also one later refused as empty, so the status shows 1, 2, 3 and so
    // on for each start.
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
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Adding New Memo Number ")
                               + QString::number(m_newMemos) + u'!');
    m_ui->alarmLabel->setText(QCoreApplication::translate("Vesmarin", "Click 'Alarm' to set an alarm for this Memo"));
}

bool MemoWindow::finishNewMemo()
{
    if (m_mode != Mode::Adding)
        return true;
    // A Refused save still goes idle and drops the empty memo; only Failed keeps Adding, so the
    // typed text stays in the boxes.
    if (saveNewMemo() == Saved::Failed)
        return false;
    setMode(Mode::Idle);
    showInstructions();
    m_ui->fromAboutEdit->clear();
    m_ui->statusLabel->setText(QString::number(m_newMemos) + QCoreApplication::translate("Vesmarin", " New Memos!"));
    m_ui->alarmLabel->setText(alarmtexts::NotSet);
    return true;
}

MemoWindow::Saved MemoWindow::saveNewMemo()
{
    const QString text = m_textBox->text();
    const QString fromAbout = m_ui->fromAboutEdit->text();
    // Only truly empty boxes are refused: a text of blanks is not empty here.
    if (text.isEmpty() && fromAbout.isEmpty()) {
        m_prompts.message(InsufficientMemo);
        // The stamp set when the memo was begun is replaced, since no memo was saved.
        m_ui->timeAndDateLabel->setText(NoStampCaption);
        m_ui->alarmLabel->setText(alarmtexts::NotSet);
        return Saved::Refused;
    }
    MemoRecord memo;
    memo.MemoTo = trimBlanks(addressee());
    memo.FromAbout = trimBlanks(fromAbout);
    memo.MemoDate = trimBlanks(m_ui->timeAndDateLabel->text());
    memo.MemoText = trimBlanks(text);
    memo.AlarmDate = m_aldate;
    memo.AlarmTime = m_altime;

    // Without this, the append and the count could rest on a file another window closed or another
    // program replaced; any error, ChangedElsewhere included, stops the save.
    if (auto ready = memosReady(); !ready) {
        reportFailure(AddFailed, ready.error());
        return Saved::Failed;
    }
    auto added = m_memos.appendRecord(memo);
    if (!added) {
        reportFailure(AddFailed, added.error());
        return Saved::Failed;
    }
    // The append's result is taken as the new record count.
    m_memoCount = added.value();
    // The alarm table follows the append in memory instead of reading every alarm field again.
    m_alarmClock->alarms().append(asStored(memo));
    return Saved::Written;
}

void MemoWindow::updateMemo()
{
    if (m_mode != Mode::Viewing) {
        m_prompts.message(
            QCoreApplication::translate("Vesmarin", "Update cancelled, only possible while Viewing Memos"));
        return;
    }
    updateCurrentMemo();
}

bool MemoWindow::updateCurrentMemo()
{
    // True for the whole call and restored on every return, so a change of Memos.dat found during
    // it leaves the boxes as typed.
    const QScopedValueRollback updating(m_updating, true);
    if (auto ready = memosReady(); !ready) {
        reportFailure(ChangeFailed, ready.error());
        return false;
    }
    // An empty file has no memo to update: false without a message.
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
    // Fields not taken from the boxes, such as the addressee, stay as last read.
    MemoRecord memo = m_currentMemo; // keeps its addressee
    memo.FromAbout = trimBlanks(fromAbout);
    memo.MemoDate = trimBlanks(m_ui->timeAndDateLabel->text());
    memo.MemoText = trimBlanks(text);
    memo.AlarmDate = m_aldate;
    memo.AlarmTime = m_altime;
    // Written only over the memo as it was shown: not over another that another program put
    // at its place meanwhile.
    const int recordNumber = m_memoList[m_listPos - 1];
    // m_shownStored is what the record must still hold; another program's record at that place
    // makes the write fail.
    if (auto written = m_memos.writeRecord(recordNumber, memo, m_shownStored); !written) {
        reportFailure(ChangeFailed, written.error());
        return false;
    }
    // The next update then expects the bytes just written.
    m_shownStored = encodeRecord(memo);
    m_alarmClock->alarms().replace(recordNumber, asStored(memo));
    m_prompts.message(QCoreApplication::translate("Vesmarin", "Memo updated!"),
                      QCoreApplication::translate("Vesmarin", "Update Successful"));
    // The result is whether the memo could be read again and shown.
    return showCurrentMemo();
}

} // namespace ves
