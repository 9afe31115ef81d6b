// The address window's add, update and undo.
#include "addresses/AddressWindow.h"
#include "platform/TranslatedText.h"

#include "ui_AddressWindow.h"

#include "addresses/RateFields.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FileCounts.h"
#include "shell/widgets/AddressBoxes.h"
#include "shell/widgets/RecordScrollBar.h"
#include "shell/widgets/UserSelector.h"

#include <QScopedValueRollback>

namespace ves {

namespace {

// Shared by saveNewRecord and updateCurrentRecord: an add and an update both refuse a record with
// neither a name nor an address.
const TranslatedText InsufficientMessage = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin", "Insufficient information in the present record, it will not be saved"));
const TranslatedText AddFailedMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The most recent 'Add' record failed"));
const TranslatedText ChangeFailedMessage =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The most recent change record failed"));

} // namespace

// The result of finishAdd is dropped here: when the save fails the window stays adding, so the
// boxes keep what was typed for another try.
void AddressWindow::makeOrSaveRecord()
{
    if (m_mode == Mode::Adding)
        finishAdd();
    else
        startAdd();
}

void AddressWindow::startAdd()
{
    // Viewing has already stopped when the gate is asked, so a refused user leaves the window not
    // viewing and not adding.
    if (m_mode == Mode::Viewing)
        stopViewing();
    if (!m_users->admitCurrentUser())
        return;
    m_mode.set(Mode::Adding);
    m_boxes->clear(NoNumberCaption);
    m_rate->reset();
    m_scrollBar->place(1, 1, 1);
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Adding New Record!"));
}

bool AddressWindow::finishAdd()
{
    // True when no add runs, so sort, find, print and the contacts commands can call it first
    // without checking the mode; only a save that did not finish keeps the window adding.
    if (m_mode != Mode::Adding)
        return true;
    if (!saveNewRecord())
        return false;
    leaveAdd();
    return true;
}

bool AddressWindow::lacksNameAndAddress() const
{
    // Both boxes must be empty: a name alone or an address alone is enough to save. Nothing is
    // trimmed, so a box holding only blanks counts as filled.
    return m_ui->nameEdit->text().isEmpty() && m_ui->addressEdit->text().isEmpty();
}

PhoneRecord AddressWindow::recordFromWindow(const QString& owner) const
{
    PhoneRecord record;
    m_boxes->fillAddress(record);
    // Telephone and Owner are stored trimmed of blanks; the other fields are whatever the boxes
    // and rate fields put in.
    record.Telephone = trimBlanks(m_boxes->phoneCaption());
    m_rate->fill(record);
    record.Owner = trimBlanks(owner);
    return record;
}

bool AddressWindow::saveNewRecord()
{
    if (lacksNameAndAddress()) {
        prompter().message(InsufficientMessage);
        return true; // nothing to keep: the add is dropped
    }
    // An add kept through an activation was let in before the reload.
    if (!m_rememberedOwner && !m_users->admitCurrentUser())
        return false;
    // Repeats until a number is given: each pass tells the user and asks again, so the record is
    // never appended without a phone number.
    while (m_boxes->hasNoNumber()) {
        prompter().message(QCoreApplication::translate(
            "Vesmarin", "No Phone Number for the previously added record, one will now be requested"));
        m_boxes->enterPhoneNumber();
    }
    // A failure here, like a failed append below, returns false, so the add goes on with its boxes
    // intact.
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(AddFailedMessage, ready.error());
        return false;
    }
    // An owner remembered across an activation wins over the box, which the reload set back to
    // "All": an add begun for one user is saved for that user, not for "All".
    const PhoneRecord record = recordFromWindow(m_rememberedOwner.value_or(userText()));
    auto added = m_phone.appendRecord(record);
    if (!added) {
        reportFailure(AddFailedMessage, added.error());
        return false;
    }
    m_phoneCount = added.value();
    return true;
}

void AddressWindow::leaveAdd()
{
    m_mode.set(Mode::Idle);
    m_boxes->clear(IdleCaption);
    m_rate->reset();
    m_ui->statusLabel->setText(QCoreApplication::translate("Vesmarin", "Add Address/Phone Number Mode"));
}

void AddressWindow::updateRecord()
{
    if (m_mode != Mode::Viewing) {
        prompter().message(QCoreApplication::translate(
            "Vesmarin", "Update cancelled, only possible while Viewing Address/Phone Records"));
        return;
    }
    if (!m_users->admitCurrentUser())
        return;
    // m_updating is set back on every return, so it is true only while this update runs, which is
    // when a reread after a refused write must keep the typed boxes as a new record.
    const QScopedValueRollback updating(m_updating, true);
    if (updateCurrentRecord())
        prompter().message(QCoreApplication::translate("Vesmarin", "Update successful"),
                           QCoreApplication::translate("Vesmarin", "Record updated"));
}

bool AddressWindow::updateCurrentRecord()
{
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(ChangeFailedMessage, ready.error());
        return false;
    }
    // An empty Phone.dat has nothing to update; this returns without a message.
    if (m_phoneCount == 0)
        return false;
    if (lacksNameAndAddress()) {
        prompter().message(InsufficientMessage);
        return false;
    }
    // Asked before the position check, so a phone number is requested even when the write is then
    // refused.
    m_boxes->askPhoneUntilGiven();
    if (m_listPos < 1 || m_listPos > static_cast<int>(m_recordList.size())) {
        // An empty list has no record to write back.
        prompter().message(ChangeFailedMessage);
        return false;
    }
    // The owner becomes the user in the box, so a record of another owner that is updated while a
    // named user is chosen is written with that user as its owner.
    const PhoneRecord changed = recordFromWindow(userText());
    // Written only over the record as it was shown: another program may have moved it.
    if (auto written = m_phone.writeRecord(m_recordList[m_listPos - 1], changed, m_shownStored); !written) {
        reportFailure(ChangeFailedMessage, written.error());
        return false;
    }
    // The new stored form becomes what the next update or delete must find, so a second update of
    // the same record in a row still matches.
    m_currentRecord = changed;
    m_shownStored = encodeRecord(changed);
    showRecordPosition();
    return true;
}

void AddressWindow::undoChanges()
{
    switch (m_mode.current()) {
    case Mode::Adding:
        if (prompter().message(QCoreApplication::translate("Vesmarin", "Do you want to cancel the 'Add'"),
                               QCoreApplication::translate("Vesmarin", "Undo Add?"), Buttons::YesNo)
            == Answer::Yes)
            leaveAdd();
        return;
    case Mode::Viewing:
        // Reads the record at m_listPos again and shows it over whatever was typed; when that read
        // fails, showCurrentRecord reports it and the success message is not shown.
        if (showCurrentRecord())
            prompter().message(
                QCoreApplication::translate("Vesmarin", "Any changes to the present record are now undone!"),
                QCoreApplication::translate("Vesmarin", "Undo successful"));
        return;
    case Mode::Idle:
        prompter().message(QCoreApplication::translate("Vesmarin", "Can not undo, no current record!"),
                           QCoreApplication::translate("Vesmarin", "No Undo"));
        return;
    }
}

} // namespace ves
