#include "store/HandleRegistry.h"

namespace ves {

void CloseAllFiles()
{
    HandleRegistry::closeAll();
}

} // namespace ves
