/*
 * Carries out the two file commands over the same four file pairs. backUpDataFiles and
 * restoreDataFiles each pass run a fixed Command, which holds the copy direction and every text
 * the user sees. run first checks that each source name is taken and names every missing file.
 * Otherwise it builds one FileCopy per pair in that direction and hands them all to copyFiles
 * together. A failure is reported with the source and destination of the copy that copyFiles
 * points to by index; success is reported with the command's done box.
 */
#include "shell/frame/BackupRestore.h"
#include "platform/TranslatedText.h"

#include "store/RecordFile.h"
#include "store/Records.h"

#include <vector>

namespace ves {

namespace {

// The file names and record length come from RecordTraits of R. createdBy is only marked at the
// call site and is translated here, so it is translated once, when backupPairs first builds its
// static array.
template <class R>
BackupPair pairOf(const char* createdBy)
{
    return {QString::fromLatin1(RecordTraits<R>::DataFile), QString::fromLatin1(RecordTraits<R>::BackupFile),
            RecordTraits<R>::Length, QCoreApplication::translate("Vesmarin", createdBy)};
}

// What one command says, and in which direction it copies.
struct Command {
    // Sets the direction of each FileCopy in run and chooses what missingMessage names for a
    // missing file: the data file with its creator when true, or the backup file when false.
    bool toBackup; // data file -> backup copy, or back
    TranslatedText cancelledTitle;
    TranslatedText missingText;
    TranslatedText inUseText;
    TranslatedText failedLead;      // starts the message for any other failure
    TranslatedText nothingReplaced; // ends it
    TranslatedText doneText;
    TranslatedText doneTitle;
};

const Command Backup{
    true,
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Backup Cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "One or more of the files do not exist, so backup cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin",
                                     "File backup cancelled because one or more of the "
                                     "data files are in use.  Close all Vesmarin modules, "
                                     "then try again.")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "File backup cancelled because ")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No backup copy was replaced; the last backup is kept whole.")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "BackUp Successful")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "BackUp Complete")),
};

// Differs from Backup only in its direction and its texts; both in-use texts carry the same advice
// to close all modules.
const Command Restore{
    false,
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Restore Cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Not All of the Backup files exist, so restore cancelled")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin",
                                     "File restore cancelled because one or more of the "
                                     "data files are in use.  Close all Vesmarin modules, "
                                     "then try again.")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "File restore cancelled because ")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "No data file was replaced; all four are as they were.")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Restore Successful")),
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Restore Complete")),
};

// The fixed message, then each missing file by name and, for a data file, what makes it.
QString missingMessage(const Command& command, const std::vector<const BackupPair*>& missing)
{
    // Each missing file adds its own line after the fixed text, separated by CR LF. For example,
    // if the memo and log data files are missing on backup, the box shows three lines.
    QString text = command.missingText;
    for (const BackupPair* pair : missing) {
        text += QStringLiteral("\r\n");
        if (command.toBackup)
            text += QCoreApplication::translate("Vesmarin", "%1 is missing: opening %2 creates it.")
                        .arg(pair->dataFile, pair->createdBy);
        else
            text += QCoreApplication::translate("Vesmarin", "%1 is missing.").arg(pair->backupFile);
    }
    return text;
}

void tellFailure(const Command& command, Prompter& prompter, const QString& source, const QString& destination,
                 const StoreError& error)
{
    // A file in use gets the fixed in-use text, with no file name. Any other error builds
    // failedLead, the source, the destination, the error's own message and nothingReplaced, with
    // the last two on lines of their own.
    if (error.inUse)
        prompter.message(command.inUseText, command.cancelledTitle);
    else
        prompter.message(command.failedLead + source
                             + QCoreApplication::translate("Vesmarin", " could not be copied to ") + destination
                             + QStringLiteral(".\r\n") + error.message() + QStringLiteral("\r\n")
                             + command.nothingReplaced,
                         command.cancelledTitle);
}

void run(const Command& command, Prompter& prompter)
{
    std::vector<const BackupPair*> missing;
    // Only the source of each copy is checked (data files on backup, backup files on restore);
    // destinations are not looked at here.
    for (const BackupPair& pair : backupPairs()) {
        // Something that is no plain file counts as there: its copy is refused by name.
        if (!nameTaken(command.toBackup ? pair.dataFile : pair.backupFile))
            missing.push_back(&pair);
    }
    // Returns before any copy starts, so a missing file changes nothing on disk.
    if (!missing.empty()) {
        prompter.message(missingMessage(command, missing), command.cancelledTitle);
        return;
    }
    // All four files or none: each is copied beside its destination first, and only then do the
    // copies take the destinations' places.
    std::vector<FileCopy> copies;
    for (const BackupPair& pair : backupPairs()) {
        if (command.toBackup)
            copies.push_back({pair.dataFile, pair.backupFile, pair.recordLength});
        else
            copies.push_back({pair.backupFile, pair.dataFile, pair.recordLength});
    }
    // run reads this as an index into copies, so a failure names the pair in backupPairs order.
    std::size_t failed = 0;
    if (const StoreStatus copied = copyFiles(copies, &failed); !copied) {
        tellFailure(command, prompter, copies[failed].source, copies[failed].destination, copied.error());
        return;
    }
    // Reached only when copyFiles reported success for the whole set.
    prompter.message(command.doneText, command.doneTitle);
}

} // namespace

// A function-local static, built on the first call and kept for the program's life; the pointers
// that run keeps in `missing` point into it.
const std::array<BackupPair, 4>& backupPairs()
{
    static const std::array<BackupPair, 4> pairs{
        pairOf<MemoRecord>(QT_TRANSLATE_NOOP("Vesmarin", "Scribbet (the memos)")),
        pairOf<PhoneRecord>(QT_TRANSLATE_NOOP("Vesmarin", "the address records")),
        pairOf<UserRecord>(QT_TRANSLATE_NOOP("Vesmarin", "the users book")),
        pairOf<LogRecord>(QT_TRANSLATE_NOOP("Vesmarin", "the Phone Log"))};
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
