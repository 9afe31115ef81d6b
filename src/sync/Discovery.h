#pragma once

#include "sync/DavTypes.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace ves::sync {

// Finds a user's address books and task lists the way phones do: the server's
// /.well-known/carddav and /.well-known/caldav, the principal of the logged-in user, its
// address book and calendar home sets, and the collections in them (a task list is a calendar
// whose components include VTODO). Also makes a new address book or task list in the home set.
class Discovery : public QObject {
    Q_OBJECT
public:
    explicit Discovery(QObject* parent = nullptr);
    ~Discovery() override;

    // Ends with found() or failed(), never both. A running discovery waits for the server in a
    // local event loop: end it with deleteLater(), never delete it from inside a slot of its own.
    void start(const ServerAccount& account);
    // Ends with created() or failed().
    void create(const ServerAccount& account, Collection::Kind kind, const QString& displayName);

signals:
    void found(std::vector<ves::sync::Collection> collections);
    void created(ves::sync::Collection collection);
    void failed(QString message);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ves::sync
