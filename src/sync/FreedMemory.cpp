/*
 * Hands free pages held by malloc back to the system via glibc's malloc_trim.
 */
#include "sync/FreedMemory.h"

#include <malloc.h>

namespace ves::sync {

void giveBackFreedMemory()
{
    ::malloc_trim(0);
}

} // namespace ves::sync
