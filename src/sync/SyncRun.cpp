/*
 * Runs the targets one after another from a zero-delay timer on the caller's thread, each with its
 * own DavClient and SyncEngine sharing one loaded state file and one summary. The running client
 * is kept in Private so that cancel(), letInputThrough() and the destructor can reach it while the
 * engine waits in a local event loop. Each target's progress is offset by the totals of the
 * targets before it.
 */
#include "sync/SyncRun.h"

#include "sync/DavClient.h"
#include "sync/FreedMemory.h"
#include "sync/SyncEngine.h"
#include "sync/SyncState.h"

#include <QPointer>
#include <QTimer>

namespace ves::sync {

struct SyncRun::Private {
    QString folder;
    std::vector<SyncTarget> targets;
    int timeout = 30000;
    int listingTimeout = 600000;
    DavClient* client = nullptr; // the one of the target under way
    bool cancelled = false;
    bool inputThrough = false;
    bool started = false;
};

SyncRun::SyncRun(const QString& folder, std::vector<SyncTarget> targets, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->folder = folder;
    d->targets = std::move(targets);
}

SyncRun::~SyncRun()
{
    if (d->client)
        d->client->cancel();
}

void SyncRun::setTimeout(int milliseconds)
{
    d->timeout = milliseconds;
}

void SyncRun::setListingTimeout(int milliseconds)
{
    d->listingTimeout = milliseconds;
}

void SyncRun::letInputThrough()
{
    d->inputThrough = true;
    if (d->client)
        d->client->letInputThrough();
}

void SyncRun::cancel()
{
    d->cancelled = true;
    if (d->client)
        d->client->cancel();
}

void SyncRun::start()
{
    // A second call does nothing, so finished() is emitted at most once.
    if (d->started)
        return;
    d->started = true;
    QTimer::singleShot(0, this, [this] {
        // The run can be deleted while the engine waits; alive then turns null, and the lambda
        // returns without touching d.
        QPointer<SyncRun> alive(this);
        SyncSummary summary;
        auto state = std::make_unique<SyncStateFile>(d->folder);
        summary.error = state->load();
        int base = 0;
        for (const SyncTarget& target : d->targets) {
            // A failed state load, an earlier target's error or a cancel skips every remaining
            // target.
            if (!summary.error.isEmpty() || d->cancelled)
                break;
            DavClient client(target.account);
            client.setTimeout(d->timeout);
            client.setListingTimeout(d->listingTimeout);
            if (d->inputThrough)
                client.letInputThrough();
            d->client = &client;
            int targetTotal = 0;
            SyncEngine engine(d->folder, target, *state, client, summary, [&](int done, int total) {
                targetTotal = total;
                if (alive)
                    emit progress(base + done, base + total);
            });
            const QString failed = engine.run();
            if (!alive)
                return;
            d->client = nullptr;
            // A cancelled client's message is not kept as an error.
            if (client.cancelled())
                d->cancelled = true;
            else
                summary.error = failed;
            // With totals of 40 and then 25, the second target reports 40 + done of 65.
            base += targetTotal;
        }
        summary.cancelled = d->cancelled && summary.error.isEmpty();
        // A sync that fetched or sent thousands of items (at the record limit a full one) frees
        // tens of megabytes.
        state.reset();
        if (base >= GiveBackAfterItems)
            giveBackFreedMemory();
        emit finished(summary);
    });
}

} // namespace ves::sync
