#include "dialer/CallLog.h"

#include "platform/DateText.h"
#include "store/Blanks.h"
#include "store/RecordFile.h"

namespace ves {

LogRecord makeCallRecord(const QString& callFrom, const QString& callTo, const QString& number, const QDateTime& when)
{
    return {trimBlanks(callFrom), trimBlanks(callTo), trimBlanks(number), datetext::general(when)};
}

namespace {

StoreStatus appendOnce(const LogRecord& record)
{
    RecordFile log(QString::fromLatin1(RecordTraits<LogRecord>::DataFile), RecordTraits<LogRecord>::Length);
    if (StoreStatus opened = log.open(); !opened)
        return opened;
    const StoreResult<int> appended = log.appendRecord(record);
    log.close();
    if (!appended)
        return appended.error();
    return {};
}

} // namespace

StoreStatus appendCallToLog(const LogRecord& record)
{
    // The log is opened afresh for each call, so the append goes to the end of the file at the
    // name; only a file that another program renamed over it between the open and the append
    // refuses it, and the file now at the name takes it.
    StoreStatus appended = appendOnce(record);
    if (!appended && appended.error().kind == StoreError::Kind::ChangedElsewhere)
        appended = appendOnce(record);
    return appended;
}

} // namespace ves
