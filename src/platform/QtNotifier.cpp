#include "platform/QtNotifier.h"
#include "platform/TranslatedText.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace ves {

const QString QtNotifier::Service = QStringLiteral("org.freedesktop.Notifications");
const QString QtNotifier::ObjectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString QtNotifier::Interface = QStringLiteral("org.freedesktop.Notifications");
const QString QtNotifier::DefaultAction = QStringLiteral("default");

namespace {

const QString ProgramName = QStringLiteral("Vesmarin");
const QString IconName = QStringLiteral("vesmarin");
const QString DesktopEntry = QStringLiteral("vesmarin");
const TranslatedText ShowLabel = TranslatedText(QT_TRANSLATE_NOOP("Vesmarin", "Show"));
constexpr uchar NormalUrgency = 1;
constexpr int ServersTimeout = -1; // the service decides how long a notice stays

} // namespace

QtNotifier::QtNotifier(std::function<QDBusConnection()> connectToBus, QObject* parent)
    : QObject(parent)
    , m_connectToBus(std::move(connectToBus))
{}

std::optional<QDBusConnection> QtNotifier::bus()
{
    if (!m_bus) {
        QDBusConnection bus = m_connectToBus();
        if (!bus.isConnected())
            return std::nullopt; // tried again at the next notice: the bus may have come since
        // With the service's name, QtDBus takes these signals only from the name's present owner.
        bus.connect(Service, ObjectPath, Interface, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
        bus.connect(Service, ObjectPath, Interface, QStringLiteral("NotificationClosed"), this,
                    SLOT(onNotificationClosed(uint, uint)));
        m_bus = bus;
    }
    return m_bus;
}

void QtNotifier::notify(const Notice& notice, Activated activated)
{
    const std::optional<QDBusConnection> connected = bus();
    if (!connected)
        return;
    // The body's text goes as it is, unless the service reads markup in it: then "&", "<" and ">"
    // are escaped, or "Milk & eggs <for Mary>" would lose its end, or break the notice. Asked
    // afresh for each notice (they are rare), so a service started since is asked too.
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("GetCapabilities"));
    auto* asking = new QDBusPendingCallWatcher(connected->asyncCall(ask), this);
    connect(asking, &QDBusPendingCallWatcher::finished, this,
            [this, notice, activated = std::move(activated)](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                const QDBusPendingReply<QStringList> capabilities = *finished;
                if (!capabilities.isValid())
                    return; // no service
                const bool readsMarkup = capabilities.value().contains(QStringLiteral("body-markup"));
                send({notice.summary, readsMarkup ? notice.body.toHtmlEscaped() : notice.body}, activated);
            });
}

void QtNotifier::send(const Notice& notice, const Activated& activated)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, ObjectPath, Interface, QStringLiteral("Notify"));
    const QVariantMap hints{
        {QStringLiteral("urgency"), QVariant::fromValue(NormalUrgency)},
        {QStringLiteral("desktop-entry"), DesktopEntry},
    };
    call << ProgramName << uint(0) << IconName << notice.summary << notice.body << QStringList{DefaultAction, ShowLabel}
         << hints << ServersTimeout;

    auto* watcher = new QDBusPendingCallWatcher(m_bus->asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, activated](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        const QDBusPendingReply<uint> reply = *finished;
        if (reply.isValid() && activated)
            m_shown[reply.value()] = activated;
    });
}

void QtNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    if (actionKey != DefaultAction)
        return;
    const auto shown = m_shown.find(id);
    if (shown == m_shown.end())
        return;
    const Activated activated = std::move(shown->second);
    m_shown.erase(shown);
    activated();
}

void QtNotifier::onNotificationClosed(uint id, uint)
{
    m_shown.erase(id);
}

} // namespace ves
