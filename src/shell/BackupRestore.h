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
};

// The four pairs in the order both commands copy them: memos, phone records, users, call log.
const std::array<BackupPair, 4>& backupPairs();

// File > Back Up All Data Files: copies every data file over its backup copy, once all four
// data files exist. A copy that fails ends the command at once; the copies made before it stay.
// A link, folder, pipe or device at either end of a copy, or a data file with more records than
// the program can use, fails that copy with a message naming the file (nothing is read from it
// or written through it, and no part file stays). Every copy made is mode 0600.
void backUpDataFiles(Prompter& prompter);

// File > Restore Backed Up Files: copies every backup copy over its data file, once all four
// backup copies exist, with the same failure rule as the backup.
void restoreDataFiles(Prompter& prompter);

} // namespace ves
