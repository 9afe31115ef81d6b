#include "memos/MemoWindow.h"
#include "platform/TranslatedText.h"

#include "ui_MemoWindow.h"

#include "memos/AlarmClock.h"
#include "memos/AlarmDialog.h"
#include "memos/MemoWindowTexts.h"
#include "platform/QtPrompter.h"
#include "shell/widgets/UserSelector.h"
#include "store/Blanks.h"

#include <QPointer>

#include <algorithm>
#include <utility>

// The memo window's alarms: the alarm table read from the file, the Alarm command and the
// display of an alarm memo that the alarm clock finds due.

namespace ves {

using namespace memowindow;

namespace {

// Whether a password may keep the memos to `addressee` from other eyes: some user of that name
// has one. An unreadable book counts as a password.
bool passwordMayGuard(RecordFile& book, const QString& addressee)
{
    if (addressee == UserSelector::AllUsers)
        return false;
    const auto users = book.readAll<UserRecord>();
    if (!users)
        return true;
    return std::any_of(users.value().begin(), users.value().end(), [&](const UserRecord& user) {
        return trimBlanks(user.Name) == addressee && !trimBlanks(user.Password).isEmpty();
    });
}

// The first line of a memo's text that holds more than blanks.
QString firstLineOf(const QString& memoText)
{
    for (const QStringView line : QStringView(memoText).split(u'\n')) {
        const QString trimmed = line.trimmed().toString();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return {};
}

void bringToFront(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

void MemoWindow::notifyAlarm(const MemoRecord& memo, const QString& addressee)
{
    // A memo behind a password shows on the desktop only that it is there: its text waits for
    // the password in this window.
    Notifier::Notice notice{QCoreApplication::translate("Vesmarin", "Alarm memo for ") + addressee, {}};
    if (!passwordMayGuard(m_book, addressee))
        notice.body = firstLineOf(memo.MemoText);
    platform().notifier.notify(notice, [window = QPointer<QWidget>(this)] {
        if (window)
            bringToFront(*window);
    });
}

void MemoWindow::setUpAlarmClock()
{
    m_alarmClock = new AlarmClock(
        platform().clock, m_prompts,
        [this](int recordNumber, std::optional<StoreError>& failure) { return showAlarm(recordNumber, failure); },
        this);
}

void MemoWindow::alarmTick()
{
    m_alarmClock->tick();
}

bool MemoWindow::buildAlarmTable()
{
    AlarmTable& alarms = m_alarmClock->alarms();
    alarms.clear();
    if (m_memoCount == 0)
        return true;
    // Only the alarm fields are read: a full memo file is mostly memo text.
    auto fields = m_memos.readField(AlarmTable::AlarmFieldsOffset, AlarmTable::AlarmFieldsWidth);
    if (!fields) {
        reportFailure(QCoreApplication::translate("Vesmarin", "The memos' alarms could not be read."), fields.error());
        return false;
    }
    QByteArray& all = fields.value();
    all.truncate(std::min<qsizetype>(all.size(), qsizetype(m_memoCount) * AlarmTable::AlarmFieldsWidth));
    alarms.rebuildFromStored(all);
    return true;
}

StoreStatus MemoWindow::rebuildAlarmTable()
{
    auto fields = m_memos.readField(AlarmTable::AlarmFieldsOffset, AlarmTable::AlarmFieldsWidth);
    if (!fields)
        return fields.error();
    m_alarmClock->alarms().rebuildFromStored(fields.value());
    return {};
}

void MemoWindow::attachAlarm()
{
    if (m_mode == Mode::Idle) {
        m_prompts.message(alarmtexts::NothingToAttachTo, alarmtexts::NothingToAttachToTitle);
        return;
    }
    {
        const MemoPrompts::Wait dialogOpen(m_prompts);
        AlarmDialog dialog(platform(), m_altime, m_aldate, this);
        dialog.exec();
        m_altime = dialog.altime();
        m_aldate = dialog.aldate();
    }
    if (m_mode == Mode::Viewing)
        updateCurrentMemo(); // whichever way the dialog was closed
    else if (m_mode == Mode::Adding)
        m_ui->alarmLabel->setText(alarmtexts::alarmLine(m_aldate, m_altime));
}

AlarmClock::Shown MemoWindow::alarmNotShown(const StoreError& error, std::optional<StoreError>& failure)
{
    if (error.kind == StoreError::Kind::ChangedElsewhere) {
        // The alarms were read again from the file another program left, so the record numbers
        // of this scan are stale: it stops, and the next tick scans the alarms read again.
        reportFailure(MemosNotRead, error);
        return AlarmClock::Shown::Stopped;
    }
    failure = error;
    return AlarmClock::Shown::Failed;
}

AlarmClock::Shown MemoWindow::showAlarm(int recordNumber, std::optional<StoreError>& failure)
{
    if (auto ready = filesReady(); !ready)
        return alarmNotShown(ready.error(), failure);
    if (!finishNewMemo())
        return AlarmClock::Shown::Stopped; // the memo being entered could not be saved and stays
    if (m_mode != Mode::Viewing)
        startViewing();

    auto memo = readMemo(recordNumber);
    if (!memo)
        return alarmNotShown(memo.error(), failure);
    m_prompts.beep();
    const QString addressee = trimBlanks(memo.value().MemoTo);
    notifyAlarm(memo.value(), addressee);
    m_prompts.message(alarmtexts::announcement(addressee), alarmtexts::AnnouncementTitle);

    // The addressee's password is asked over this window, wherever the user is working.
    const auto admitsAddressee = [this, &addressee] {
        const BoxOwner overThisWindow(*this);
        return m_users->setTextForAlarm(addressee);
    };
    if (!admitsAddressee()) {
        m_prompts.message(alarmtexts::WrongPassword, alarmtexts::WrongPasswordTitle);
        if (!admitsAddressee()) {
            m_prompts.message(alarmtexts::notShown(addressee), alarmtexts::NotShownTitle);
            stopViewing();
            return AlarmClock::Shown::Done;
        }
    }

    const auto place = std::find(m_memoList.begin(), m_memoList.end(), recordNumber);
    if (place == m_memoList.end())
        return AlarmClock::Shown::Done; // a memo to nobody in the list is announced, not shown
    m_listPos = static_cast<int>(place - m_memoList.begin()) + 1;
    if (!showCurrentMemo())
        return AlarmClock::Shown::Stopped;
    m_prompts.message(alarmtexts::Displayed, alarmtexts::DisplayedTitle);
    return AlarmClock::Shown::Done;
}

} // namespace ves
