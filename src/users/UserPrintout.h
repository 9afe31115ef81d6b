#pragma once

#include "platform/Printer.h"
#include "store/Records.h"

#include <vector>

namespace ves {

// Prints every user, in file order, as one document: the title lines, five lines per user
// with the fields as stored (padding included; never the password), and a closing line.
// False when the printer failed; the printer then says why.
bool printUsers(Printer& printer, const std::vector<UserRecord>& users);

} // namespace ves
