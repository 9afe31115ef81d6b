#include "shell/FileCounts.h"

#include "shell/FailureReports.h"

namespace ves {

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
    count = counted.value();
    return state;
}

} // namespace ves
