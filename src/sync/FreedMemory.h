#pragma once

namespace ves::sync {

// After this many items (listed, fetched or sent) the memory freed is worth giving back.
inline constexpr int GiveBackAfterItems = 1000;

// Asks the allocator to give the pages it holds free back to the system. At the record limit a
// listing or a whole sync frees tens of megabytes, which it would keep for the program otherwise:
// Qt's network thread reads into an arena of its own, which the rest of a sync never reuses.
// Not after the usual sync, which would only have to take its memory back.
void giveBackFreedMemory();

} // namespace ves::sync
