#pragma once

#include "platform/Notifier.h"

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <map>
#include <optional>

namespace ves {

// Notices through the desktop's notification service, org.freedesktop.Notifications on the
// session bus. Each notice carries the program's name ("Vesmarin") and icon ("vesmarin", as the
// package installs it in the icon theme), normal urgency, the desktop entry's name, and a
// default action; the body is escaped for a service that reads markup in it. The service's
// ActionInvoked signal for that action runs the notice's activation. Only signals from the
// service's present owner count, so another client of the bus cannot fake a click.
//
// The bus is reached at the first notice, not before: a run that shows none never connects.
// The call never blocks: without a service the bus answers with an error (or there is no bus
// at all), and the notice is quietly dropped.
class QtNotifier : public QObject, public Notifier {
    Q_OBJECT
public:
    // `connectToBus` gives the session bus (QDBusConnection::sessionBus() for the program).
    explicit QtNotifier(std::function<QDBusConnection()> connectToBus, QObject* parent = nullptr);

    void notify(const Notice& notice, Activated activated) override;

    static const QString Service;       // "org.freedesktop.Notifications"
    static const QString ObjectPath;    // "/org/freedesktop/Notifications"
    static const QString Interface;     // "org.freedesktop.Notifications"
    static const QString DefaultAction; // "default"

private slots:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    // The bus, connected and listening to the service's signals; nothing without a bus.
    std::optional<QDBusConnection> bus();
    // The Notify call, with the body as the service is to read it.
    void send(const Notice& notice, const Activated& activated);

    std::function<QDBusConnection()> m_connectToBus;
    std::optional<QDBusConnection> m_bus;
    // The activations of the notices the service has shown and not yet closed, by its id.
    std::map<uint, Activated> m_shown;
};

} // namespace ves
