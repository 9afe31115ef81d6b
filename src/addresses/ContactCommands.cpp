/*
 * Carries contacts between vCard or CSV files and Phone.dat for the admitted user. An import reads
 * the file's bytes and picks the format. For CSV it may first ask for a character set, then runs
 * the column step, which is remembered in the settings under a hash of the header. It then reads
 * Phone.dat for the record count and the user's visible records, and streams the contacts into an
 * ImportPlan behind a progress dialog, with a second pass if a vCard held undeclared non-UTF-8
 * text. Finally it appends every planned record in one rewrite. An export turns the visible
 * records into contacts and writes them through QSaveFile in the format the extension picks.
 */
#include "addresses/ContactCommands.h"
#include "platform/TranslatedText.h"

#include "addresses/ContactCharsetDialog.h"
#include "addresses/ContactColumnsDialog.h"
#include "addresses/ContactImportProgress.h"
#include "addresses/RecordVisibility.h"
#include "contacts/ContactFile.h"
#include "contacts/ContactRecords.h"
#include "contacts/TextDecoding.h"
#include "shell/lists/FailureReports.h"
#include "shell/widgets/Entries.h"
#include "store/Blanks.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>

#include <memory>

namespace ves {

namespace {

const TranslatedText ContactFilter = TranslatedText(
    QT_TRANSLATE_NOOP("Vesmarin", "Contacts (*.vcf *.vcard *.csv);;vCard (*.vcf *.vcard);;CSV (*.csv);;All files (*)"));
const QString ExportFilter = QStringLiteral("vCard (*.vcf);;CSV (*.csv)");
// Used as the temporary file name when appendByRewrite rewrites Phone.dat.
const QString PhoneTempFile = QString::fromLatin1(RecordTraits<PhoneRecord>::TempFile);
const TranslatedText NothingImported = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Nothing was imported."));
const QString ContactsSection = QStringLiteral("Contacts");
// Caps the lines of the character-set preview at eight.
constexpr int PreviewNames = 8;
// How many rows under the header the column step shows.
constexpr int ColumnStepRows = 5;

QString shownName(const QString& fileName)
{
    // Messages name only the file, without its folder.
    return QFileInfo(fileName).fileName();
}

// The settings key under which the columns of a header are remembered.
QString columnsKey(const QStringList& header)
{
    // The cells are joined with U+001F, so the cells "ab","c" and "a","bc" give different keys.
    // The SHA-1 in hex makes the key "Columns-" plus 40 ASCII hex digits, whatever characters the
    // header holds.
    return QStringLiteral("Columns-")
        + QString::fromLatin1(
               QCryptographicHash::hash(header.join(u'\x1f').toUtf8(), QCryptographicHash::Sha1).toHex());
}

// The names of the first contacts of a file as a character set reads them; the first rows
// themselves for a CSV file whose header the program does not understand.
QStringList firstNames(contacts::ContactFormat format, const QByteArray& bytes, const QString& charset)
{
    QStringList names;
    contacts::ContactStream stream(format, bytes, charset);
    // Reads until eight non-blank names are found or the stream ends. Contacts with blank names
    // are used up without being counted.
    while (names.size() < PreviewNames) {
        const auto contact = stream.next();
        if (!contact)
            break;
        if (const QString name = contacts::contactName(*contact).trimmed(); !name.isEmpty())
            names.append(name);
    }
    // When no contact gave a name from a CSV file, the raw header and first rows are shown
    // instead. csvStart is asked for PreviewNames - 1 rows, leaving a line for the header.
    if (names.isEmpty() && format == contacts::ContactFormat::Csv) {
        const contacts::CsvStart start = contacts::csvStart(bytes, charset, PreviewNames - 1);
        if (!start.header.isEmpty())
            names.append(start.header.join(QStringLiteral(", ")));
        for (const QStringList& row : start.firstRows)
            names.append(row.join(QStringLiteral(", ")));
    }
    return names;
}

} // namespace

const TranslatedText ContactCommands::ImportTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Import Contacts"));
const TranslatedText ContactCommands::ExportTitle = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Export Contacts"));

ContactCommands::ContactCommands(Platform& platform, QWidget& parent, RecordFile& phone, NewRecord newRecord,
                                 Hooks hooks)
    : m_platform(platform)
    , m_parent(parent)
    , m_phone(phone)
    , m_newRecord(std::move(newRecord))
    , m_hooks(std::move(hooks))
{}

std::optional<QString> ContactCommands::askCharset(const QString& fileName, contacts::ContactFormat format,
                                                   const QByteArray& bytes, QByteArrayView sample)
{
    // The suggested character set is likelyCharset's guess from the sample, or windows-1252 when
    // it has none. The callback rereads the whole file in each candidate set through firstNames.
    return ContactCharsetDialog::ask(
        m_parent, shownName(fileName), contacts::likelyCharset(sample).value_or(QStringLiteral("windows-1252")),
        [format, &bytes](const QString& charset) { return firstNames(format, bytes, charset); });
}

std::optional<contacts::CsvColumns> ContactCommands::columnStep(const QString& fileName, const QByteArray& bytes,
                                                                const QString& charset)
{
    const contacts::CsvStart start = contacts::csvStart(bytes, charset, ColumnStepRows);
    // A header csvStart cannot read ends the import here. The nothing returned makes
    // importContacts stop without a further message.
    if (!start.error.isEmpty()) {
        m_platform.prompter.message(QCoreApplication::translate("Vesmarin", "%1 cannot be imported.\r\n%2\r\n%3")
                                        .arg(shownName(fileName), start.error, NothingImported),
                                    ImportTitle);
        return std::nullopt;
    }
    const QString key = columnsKey(start.header);
    // The remembered text is parsed against the header's cell count. When there is no entry, or
    // columnsOfText gives nothing, recognisedColumns guesses from the header names.
    const auto remembered = contacts::columnsOfText(
        m_platform.settings.value(settingkeys::Application, ContactsSection, key, {}), start.header.size());
    const auto chosen = ContactColumnsDialog::ask(m_parent, start.header, start.firstRows,
                                                  remembered ? *remembered : contacts::recognisedColumns(start.header));
    // Only an accepted choice is saved, so Cancel leaves the remembered columns as they were.
    if (chosen)
        m_platform.settings.setValue(settingkeys::Application, ContactsSection, key, contacts::columnsText(*chosen));
    return chosen;
}

// Streams every contact into `plan` and moves the progress bar by the stream's byte position. The
// dialog shows at once when estimatedContacts is above ProgressFrom (300). A cancel during an
// advance returns straight away with no error read; the plan keeps the contacts added so far, but
// the caller writes none of them.
ContactCommands::Pass ContactCommands::readIntoPlan(contacts::ContactFormat format, const QByteArray& bytes,
                                                    const QString& charset,
                                                    const std::optional<contacts::CsvColumns>& columns,
                                                    contacts::ImportPlan& plan)
{
    contacts::ContactStream stream(format, bytes, charset, columns);
    ContactImportProgress progress(m_parent, ImportTitle, bytes.size(),
                                   contacts::estimatedContacts(format, bytes) > ProgressFrom);
    Pass pass;
    while (const auto contact = stream.next()) {
        plan.add(*contact);
        if (!progress.advance(stream.position())) {
            pass.cancelled = true;
            return pass;
        }
    }
    // Checked again after the loop, because a cancel can land after the last advance.
    pass.cancelled = progress.cancelled();
    pass.error = stream.error();
    pass.undeclaredText = stream.undeclaredText();
    return pass;
}

void ContactCommands::importContacts()
{
    Prompter& prompter = m_platform.prompter;
    const std::optional<QString> user = m_hooks.admittedUser();
    // The gate has already told the user why it refused, so this returns without a message.
    if (!user)
        return;
    const QString fileName = m_platform.fileChooser.fileToOpen(ImportTitle, ContactFilter);
    // An empty name means the file chooser was cancelled.
    if (fileName.isEmpty())
        return;

    const contacts::ContactFileBytes file = contacts::readContactsBytes(fileName);
    if (!file.ok()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 could not be read: %2\r\n%3")
                             .arg(shownName(fileName), file.error, NothingImported),
                         ImportTitle);
        return;
    }
    const contacts::ContactFormat format = contacts::formatOfFile(fileName, file.bytes);
    QString charset;
    std::optional<contacts::CsvColumns> columns;
    if (format == contacts::ContactFormat::Csv) {
        // A CSV file declares no character set: one that is not UTF-8 is asked for.
        if (const QByteArray text = contacts::withoutByteOrderMark(file.bytes);
            !contacts::looksBinary(text) && !contacts::isUtf8(text)) {
            const auto chosen = askCharset(fileName, format, file.bytes, text);
            if (!chosen)
                return;
            charset = *chosen;
        }
        // A header error or a Cancel in the column step ends the import with nothing written.
        if (!(columns = columnStep(fileName, file.bytes, charset)))
            return;
    }

    // What Phone.dat holds now: its count for the limit, the user's records for the doubles.
    if (auto opened = m_phone.ensureOpen(); !opened) {
        reportStoreFailure(prompter, NothingImported, opened.error());
        return;
    }
    auto stored = m_phone.readAllRecords();
    if (!stored) {
        reportStoreFailure(prompter, NothingImported, stored.error());
        return;
    }
    const int recordLength = m_phone.recordLength();
    // Integer division counts whole records only: 12,000 bytes of 120-byte records give 100. The
    // plan gets the count of all records for the limit, and only the user's visible records for
    // the doubles.
    const int recordsInFile = static_cast<int>(stored.value().size() / recordLength);
    std::vector<PhoneRecord> held;
    for (int n = 0; n < recordsInFile; ++n) {
        PhoneRecord record =
            decodeRecord<PhoneRecord>(QByteArrayView(stored.value()).sliced(n * recordLength, recordLength));
        if (isVisibleTo(record, *user))
            held.push_back(std::move(record));
    }
    // The rules carry the trimmed user name, the rate and rate period of a new record, the
    // international prefix, and the phone number check.
    const contacts::ImportRules rules{trimBlanks(*user), m_newRecord.rate, m_newRecord.ratePeriod,
                                      m_hooks.internationalPrefix(), isValidPhoneNumber};

    // The plan is held by pointer so the second pass can replace it with a fresh one.
    auto plan = std::make_unique<contacts::ImportPlan>(rules, held, recordsInFile);
    Pass pass = readIntoPlan(format, file.bytes, charset, columns, *plan);
    // A second pass runs only when the first one finished with no cancel and no error but met
    // undeclared non-UTF-8 values. Rebuilding the plan keeps the first pass's contacts from being
    // counted twice. Cancelling the question ends the import with no message.
    if (!pass.cancelled && pass.error.isEmpty() && !pass.undeclaredText.isEmpty()) {
        // A vCard value declared no character set and is not UTF-8: read again in the one asked for.
        const auto chosen = askCharset(fileName, format, file.bytes, pass.undeclaredText);
        if (!chosen)
            return;
        plan = std::make_unique<contacts::ImportPlan>(rules, held, recordsInFile);
        pass = readIntoPlan(format, file.bytes, *chosen, columns, *plan);
    }
    if (pass.cancelled) {
        prompter.message(QCoreApplication::translate("Vesmarin", "The import was cancelled.\r\n") + NothingImported,
                         ImportTitle);
        return;
    }
    if (!pass.error.isEmpty()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 cannot be imported.\r\n%2\r\n%3")
                             .arg(shownName(fileName), pass.error, NothingImported),
                         ImportTitle);
        return;
    }

    // The records are encoded one after another and appended in a single appendByRewrite. An empty
    // plan writes nothing and skips the reload, but the summary is still shown.
    if (!plan->records().empty()) {
        QByteArray added;
        for (const PhoneRecord& record : plan->records())
            added += encodeRecord(record);
        if (auto written = appendByRewrite(m_phone, PhoneTempFile, added, CloseScope::AllFiles); !written) {
            reportStoreFailure(prompter, NothingImported, written.error());
            return;
        }
        m_hooks.reload();
    }
    prompter.message(plan->summary(), ImportTitle, Buttons::Ok, Icon::Information);
}

void ContactCommands::exportContacts()
{
    Prompter& prompter = m_platform.prompter;
    const std::optional<QString> user = m_hooks.admittedUser();
    if (!user)
        return;
    // Export reads the typed records directly; import's byte-level read is not needed here.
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
    // With nothing visible, the user is told before any file is chosen.
    if (visible.empty()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "There are no address records for %1 to export.")
                             .arg(trimBlanks(*user)),
                         ExportTitle);
        return;
    }

    const QString fileName =
        m_platform.fileChooser.fileToSave(ExportTitle, QStringLiteral("Contacts.vcf"), ExportFilter);
    if (fileName.isEmpty())
        return;
    // formatOfName picks the format from the extension alone; any other extension ends the export.
    const auto format = contacts::formatOfName(fileName);
    if (!format) {
        prompter.message(QCoreApplication::translate(
                             "Vesmarin", "Name the file with .vcf for vCard or .csv for CSV.\r\nNothing was exported."),
                         ExportTitle);
        return;
    }
    // The replace question is asked only for an existing file; any answer but Yes ends the export.
    if (QFileInfo::exists(fileName)
        && prompter.message(QCoreApplication::translate("Vesmarin", "%1 already exists.\r\nDo you want to replace it?")
                                .arg(shownName(fileName)),
                            ExportTitle, Buttons::YesNo)
            != Answer::Yes)
        return;

    // QSaveFile writes to a temporary file and replaces the target only on commit, so a write that
    // fails leaves an existing file as it was.
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly)) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 could not be written: %2\r\nNothing was exported.")
                             .arg(shownName(fileName), out.errorString()),
                         ExportTitle);
        return;
    }
    // Owner read and write only.
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // private addresses
    out.write(contacts::writeContactsFile(*format, visible));
    if (!out.commit()) {
        prompter.message(QCoreApplication::translate("Vesmarin", "%1 could not be written: %2\r\nNothing was exported.")
                             .arg(shownName(fileName), out.errorString()),
                         ExportTitle);
        return;
    }
    syncFolderOf(fileName); // the rename of the new file survives a power cut
    // The count is the number of visible contacts passed to writeContactsFile.
    prompter.message(QCoreApplication::translate("Vesmarin", "Exported for %1 to %2: %3")
                         .arg(trimBlanks(*user), shownName(fileName))
                         .arg(visible.size()),
                     ExportTitle, Buttons::Ok, Icon::Information);
}

} // namespace ves
