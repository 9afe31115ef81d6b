/*
 * Opens and counts record files for the windows, reporting each failure through the prompter under
 * the caller's heading and warning when a file holds more than MaxRecords records;
 * recountIfReopened refreshes a window's count only when the file had to be opened again.
 */
#include "shell/FileCounts.h"

#include "shell/FailureReports.h"

namespace ves {

QString overLimitText(const QString& fileName)
{
    return fileName + QStringLiteral(" holds more records than the program can use; only the first %1 are shown, "
                                     "and the file is not rewritten.")
                          .arg(MaxRecords);
}

void tellIfOverLimit(const RecordFile& file, Prompter& prompter)
{
    if (file.overLimit())
        prompter.message(overLimitText(file.fileName()));
}

// Returns 0 on any failure, so a caller cannot tell a failed file from an empty one.
int openAndCount(RecordFile& file, Prompter& prompter, const QString& failed)
{
    if (auto opened = file.open(); !opened) {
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
    if (!state || state.value() == RecordFile::OpenState::WasOpen)
        return state;
    auto counted = file.count();
    if (!counted)
        return counted.error();
    // The count is already updated when the changed-elsewhere error below is returned.
    count = counted.value();
    if (file.takeChangedElsewhere())
        return changedElsewhereError(file.fileName());
    return state;
}

} // namespace ves
