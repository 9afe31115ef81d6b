/*
 * Steps a window uses to open a record file, count its records and report store failures through
 * the Prompter. findStoredRecord finds a record again by its exact bytes after another program
 * changed the file.
 */
#include "shell/lists/FileCounts.h"
#include "platform/TranslatedText.h"

#include "shell/lists/FailureReports.h"

#include <cstdlib>

namespace ves {

QString overLimitText(const QString& fileName)
{
    return fileName
        + QCoreApplication::translate("Vesmarin",
                                      " holds more records than the program can use; only the first %1 are shown, "
                                      "and the file is not rewritten.")
              .arg(MaxRecords);
}

void tellIfOverLimit(const RecordFile& file, Prompter& prompter)
{
    if (file.overLimit())
        prompter.message(overLimitText(file.fileName()));
}

int openAndCount(RecordFile& file, Prompter& prompter, const QString& failed)
{
    const StoreStatus opened = file.open();
    // Store notices are told whether or not the open succeeded, and before any failure message.
    tellStoreNotices(prompter);
    if (!opened) {
        reportStoreFailure(prompter, failed, opened.error());
        return 0;
    }
    auto counted = file.count();
    if (!counted) {
        reportStoreFailure(prompter, failed, counted.error());
        return 0;
    }
    tellIfOverLimit(file, prompter);
    return counted.value();
}

StoreResult<RecordFile::OpenState> recountIfReopened(RecordFile& file, int& count)
{
    auto state = file.ensureOpen();
    // A file that stayed open keeps the window's count; a failure passes up as it is.
    if (!state || state.value() == RecordFile::OpenState::WasOpen)
        return state;
    auto counted = file.count();
    if (!counted)
        return counted.error();
    count = counted.value();
    // The new count is stored before the ChangedElsewhere error goes back, so the window rereads
    // with a true count.
    if (file.takeChangedElsewhere())
        return changedElsewhereError(file.fileName());
    return state;
}

StoreResult<int> findStoredRecord(RecordFile& file, QByteArrayView stored, int near)
{
    const int length = file.recordLength();
    // Bytes of another length can match no record, so the answer is 0, not found.
    if (stored.size() != length)
        return 0;
    int found = 0;
    int n = 0;
    const StoreStatus read = file.readInPieces([&](QByteArrayView piece) {
        for (qsizetype at = 0; at + length <= piece.size(); at += length) {
            ++n;
            if (piece.sliced(at, length) != stored)
                continue;
            // Example: with near 5 and matches at records 2 and 7, n=2 sets found to 2; at n=7,
            // |7-5|=2 < |2-5|=3, so found becomes 7, and the read stops because 7 >= 5. A tie
            // keeps the earlier record.
            if (found == 0 || std::abs(n - near) < std::abs(found - near))
                found = n;
            if (n >= near)
                return false; // none further on is nearer
        }
        return true;
    });
    if (!read)
        return read.error();
    return found;
}

} // namespace ves
