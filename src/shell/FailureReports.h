#pragma once

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "store/StoreResult.h"

#include <QString>

namespace ves {

// Tells the user what failed (`what`) and, on the next line, the file and the reason.
inline void reportStoreFailure(Prompter& prompter, const QString& what, const StoreError& error)
{
    prompter.message(what + QStringLiteral("\r\n") + error.message());
}

// Tells the user what could not be printed (`what`) and, on the next line, why.
inline void reportPrinterFailure(Prompter& prompter, const QString& what, const Printer& printer)
{
    prompter.message(what + QStringLiteral("\r\n") + printer.lastError());
}

} // namespace ves
