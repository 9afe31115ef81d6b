#include "dialer/CallLog.h"

#include "store/Blanks.h"
#include "platform/DateText.h"
#include "store/RecordFile.h"

namespace ves {

LogRecord makeCallRecord(const QString& callFrom, const QString& callTo, const QString& number,
                         const QDateTime& when)
{
    return {trimBlanks(callFrom), trimBlanks(callTo), trimBlanks(number),
            datetext::general(when)};
}

StoreStatus appendCallToLog(const LogRecord& record)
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

} // namespace ves
