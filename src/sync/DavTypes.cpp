#include "sync/DavTypes.h"
