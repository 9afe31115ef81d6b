#include "shell/BackupRestore.h"
#include "platform/TranslatedText.h"

#include "store/RecordFile.h"
#include "store/Records.h"

namespace ves {

namespace {

template <class R>
BackupPair pairOf()
{
    return {QString::fromLatin1(RecordTraits<R>::DataFile), QString::fromLatin1(RecordTraits<R>::BackupFile),
            RecordTraits<R>::Length};
}

// What one command says, and in which direction it copies.
struct Command {
    bool toBackup;               // data file -> backup copy, or back
    QString cancelledTitle;
    QString missingText;
    QString inUseText;
    QString failedLead;          // starts the message for any other failure
    QString doneText;
    QString doneTitle;
};

const Command Backup{
    true,
    QCoreApplication::translate("Vesmarin", "Backup Cancelled"),
    QCoreApplication::translate("Vesmarin", "One or more of the files do not exist, so backup cancelled"),
    QCoreApplication::translate("Vesmarin", "File backup cancelled because one or more of the "
                   "data files are in use.  Close all Vesmarin modules, "
                   "then try again."),
    QCoreApplication::translate("Vesmarin", "File backup cancelled because "),
    QCoreApplication::translate("Vesmarin", "BackUp Successful"),
    QCoreApplication::translate("Vesmarin", "BackUp Complete"),
};

const Command Restore{
    false,
    QCoreApplication::translate("Vesmarin", "Restore Cancelled"),
    QCoreApplication::translate("Vesmarin", "Not All of the Backup files exist, so restore cancelled"),
    QCoreApplication::translate("Vesmarin", "File restore cancelled because one or more of the "
                   "data files are in use.  Close all Vesmarin modules, "
                   "then try again."),
    QCoreApplication::translate("Vesmarin", "File restore cancelled because "),
    QCoreApplication::translate("Vesmarin", "Restore Successful"),
    QCoreApplication::translate("Vesmarin", "Restore Complete"),
};

void tellFailure(const Command& command, Prompter& prompter, const QString& source, const QString& destination,
                 const StoreError& error)
{
    if (error.inUse)
        prompter.message(command.inUseText, command.cancelledTitle);
    else
        prompter.message(command.failedLead + source + QCoreApplication::translate("Vesmarin", " could not be copied to ") + destination
                             + QStringLiteral(".\r\n") + error.message(),
                         command.cancelledTitle);
}

void run(const Command& command, Prompter& prompter)
{
    for (const BackupPair& pair : backupPairs()) {
        // Something that is no plain file counts as there: its copy is refused by name.
        if (!NameTaken(command.toBackup ? pair.dataFile : pair.backupFile)) {
            prompter.message(command.missingText, command.cancelledTitle);
            return;
        }
    }
    for (const BackupPair& pair : backupPairs()) {
        const QString& source = command.toBackup ? pair.dataFile : pair.backupFile;
        const QString& destination = command.toBackup ? pair.backupFile : pair.dataFile;
        const StoreStatus copied = CopyFile(source, destination, pair.recordLength);
        if (copied)
            continue;
        // The copies made so far stay made.
        tellFailure(command, prompter, source, destination, copied.error());
        return;
    }
    prompter.message(command.doneText, command.doneTitle);
}

} // namespace

const std::array<BackupPair, 4>& backupPairs()
{
    static const std::array<BackupPair, 4> pairs{
        pairOf<MemoRecord>(), pairOf<PhoneRecord>(), pairOf<UserRecord>(), pairOf<LogRecord>()};
    return pairs;
}

void backUpDataFiles(Prompter& prompter)
{
    run(Backup, prompter);
}

void restoreDataFiles(Prompter& prompter)
{
    run(Restore, prompter);
}

} // namespace ves
