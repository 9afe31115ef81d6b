/*
 * Backs up and restores the four data files with one routine, run, steered by a Command that fixes
 * the direction and every message. run first checks that every source file of that direction
 * exists, then copies pair by pair with CopyFile and stops at the first failure. tellFailure words
 * that failure. backupPairs fixes the order of the pairs and is built once from each record type's
 * traits.
 */
#include "shell/BackupRestore.h"
#include "platform/TranslatedText.h"

#include "store/RecordFile.h"
#include "store/Records.h"

namespace ves {

namespace {

// The file names and the record length come from RecordTraits of R, so each pair follows its
// record definition.
template <class R>
BackupPair pairOf()
{
    return {QString::fromLatin1(RecordTraits<R>::DataFile), QString::fromLatin1(RecordTraits<R>::BackupFile),
            RecordTraits<R>::Length};
}

// What one command says, and in which direction it copies.
struct Command {
    // Picks which name of a pair is the source and which the destination, both in the existence
    // check and in the copy.
    bool toBackup;               // data file -> backup copy, or back
    TranslatedText cancelledTitle;
    TranslatedText missingText;
    TranslatedText inUseText;
    // Joined with the source, " could not be copied to ", the destination, a CR LF line break and
    // the store's own message.
    TranslatedText failedLead;          // starts the message for any other failure
    TranslatedText doneText;
    TranslatedText doneTitle;
};

const Command Backup{
    true,
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Backup Cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "One or more of the files do not exist, so backup cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "File backup cancelled because one or more of the "
                   "data files are in use.  Close all Vesmarin modules, "
                   "then try again.")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "File backup cancelled because ")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "BackUp Successful")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "BackUp Complete")),
};

const Command Restore{
    false,
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Restore Cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Not All of the Backup files exist, so restore cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "File restore cancelled because one or more of the "
                   "data files are in use.  Close all Vesmarin modules, "
                   "then try again.")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "File restore cancelled because ")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Restore Successful")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Restore Complete")),
};

void tellFailure(const Command& command, Prompter& prompter, const QString& source, const QString& destination,
                 const StoreError& error)
{
    // A file in use gets a fixed text that asks to close the modules. Every other failure names
    // both files.
    if (error.inUse)
        prompter.message(command.inUseText, command.cancelledTitle);
    else
        prompter.message(command.failedLead + source + QCoreApplication::translate("Vesmarin", " could not be copied to ") + destination
                             + QStringLiteral(".\r\n") + error.message(),
                         command.cancelledTitle);
}

void run(const Command& command, Prompter& prompter)
{
    // The first pass checks every source before any copy, so a missing file cancels the command
    // with nothing copied.
    for (const BackupPair& pair : backupPairs()) {
        // Something that is no plain file counts as there: its copy is refused by name.
        if (!NameTaken(command.toBackup ? pair.dataFile : pair.backupFile)) {
            prompter.message(command.missingText, command.cancelledTitle);
            return;
        }
    }
    // The copies run in backupPairs() order: memos, phone records, users, call log.
    for (const BackupPair& pair : backupPairs()) {
        const QString& source = command.toBackup ? pair.dataFile : pair.backupFile;
        const QString& destination = command.toBackup ? pair.backupFile : pair.dataFile;
        // The record length goes with each copy, so the copy can judge the file in whole records.
        const StoreStatus copied = CopyFile(source, destination, pair.recordLength);
        if (copied)
            continue;
        // The copies made so far stay made.
        tellFailure(command, prompter, source, destination, copied.error());
        return;
    }
    // The success message appears only after all four copies succeeded.
    prompter.message(command.doneText, command.doneTitle);
}

} // namespace

const std::array<BackupPair, 4>& backupPairs()
{
    // A function-local static, built on the first call and shared by both commands.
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
