#pragma once

#include "shell/settings/DialingSettings.h"
#include "sync/DavTypes.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <vector>

namespace ves::sync {

// What one sync keeps in step: the address records of one owner in Phone.dat, or the memos to
// one addressee in Memos.dat, against one collection of the account.
struct SyncTarget {
    enum class Kind { AddressRecords, Memos };
    Kind kind = Kind::AddressRecords;
    QString owner; // a user's name or "All"
    ServerAccount account;
    QUrl collection;
    // What replaces the "+" of a card's number in an address record: the user's dialing setting.
    QString internationalPrefix = dialingsettings::InternationalPrefixDefault;
};

// What a sync did, for the summary the window shows.
struct SyncSummary {
    int sent = 0, received = 0, deleted = 0;
    QStringList conflicts, cameBack, leftOnServer; // one line each, naming the record and why
    QString error;                                 // empty when every target finished
    bool cancelled = false;
};

// One sync of the given targets, one after the other, in the working folder `folder` (where
// the data files and the sync state lie). Runs on the caller's thread through the event loop:
// start() returns at once; progress() tells how far it got and finished() comes exactly once.
// The requests wait in local event loops: end a run with deleteLater(), never delete it from
// inside its own signals.
// A cancelled or interrupted sync leaves both sides consistent; the next one finishes the work.
class SyncRun : public QObject {
    Q_OBJECT
public:
    SyncRun(const QString& folder, std::vector<SyncTarget> targets, QObject* parent = nullptr);
    ~SyncRun() override;

    void start();
    void cancel();
    // From now on the requests' waits take clicks and keys (see DavClient::letInputThrough):
    // for when a modal box with Cancel holds the windows.
    void letInputThrough();
    // A request waits this long for the server's next bytes before the sync stops (30 s unless set).
    void setTimeout(int milliseconds);
    // A listing of a whole collection waits this long for the server's first bytes (10 minutes
    // unless set); cancel() ends the wait.
    void setListingTimeout(int milliseconds);

signals:
    void progress(int done, int total);
    void finished(const ves::sync::SyncSummary& summary);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ves::sync

Q_DECLARE_METATYPE(ves::sync::SyncSummary)
