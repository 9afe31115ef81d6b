#include "addresses/ContactCommands.h"
#include "platform/TranslatedText.h"

#include "addresses/RecordVisibility.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactRecords.h"
#include "shell/Entries.h"
#include "shell/FailureReports.h"
#include "store/Blanks.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QSaveFile>

#include <memory>

namespace ves {

namespace {

const QString ContactFilter = QStringLiteral("Contacts (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;All files (*)");
const QString ExportFilter = QStringLiteral("vCard (*.vcf);;CSV (*.csv)");
const QString PhoneTempFile = QString::fromLatin1(RecordTraits<PhoneRecord>::TempFile);

// A contacts file larger than this is not a contacts file this program could hold.
constexpr qint64 MaxContactsFileBytes = 64 * 1024 * 1024;

QString shownName(const QString& fileName)
{
    return QFileInfo(fileName).fileName();
}

} // namespace

const QString ContactCommands::ImportTitle = QCoreApplication::translate("Vesmarin", "Import Contacts");
const QString ContactCommands::ExportTitle = QCoreApplication::translate("Vesmarin", "Export Contacts");

ContactCommands::ContactCommands(Platform& platform, QWidget& parent, RecordFile& phone, NewRecord newRecord,
                                 Hooks hooks)
    : m_platform(platform)
    , m_parent(parent)
    , m_phone(phone)
    , m_newRecord(std::move(newRecord))
    , m_hooks(std::move(hooks))
{
}

void ContactCommands::importContacts()
{
    Prompter& prompter = m_platform.prompter;
    const std::optional<QString> user = m_hooks.admittedUser();
    if (!user)
        return;
    const QString fileName = m_platform.fileChooser.fileToOpen(ImportTitle, ContactFilter);
    if (fileName.isEmpty())
        return;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 could not be read: %2\r\nNothing was imported.")
                             .arg(shownName(fileName), file.errorString()),
                         ImportTitle);
        return;
    }
    if (file.size() > MaxContactsFileBytes) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 is too large to be a contacts file.\r\nNothing was imported.")
                             .arg(shownName(fileName)),
                         ImportTitle);
        return;
    }
    const contacts::ContactsRead read = contacts::readContactsFile(fileName, file.readAll());
    if (!read.ok()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 cannot be imported.\r\n%2\r\nNothing was imported.")
                             .arg(shownName(fileName), read.error),
                         ImportTitle);
        return;
    }

    // What Phone.dat holds now: its count for the limit, the user's records for the doubles.
    if (auto opened = m_phone.ensureOpen(); !opened) {
        reportStoreFailure(prompter, QCoreApplication::translate("Vesmarin", "Nothing was imported."), opened.error());
        return;
    }
    auto stored = m_phone.readAllRecords();
    if (!stored) {
        reportStoreFailure(prompter, QCoreApplication::translate("Vesmarin", "Nothing was imported."), stored.error());
        return;
    }
    const int recordLength = m_phone.recordLength();
    const int recordsInFile = static_cast<int>(stored.value().size() / recordLength);
    std::vector<PhoneRecord> held;
    for (int n = 0; n < recordsInFile; ++n) {
        PhoneRecord record = decodeRecord<PhoneRecord>(QByteArrayView(stored.value()).sliced(n * recordLength, recordLength));
        if (isVisibleTo(record, *user))
            held.push_back(std::move(record));
    }

    contacts::ImportPlan plan({trimBlanks(*user), m_newRecord.rate, m_newRecord.ratePeriod,
                               m_hooks.internationalPrefix(), isValidPhoneNumber},
                              held, recordsInFile);
    const auto total = static_cast<int>(read.contacts.size());
    std::unique_ptr<QProgressDialog> progress;
    if (total > ProgressFrom) {
        progress = std::make_unique<QProgressDialog>(QCoreApplication::translate("Vesmarin", "Importing %1 contacts...").arg(total),
                                                     QCoreApplication::translate("Vesmarin", "Cancel"), 0, total, &m_parent);
        progress->setObjectName(QStringLiteral("importProgressDialog"));
        progress->setWindowTitle(ImportTitle);
        progress->setWindowModality(Qt::ApplicationModal);
        progress->setMinimumDuration(0);
        progress->setValue(0);
    }
    for (int i = 0; i < total; ++i) {
        if (progress && i % 50 == 0) {
            progress->setValue(i);
            if (progress->wasCanceled())
                break;
        }
        plan.add(read.contacts[static_cast<std::size_t>(i)]);
    }
    if (progress) {
        const bool cancelled = progress->wasCanceled();
        progress.reset();
        if (cancelled) {
            prompter.message(QCoreApplication::translate("Vesmarin", "The import was cancelled.\r\nNothing was imported."), ImportTitle);
            return;
        }
    }

    if (!plan.records().empty()) {
        QByteArray added;
        for (const PhoneRecord& record : plan.records())
            added += encodeRecord(record);
        if (auto written = AppendByRewrite(m_phone, PhoneTempFile, added, CloseScope::AllFiles); !written) {
            reportStoreFailure(prompter, QCoreApplication::translate("Vesmarin", "Nothing was imported."), written.error());
            return;
        }
        m_hooks.reload();
    }
    prompter.message(plan.summary(), ImportTitle, Buttons::Ok, Icon::Information);
}

void ContactCommands::exportContacts()
{
    Prompter& prompter = m_platform.prompter;
    const std::optional<QString> user = m_hooks.admittedUser();
    if (!user)
        return;
    auto records = m_phone.readAll<PhoneRecord>();
    if (!records) {
        reportStoreFailure(prompter, QCoreApplication::translate("Vesmarin", "Nothing was exported."), records.error());
        return;
    }
    std::vector<contacts::Contact> visible;
    for (const PhoneRecord& record : records.value()) {
        if (isVisibleTo(record, *user))
            visible.push_back(contacts::contactOfRecord(record));
    }
    if (visible.empty()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "There are no address records for %1 to export.").arg(trimBlanks(*user)),
                         ExportTitle);
        return;
    }

    const QString fileName =
        m_platform.fileChooser.fileToSave(ExportTitle, QStringLiteral("Contacts.vcf"), ExportFilter);
    if (fileName.isEmpty())
        return;
    const auto format = contacts::formatOfName(fileName);
    if (!format) {
        prompter.message(QStringLiteral("Name the file with .vcf for vCard or .csv for CSV.\r\nNothing was exported."),
                         ExportTitle);
        return;
    }
    if (QFileInfo::exists(fileName)
        && prompter.message(QCoreApplication::translate("Vesmarin", "%1 already exists.\r\nDo you want to replace it?").arg(shownName(fileName)),
                            ExportTitle, Buttons::YesNo)
            != Answer::Yes)
        return;

    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 could not be written: %2\r\nNothing was exported.")
                             .arg(shownName(fileName), out.errorString()),
                         ExportTitle);
        return;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);  // private addresses
    out.write(contacts::writeContactsFile(*format, visible));
    if (!out.commit()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 could not be written: %2\r\nNothing was exported.")
                             .arg(shownName(fileName), out.errorString()),
                         ExportTitle);
        return;
    }
    prompter.message(QCoreApplication::translate("Vesmarin", "Exported for %1 to %2: %3")
                         .arg(trimBlanks(*user), shownName(fileName))
                         .arg(visible.size()),
                     ExportTitle, Buttons::Ok, Icon::Information);
}

} // namespace ves
