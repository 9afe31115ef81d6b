#pragma once

#include "FolderLock.h"

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace ves {

// One running program per working folder. The first start holds the folder's lock file
// (FolderLock) and listens on a local socket in a folder only its user can enter; a later start
// in the same folder asks that copy, and no process of another user, to bring its main window
// to the front, and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Start {
        Holding,    // this copy runs in the folder
        HandedOver, // a running copy was asked to come to the front: end now
        Refused,    // the folder cannot be taken: show refusal() and end
    };

    static inline const QString LockFileName = FolderLock::FileName;

    explicit SingleInstance(const QString& folder, QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the folder, or hands over to the copy that holds it.
    Start claim();

    // Why a start was refused, naming the lock file and what to do.
    QString refusal() const { return m_refusal; }

    // What a later start asks for. A request that came before this is set runs now.
    void onSecondStart(std::function<void()> bringToFront);

    // The socket's path for a folder: the user's id and a digest of the folder's canonical path,
    // in the user's runtime folder, else in a folder of the user's own in the temporary folder
    // (made 0700). Empty when neither is a folder that only this user can enter.
    static QString serverName(const QString& canonicalFolder);

private:
    void listen();
    bool handOver(int waitMs) const;
    void answer();
    QString refusalFor(FolderLock::Outcome outcome) const;

    QString m_folder;
    FolderLock m_lock;
    QLocalServer m_server;
    QString m_refusal;
    std::function<void()> m_bringToFront;
    bool m_pendingRequest = false;
};

} // namespace ves
