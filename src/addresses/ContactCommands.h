#pragma once

#include "contacts/ContactFile.h"
#include "contacts/ContactRecords.h"
#include "platform/Platform.h"
#include "platform/TranslatedText.h"
#include "store/RecordFile.h"

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace ves {

// The address window's "Import Contacts..." and "Export Contacts..." commands: vCard and CSV
// files in and out of Phone.dat, for the user in the window's user box. The window owns one and
// calls importContacts() and exportContacts() from its File menu.
class ContactCommands {
public:
    struct Hooks {
        // The user in the user box once the password gate let him in, or nothing when the gate
        // refused (the gate has then said so).
        std::function<std::optional<QString>()> admittedUser;
        // After an import wrote Phone.dat: the window counts and shows its records again.
        std::function<void()> reload;
        // The international access prefix that replaces a leading "+" (the dialing rules' setting).
        std::function<QString()> internationalPrefix;
    };
    // What a new record gets, as the window's add gives it.
    struct NewRecord {
        QString rate;
        QString ratePeriod;
    };

    // `phone` is the window's handle on Phone.dat; it must outlive this object.
    ContactCommands(Platform& platform, QWidget& parent, RecordFile& phone, NewRecord newRecord, Hooks hooks);

    // Asks for a .vcf or .csv file and adds its contacts as records of the admitted user, in one
    // rewrite of Phone.dat (all or nothing), then shows a summary. Only a plain file is read. A
    // file whose text declares no character set and is not UTF-8 asks for one (with the first
    // names as it reads them); a CSV file goes through the column step, remembered in the
    // settings' [Contacts] section for the next file with the same header. A file of more than
    // ProgressFrom contacts shows a progress dialog at once, a smaller one when the reading takes
    // more than a moment; cancelling it writes nothing.
    void importContacts();
    // Writes the records the admitted user can see to a file the user names, as vCard 3.0 or CSV
    // by its extension; a file that exists is replaced only after a question.
    void exportContacts();

    static constexpr int ProgressFrom = 300;
    static const TranslatedText ImportTitle; // "Import Contacts"
    static const TranslatedText ExportTitle; // "Export Contacts"

private:
    struct Pass {
        bool cancelled = false;
        QString error;
        QByteArray undeclaredText; // values that declare no character set and are not UTF-8
    };
    std::optional<QString> askCharset(const QString& fileName, contacts::ContactFormat format, const QByteArray& bytes,
                                      QByteArrayView sample);
    std::optional<contacts::CsvColumns> columnStep(const QString& fileName, const QByteArray& bytes,
                                                   const QString& charset);
    Pass readIntoPlan(contacts::ContactFormat format, const QByteArray& bytes, const QString& charset,
                      const std::optional<contacts::CsvColumns>& columns, contacts::ImportPlan& plan);

    Platform& m_platform;
    QWidget& m_parent;
    RecordFile& m_phone;
    NewRecord m_newRecord;
    Hooks m_hooks;
};

} // namespace ves
