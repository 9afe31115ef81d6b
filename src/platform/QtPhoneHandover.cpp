#include "platform/QtPhoneHandover.h"

#include <QDesktopServices>

namespace ves {

bool QtPhoneHandover::handOver(const QUrl& telLink)
{
    return QDesktopServices::openUrl(telLink);
}

} // namespace ves
