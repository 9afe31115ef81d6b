#pragma once

// The one-record journal of a data file (<file>.jnl). An update in place of a record that crosses
// a page boundary first puts the new record, where it goes and which file it is for into the
// journal and makes that durable; then it writes the record and removes the journal. A crash in
// between leaves the journal, and the next change (or open) of the file writes the record again
// whole. Only a journal this program could have written for that very file is replayed.

#include "store/StoreResult.h"

#include <QByteArrayView>
#include <QString>

#include <sys/stat.h>

namespace ves::storage::journal {

// Whether a write of `length` bytes at `offset` needs the journal: one that crosses a page
// boundary can be torn there by a kill or a power cut.
bool needed(qint64 offset, qint64 length);

// Makes the journal of one update durable, before the update is written.
StoreStatus put(const QString& dataFile, const struct stat& data, qint64 offset, QByteArrayView record);

// Removes the journal; gives whether there was one to remove (its removal then wants the
// folder synced, so that a power cut does not bring it back).
bool remove(const QString& dataFile);

// Finishes an update that a crash interrupted, on the data file open (and locked) as `dataFd`:
// see RecordJournal.cpp for which journals are replayed, removed or set aside.
StoreStatus replay(int dataFd, const QString& dataFile, int recordLength);

} // namespace ves::storage::journal
