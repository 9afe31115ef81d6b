#pragma once

#include "platform/Printer.h"
#include "platform/Prompter.h"
#include "store/RecordFile.h"
#include "store/StoreResult.h"

#include <QString>

#include <functional>

namespace ves {

// Tells the user what failed (`what`) and, on the next line, the file and the reason.
inline void reportStoreFailure(Prompter& prompter, const QString& what, const StoreError& error)
{
    prompter.message(what + QStringLiteral("\r\n") + error.message());
}

// Tells the user that a change failed, as reportStoreFailure() does. When another program changed
// the file meanwhile (nothing was written), the window first reads the file again through
// `readAgain` (its counts, its list, where the record on show is now), leaving in its boxes what
// the user typed, so that the one message is true and the command can be given again.
inline void reportRefusedChange(Prompter& prompter, const QString& what, const StoreError& error,
                                const std::function<void()>& readAgain)
{
    if (error.kind == StoreError::Kind::ChangedElsewhere && readAgain)
        readAgain();
    reportStoreFailure(prompter, what, error);
}

// Tells the user, once each, of the files the store set aside since it was last asked (a journal
// beside a data file that this program did not write: not used, but renamed). A window calls it
// after it opened its files.
inline void tellStoreNotices(Prompter& prompter)
{
    for (const QString& notice : takeStoreNotices())
        prompter.message(notice);
}

// Tells the user what could not be printed (`what`) and, on the next line, why.
inline void reportPrinterFailure(Prompter& prompter, const QString& what, const Printer& printer)
{
    prompter.message(what + QStringLiteral("\r\n") + printer.lastError());
}

} // namespace ves
