#pragma once

#include "platform/Prompter.h"
#include "platform/TranslatedText.h"
#include "store/RecordFile.h"
#include "store/StoreResult.h"

#include <QString>

namespace ves {

// A window keeps the count of records of each data file it holds open. These steps keep that
// count true when the file is opened and when another window closed it in between.

// What a window with a user box says when Book.dat could not be opened or counted.
inline const TranslatedText UsersNotRead =
    TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "The users could not be read; only \"All\" is offered."));

// What the user is told when a file holds more records than the program can use.
QString overLimitText(const QString& fileName);

// Opens the file and counts its records. A failure is told (`failed`, then the file and the
// reason) and gives 0 records. A file past the record limit gives MaxRecords and is told once
// (overLimitText).
int openAndCount(RecordFile& file, Prompter& prompter, const QString& failed);

// Tells the user when the file's last count found more records than the program can use; for
// a window that counts a loaded file itself rather than through openAndCount().
void tellIfOverLimit(const RecordFile& file, Prompter& prompter);

// The file before a read or write: opened again when another window closed it, and its
// records then counted again into `count`. Gives whether it was reopened, or what failed
// (`count` is left as it was). When another program replaced the file, the records are
// counted again all the same and the error's kind is ChangedElsewhere: the window reads the
// file again (its record numbers may point at other records now) and says so once.
StoreResult<RecordFile::OpenState> recountIfReopened(RecordFile& file, int& count);

// Where a record that a window read is stored now, after another program changed the file: the
// number of the record that holds exactly `stored` (the bytes as the window read them), record
// `near` when it still does, else the one nearest to it; 0 when no record holds them.
StoreResult<int> findStoredRecord(RecordFile& file, QByteArrayView stored, int near);

} // namespace ves
