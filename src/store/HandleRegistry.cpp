/*
 * closeAllFiles() closes every registered handle's descriptor through the registry.
 */
#include "store/HandleRegistry.h"

namespace ves {

void closeAllFiles()
{
    HandleRegistry::closeAll();
}

} // namespace ves
