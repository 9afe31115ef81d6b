#pragma once

#include "platform/Prompter.h"

#include <QString>

#include <array>

namespace ves {

// A data file and its backup copy beside it in the working folder.
struct BackupPair {
    QString dataFile;
    QString backupFile;
    int recordLength;
    QString createdBy; // the windows whose opening creates the data file
};

// The four pairs in the order both commands copy them: memos, phone records, users, call log.
const std::array<BackupPair, 4>& backupPairs();

// File > Back Up All Data Files: copies every data file over its backup copy, once all four
// data files exist (a missing one is named, with the window that creates it). All four copies
// are made or none: each is written beside its backup copy first, and only when all four are
// written do they replace the backup copies. A link, folder, pipe or device at either end of a
// copy, a data file with more records than the program can use, a full disk or any other
// failure replaces no backup copy and is told with the file and the reason (no part file stays).
// Every copy made is mode 0600.
void backUpDataFiles(Prompter& prompter);

// File > Restore Backed Up Files: copies every backup copy over its data file, once all four
// backup copies exist, all four or none, as the backup does.
void restoreDataFiles(Prompter& prompter);

} // namespace ves
