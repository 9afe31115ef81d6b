// The address window's commands on the whole file and for the chosen user: delete, sort, find,
// printing the user's records, the envelope and copying the shown address.
#include "addresses/AddressWindow.h"
#include "platform/TranslatedText.h"

#include "ui_AddressWindow.h"

#include "addresses/AddressPrintout.h"
#include "addresses/Envelope.h"
#include "addresses/PhoneFind.h"
#include "addresses/PhoneSort.h"
#include "addresses/RecordVisibility.h"
#include "shell/lists/FailureReports.h"
#include "shell/lists/FileCounts.h"
#include "shell/lists/RecordFind.h"
#include "shell/widgets/AddressBoxes.h"
#include "shell/widgets/UserSelector.h"

#include <QPointer>

namespace ves {

namespace {

constexpr int PhoneLength = RecordTraits<PhoneRecord>::Length;
const QString PhoneFile = QString::fromLatin1(RecordTraits<PhoneRecord>::DataFile);
const QString PhoneTempFile = QString::fromLatin1(RecordTraits<PhoneRecord>::TempFile);

} // namespace

void AddressWindow::deleteRecord()
{
    if (m_mode == Mode::Adding) {
        leaveAdd();
        return;
    }
    if (m_mode == Mode::Idle) {
        prompter().message(
            QCoreApplication::translate("Vesmarin", "Not viewing a record or adding so delete is cancelled"));
        return;
    }
    if (!m_users->admitCurrentUser())
        return;
    const QString notDeleted = QCoreApplication::translate("Vesmarin", "The address record was not deleted; ")
        + PhoneFile + QCoreApplication::translate("Vesmarin", " keeps all its records.");
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(notDeleted, ready.error());
        return;
    }
    if (m_phoneCount == 0 || m_recordList.empty()) {
        prompter().message(QCoreApplication::translate("Vesmarin", "No Address/Phone Records yet, so no Delete!"),
                           QCoreApplication::translate("Vesmarin", "No Address/Phone Records"));
        return;
    }
    if (prompter().message(
            QCoreApplication::translate("Vesmarin", "Are you sure you wish to delete this address record?"),
            QCoreApplication::translate("Vesmarin", "Delete?"), Buttons::YesNo)
        != Answer::Yes)
        return;
    const QString user = trimBlanks(userText());
    if (trimBlanks(m_currentRecord.Owner) != user
        && prompter().message(QCoreApplication::translate("Vesmarin", "This record was entered for 'All' users, not '")
                                  + user + QCoreApplication::translate("Vesmarin", "', delete it anyway?"),
                              QCoreApplication::translate("Vesmarin", "Not Your Address/Phone Record, Delete Anyway?"),
                              Buttons::OkCancel)
            != Answer::Ok)
        return;

    const int deleted = m_recordList[m_listPos - 1];
    const int position = m_listPos;
    // The list of the new file is made from the records the rewrite keeps, as they pass by:
    // the new file is not read again for it. Only the record as it was shown goes; when another
    // program put another record at its place, every record stays.
    VisibleRecordList listAfter(userText(), PhoneLength);
    auto remaining = deleteShownRecord(m_phone, PhoneTempFile, {deleted, m_shownStored}, CloseScope::AllFiles,
                                       [&](int, QByteArrayView record) {
                                           listAfter.take(record);
                                           return true;
                                       });
    m_phone.takeReopened();

    // Every file of the program was closed: count the users again, and the records.
    if (auto counted = m_book.count())
        m_userCount = counted.value();
    if (!remaining) {
        reportFailure(notDeleted, remaining.error());
        if (auto counted = m_phone.count())
            m_phoneCount = counted.value();
        return;
    }
    m_phoneCount = remaining.value();

    m_recordList = std::move(listAfter).numbers();
    m_listPos = m_recordList.empty() ? 0 : (position >= 2 ? position - 1 : 1);
    if (showCurrentRecord())
        prompter().message(QCoreApplication::translate("Vesmarin", "Address/Phone Record deleted"));
}

void AddressWindow::sortRecords()
{
    if (!finishAdd())
        return;
    if (m_mode != Mode::Viewing) {
        prompter().message(QCoreApplication::translate("Vesmarin", "Only sort while viewing records"));
        return;
    }
    const QString notSorted = QCoreApplication::translate("Vesmarin", "The address records were not sorted; ")
        + PhoneFile + QCoreApplication::translate("Vesmarin", " keeps its order.");
    if (auto ready = recountIfReopened(m_phone, m_phoneCount); !ready) {
        reportFailure(notSorted, ready.error());
        return;
    }
    if (m_phoneCount < 2)
        return;
    auto records = m_phone.readAllRecords();
    if (!records) {
        reportFailure(notSorted, records.error());
        return;
    }
    const StoreStatus replaced = replaceContents(m_phone, PhoneTempFile, sortedPhoneRecords(records.value()));
    m_phone.takeReopened();
    if (!replaced) {
        reportFailure(notSorted, replaced.error());
        return;
    }
    buildRecordList();
    if (m_mode == Mode::Viewing)
        prompter().message(QCoreApplication::translate("Vesmarin", "Sort completed"));
}

void AddressWindow::findRecords()
{
    if (!finishAdd())
        return;
    if (m_mode != Mode::Viewing) {
        prompter().message(QCoreApplication::translate("Vesmarin", "Only Find while viewing records"));
        return;
    }
    const auto records = readPhoneField(0, PhoneLength);
    if (!records || m_phoneCount == 0)
        return;

    // Decided on the stored bytes: no record is decoded. A record the file lost since the list
    // was made reads as blank, which holds no text. The list is the one of the moment the Find
    // began, whatever showing a record does to it.
    const QByteArrayView all = *records;
    const std::vector<int> listed = m_recordList;
    const auto matches = [&](int position, const StoredTextSearch& search) {
        const qsizetype at = qsizetype(listed[size_t(position - 1)] - 1) * PhoneLength;
        return at + PhoneLength <= all.size() && storedPhoneMatches(all.sliced(at, PhoneLength), search);
    };
    RecordFind(prompter(), PhoneFindTexts).runStored(int(listed.size()), matches, [this](int position) {
        m_listPos = position;
        return showCurrentRecord() && m_mode == Mode::Viewing;
    });
}

// ---------------------------------------------------------------------------------------------
// Print, envelope, copy

void AddressWindow::printUsersRecords()
{
    if (!finishAdd() || !m_users->admitCurrentUser())
        return;
    const auto records = readPhoneRecords();
    if (!records)
        return;
    if (!printAddressListing(platform().printer, userText(), *records)) {
        reportPrinterFailure(prompter(),
                             QCoreApplication::translate("Vesmarin", "The address records could not be printed."),
                             platform().printer);
        return;
    }
    activationStep(); // back idle with the user "All", as after every activation
}

void AddressWindow::printEnvelope()
{
    // The return address is the chosen user's own.
    if (!m_users->admitCurrentUser())
        return;
    const QPointer<AddressWindow> self(this);
    auto* envelope = new Envelope(platform(), envelopeAddresses(), this);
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

EnvelopeAddresses AddressWindow::envelopeAddresses()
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
    if (user == UserSelector::AllUsers)
        return addresses;
    auto users = m_book.readAll<UserRecord>();
    if (!users) {
        reportFailure(
            QCoreApplication::translate("Vesmarin", "The return address could not be read from the users book."),
            users.error());
        return addresses;
    }
    for (const UserRecord& stored : users.value()) {
        if (stored.Name != user)
            continue;
        addresses.msr1 = stored.Name;
        addresses.msr2 = stored.Address;
        addresses.msr3 = stored.CityStateZip;
        addresses.msr4 = stored.CountryOther;
    }
    return addresses;
}

void AddressWindow::copyAddress()
{
    m_boxes->copyTo(platform().clipboard);
}

std::optional<QString> AddressWindow::userForContacts()
{
    if (!finishAdd() || !m_users->admitCurrentUser())
        return std::nullopt;
    return userText();
}

} // namespace ves
