#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>

namespace ves {

// One running program per working folder. The first start holds a lock file in the folder
// ("Vesmarin.lock", mode 0600) and listens on a local socket whose name is private to the user
// and the folder; a later start in the same folder asks that copy to bring its main window to
// the front, and ends. A lock whose owner has died (killed, crashed) is taken over.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Holding,      // this copy runs in the folder
        HandedOver,   // a running copy was asked to come to the front: end now
        Unreachable,  // a running copy holds the folder but does not answer: say so and end
    };

    static inline const QString LockFileName = QStringLiteral("Vesmarin.lock");

    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder, or hands over to the copy that holds it. Call it before the application
    // name is changed from the program file's name: the lock file records that name, and a lock
    // whose process runs another program is taken as left behind.
    Start claim();

    // What a later start asks for. A request that came before this is set runs now.
    void onSecondStart(std::function<void()> bringToFront);

    // The socket name for a folder: the user's id and a digest of the folder's canonical path.
    static QString serverName(const QString& canonicalFolder);

private:
    void listen();
    bool handOver() const;
    void answer();

    QString m_folder;
    QLockFile m_lock;
    QLocalServer m_server;
    std::function<void()> m_bringToFront;
    bool m_pendingRequest = false;
};

} // namespace ves
