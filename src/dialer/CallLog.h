#pragma once

#include "store/Records.h"
#include "store/StoreResult.h"

#include <QDateTime>
#include <QString>

namespace ves {

// The record of one placed call: who called (the user box), whom (the name box), the number
// dialed, each trimmed of blanks, and the moment in the general date form.
LogRecord makeCallRecord(const QString& callFrom, const QString& callTo, const QString& number, const QDateTime& when);

// Appends the record to Log.dat, which is open only for that moment (created when missing);
// the record is on disk before this returns. A failure gives the error for the user.
StoreStatus appendCallToLog(const LogRecord& record);

} // namespace ves
