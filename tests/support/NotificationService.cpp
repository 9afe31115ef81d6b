/*
 * Plays the desktop notification service for tests on a bus of their own. PrivateSessionBus writes
 * a bus configuration into its temporary folder, runs dbus-daemon on it and reads back the address
 * the daemon prints; connect hands out named connections, which the destructor closes before it
 * ends the daemon. NotificationService registers itself at the notifications path and name on one
 * such connection, records each Notify, and sends ActionInvoked or NotificationClosed from that
 * same connection. sendForgedActionInvoked sends the same click signal from any other connection.
 */
#include "NotificationService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>

namespace ves::test {

namespace {

const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// The bound, in milliseconds, on each wait for the daemon: its start, its address line, and its
// end after terminate.
constexpr int WaitMs = 10000;

QDBusMessage actionInvoked(uint id, const QString& actionKey)
{
    QDBusMessage signal = QDBusMessage::createSignal(Path, Interface, QStringLiteral("ActionInvoked"));
    signal << id << actionKey;
    return signal;
}

} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    // Any early return here leaves m_address empty, which is how address() reports that the daemon
    // did not start.
    if (!m_dir.isValid())
        return;
    // A bus that lets anyone own and call anything, and knows no services to start.
    const QString config = m_dir.filePath(QStringLiteral("bus.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return;
    file.write(QStringLiteral("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                              " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                              "<busconfig>\n"
                              "  <type>session</type>\n"
                              "  <listen>unix:dir=%1</listen>\n"
                              "  <auth>EXTERNAL</auth>\n"
                              "  <policy context=\"default\">\n"
                              "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                              "    <allow eavesdrop=\"true\"/>\n"
                              "    <allow own=\"*\"/>\n"
                              "  </policy>\n"
                              "</busconfig>\n")
                   .arg(m_dir.path())
                   .toUtf8());
    file.close();
    // --nofork keeps the daemon as the child this QProcess tracks and terminates;
    // --print-address=1 writes the bus address as one line to standard output.
    m_daemon.start(
        QStringLiteral("dbus-daemon"),
        {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    if (!m_daemon.waitForStarted(WaitMs))
        return;
    // Waits until a whole line is in, since the address may arrive in pieces; gives up once
    // nothing more comes within WaitMs.
    while (!m_daemon.canReadLine() && m_daemon.waitForReadyRead(WaitMs)) {}
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Each connection handed out by connect is closed by name before the daemon is asked to end;
    // it is killed if it has not ended within WaitMs.
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    if (!m_daemon.waitForFinished(WaitMs))
        m_daemon.kill();
}

QDBusConnection PrivateSessionBus::connect(const QString& name) const
{
    // Remembered, in a mutable list because connect is const, so that the destructor can
    // disconnect it.
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

NotificationService::NotificationService(QDBusConnection bus)
    : m_bus(std::move(bus))
{
    // True only when the connection is up and both the object at Path and the service name were
    // taken; the name is asked for only after the object is in place.
    m_registered = m_bus.isConnected() && m_bus.registerObject(Path, this, QDBusConnection::ExportAllSlots)
        && m_bus.registerService(Interface);
}

NotificationService::~NotificationService()
{
    if (m_registered) {
        m_bus.unregisterService(Interface);
        m_bus.unregisterObject(Path);
    }
}

uint NotificationService::Notify(const QString& appName, uint replacesId, const QString& appIcon,
                                 const QString& summary, const QString& body, const QStringList& actions,
                                 const QVariantMap& hints, int expireTimeout)
{
    calls.push_back({appName, replacesId, appIcon, summary, body, actions, hints, expireTimeout});
    // The id is the count of calls so far, so the first Notify gets 1 and the third gets 3; a
    // replacesId is recorded but never given back as the id.
    return static_cast<uint>(calls.size());
}

QStringList NotificationService::GetCapabilities()
{
    return capabilities;
}

void NotificationService::CloseNotification(uint id)
{
    close(id);
}

void NotificationService::invoke(uint id, const QString& actionKey)
{
    m_bus.send(actionInvoked(id, actionKey));
}

void NotificationService::close(uint id)
{
    QDBusMessage signal = QDBusMessage::createSignal(Path, Interface, QStringLiteral("NotificationClosed"));
    signal << id << uint(3); // closed by a call of CloseNotification
    m_bus.send(signal);
}

void sendForgedActionInvoked(QDBusConnection bus, uint id)
{
    // Sent from the caller's connection, so the signal's sender is that connection and not the one
    // the service registered on.
    bus.send(actionInvoked(id, QStringLiteral("default")));
}

} // namespace ves::test
