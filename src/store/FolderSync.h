#pragma once

#include <QString>

namespace ves::storage {

// Makes a new name, a rename or a removal in the folder of the file durable now, in the caller's
// wait. Best effort: a folder that cannot be synced leaves the change done all the same. The
// syncs off the user's wait are syncFolderOf() and finishFolderSyncs() (store/RecordFile.h).
void syncFolderOfNow(const QString& fileName);

} // namespace ves::storage
