#pragma once

// The desktop's notification service as the tests play it, on a session bus of their own: a
// private dbus-daemon (no service is started on demand, so nothing of the machine's answers),
// and a service that owns org.freedesktop.Notifications on it, records each Notify call with
// all its arguments, and sends the signals of a user's click or of a notice closed.

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantMap>

#include <vector>

namespace ves::test {

// A dbus-daemon of the test's own, in a temporary folder; it ends with the object.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    // Empty when the daemon did not start.
    QString address() const { return m_address; }
    // A new connection to the bus, under a name of the caller's choice (one name, one connection).
    QDBusConnection connect(const QString& name) const;

private:
    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_address;
    mutable QStringList m_connections;
};

// One Notify call as the service received it.
struct NotifyCall {
    QString appName;
    uint replacesId = 0;
    QString appIcon;
    QString summary;
    QString body;
    QStringList actions;
    QVariantMap hints;
    int expireTimeout = 0;
};

class NotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    // Takes the service's name on `bus` (a connection of its own); false from registered() when
    // it could not.
    explicit NotificationService(QDBusConnection bus);
    ~NotificationService() override;
    bool registered() const { return m_registered; }

    // The user clicks notice `id` (action "default"), or the notice goes away.
    void invoke(uint id, const QString& actionKey = QStringLiteral("default"));
    void close(uint id);

    std::vector<NotifyCall> calls; // the ids handed out are 1, 2, ... in this order
    // What GetCapabilities answers; most services read markup in the body.
    QStringList capabilities{QStringLiteral("actions"), QStringLiteral("body"), QStringLiteral("body-markup")};

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    QStringList GetCapabilities();
    void CloseNotification(uint id);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
};

// What another client of the bus can send: the service's signals without being the service.
void sendForgedActionInvoked(QDBusConnection bus, uint id);

} // namespace ves::test
