#include "sync/SyncEngine.h"

#include "store/RecordFile.h"
#include "sync/BodySpool.h"
#include "sync/DavClient.h"
#include "sync/FreedMemory.h"
#include "sync/Multistatus.h"
#include "sync/RecordKind.h"
#include "sync/SyncState.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QUuid>

#include <algorithm>
#include <map>
#include <optional>
#include <unordered_map>

namespace ves::sync {

namespace {

constexpr int MultigetBatch = 100;
// While the server is changed the state is saved now and then, so that a crash repeats little;
// at the record limit the state is some megabytes, so not after every request.
constexpr qint64 SaveEveryMs = 5000;
// Pairing changed records by likeness looks at no more pairs than this (it is for the few
// records changed since the last sync, not for whole files).
constexpr qsizetype MaxPairsWeighed = 4'000'000;
constexpr int LikeEnough = 2;

QString hrefKey(const QString& href)
{
    return QUrl(href.trimmed()).path(QUrl::FullyDecoded);
}

QUrl asFolder(QUrl url)
{
    if (!url.path().endsWith(QLatin1Char('/')))
        url.setPath(url.path() + QLatin1Char('/'));
    return url;
}

struct Local {
    int n = 0;
    QByteArray bytes; // a view into Work::localRecords
    bool used = false;
};

// A member of the collection that changed there since the last sync (or is new to it).
struct ServerItem {
    QByteArray href; // UTF-8
    QByteArray etag;
    int entry = -1; // the entry of the state it is, or -1
    BodySpool::Place body;
    bool fetched = false;
};

// The entries of the last sync, found by the key of their href. At the record limit a map of the
// keys themselves would be megabytes, so only their hashes are kept, and a hit is checked whole.
// Made when first asked: a sync whose listing names no member never needs it.
class KnownEntries {
public:
    explicit KnownEntries(const std::vector<SyncEntry>& entries)
        : m_entries(entries)
    {}

    int find(const QString& key)
    {
        if (!m_made)
            make();
        const auto [first, last] = m_byHash.equal_range(qHash(key));
        for (auto it = first; it != last; ++it)
            if (hrefKey(m_entries[it->second].href()) == key)
                return it->second;
        return -1;
    }

private:
    void make()
    {
        m_made = true;
        m_byHash.reserve(m_entries.size());
        for (int e = 0; e < int(m_entries.size()); ++e)
            m_byHash.emplace(qHash(hrefKey(m_entries[e].href())), e);
    }

    const std::vector<SyncEntry>& m_entries;
    std::unordered_multimap<std::size_t, int> m_byHash;
    bool m_made = false;
};

struct Operation {
    enum class Type { Update, Create, Remove };
    Type type;
    int entry = -1;    // Update, Remove: the entry in `next`
    QByteArray record; // Update, Create: the record to send
    QString cameBack;  // Create: the summary's line when it goes because it came back
};

} // namespace

struct SyncEngine::Work {
    SyncEngine& engine;
    std::unique_ptr<RecordKind> kind;
    QUrl collection;
    QString owner;
    TargetState& state;
    RecordFile file;
    QString tempFile;
    int fileCount = 0;
    QByteArray localRecords; // the target's records, back to back: `locals` views into it
    std::vector<Local> locals;

    std::vector<ServerItem> changed;
    BodySpool spool;             // the bodies of `changed`, once fetched
    std::vector<bool> goneThere; // by entry of the state: deleted on the server
    bool anyGoneThere = false;
    QString newToken;

    std::vector<std::optional<SyncEntry>> next;
    struct Write {
        int n;
        QByteArray old, now;
    };
    std::vector<Write> writes;
    std::vector<std::pair<QByteArray, int>> appends; // record, its entry in `next` (or -1)
    std::map<int, QByteArray> deletes;               // record number -> its bytes
    std::vector<Operation> ops;
    bool formatAsked = false;
    int done = 0, total = 0;

    Work(SyncEngine& e)
        : engine(e)
        , kind(RecordKind::of(e.m_target))
        , collection(asFolder(e.m_target.collection))
        , owner(e.m_target.owner.trimmed())
        , state(e.m_state.target(SyncEngine::stateKey(e.m_target)))
        , file(QDir(e.m_folder).filePath(QLatin1String(kind->dataFile())), kind->recordLength())
        , tempFile(QDir(e.m_folder).filePath(QLatin1String(kind->tempFile())))
    {}

    DavClient& client() { return engine.m_client; }
    SyncSummary& summary() { return engine.m_summary; }
    void step(int by = 1)
    {
        done += by;
        if (engine.m_progress)
            engine.m_progress(std::min(done, total), total);
    }

    // ---- the records of the target in the data file

    QString readLocal()
    {
        if (const StoreStatus opened = file.open(); !opened)
            return opened.error().message();
        const StoreResult<int> counted = file.count();
        if (!counted)
            return counted.error().message();
        fileCount = counted.value();
        // Records past the limit are never read: they would look deleted, and be deleted on the server.
        if (file.overLimit())
            return QCoreApplication::translate(
                       "Vesmarin",
                       "%1 holds more records than the program can use, so it is not synchronized; "
                       "nothing was changed.")
                .arg(QLatin1String(kind->dataFile()));
        // The file passes through in pieces; only the target's records are kept, in one block.
        const StoredText ownerText(owner);
        const int length = kind->recordLength();
        localRecords.reserve(qsizetype(fileCount) * length);
        std::vector<int> numbers;
        int n = 0;
        const StoreStatus read = file.readInPieces([&](QByteArrayView records) {
            for (qsizetype at = 0; at + length <= records.size(); at += length) {
                ++n;
                const QByteArrayView record = records.sliced(at, length);
                if (ownerText.matches(record.sliced(kind->ownerOffset(), kind->ownerWidth()))) {
                    localRecords.append(record);
                    numbers.push_back(n);
                }
            }
            return true;
        });
        if (!read)
            return read.error().message();
        localRecords.squeeze();
        locals.reserve(numbers.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            locals.push_back({numbers[i], QByteArray::fromRawData(localRecords.constData() + i * length, length)});
        return {};
    }

    // ---- what changed on the server since the last sync

    // Only members of the collection are read, written or deleted: an href that names another
    // server or another place is passed over.
    bool inCollection(const QString& href) const
    {
        const QUrl url = resolveHref(collection, href);
        return DavClient::sameServer(url, collection) && url.path().startsWith(collection.path());
    }

    // A text's UTF-8 in a block of its own size. A conversion sets aside three bytes a character,
    // and shrinking it in place leaves holes between the members kept (twice the memory at 32767).
    static QByteArray compactUtf8(const QString& text)
    {
        const QByteArray converted = text.toUtf8();
        return QByteArray(converted.constData(), converted.size());
    }

    // Bytes of the state handed to a call that takes them as a QByteArray and keeps nothing of
    // them, without a copy.
    static QByteArray viewed(QByteArrayView bytes) { return QByteArray::fromRawData(bytes.data(), bytes.size()); }

    // The key of an item's href.
    static QString keyOf(const ServerItem& item) { return hrefKey(QString::fromUtf8(item.href)); }

    // One listing of the collection, read as it comes: each response goes to `onResponse` at once.
    struct Listing {
        DavReply reply;
        bool whole = false; // a whole, well-formed multistatus
        QString syncToken;
    };
    Listing listCollection(const QByteArray& verb, int depth, const QByteArray& query,
                           const MultistatusReader::OnResponse& onResponse)
    {
        MultistatusReader reader(onResponse);
        Listing listing;
        listing.reply = client().list(verb, collection, query, {{"Depth", QByteArray::number(depth)}},
                                      [&reader](const QByteArray& piece) { reader.addData(piece); });
        listing.whole = reader.finish();
        listing.syncToken = reader.syncToken();
        return listing;
    }

    void markGoneThere(int entry)
    {
        goneThere[entry] = true;
        anyGoneThere = true;
    }

    // A member listed twice is taken once, as listed last.
    void dropListedTwice()
    {
        std::vector<std::pair<std::size_t, int>> byHash;
        byHash.reserve(changed.size());
        for (int i = 0; i < int(changed.size()); ++i)
            byHash.emplace_back(qHash(keyOf(changed[i])), i);
        std::sort(byHash.begin(), byHash.end());
        std::vector<bool> twice(changed.size(), false);
        bool any = false;
        for (std::size_t a = 0; a + 1 < byHash.size(); ++a)
            for (std::size_t b = a + 1; b < byHash.size() && byHash[b].first == byHash[a].first; ++b)
                if (keyOf(changed[byHash[a].second]) == keyOf(changed[byHash[b].second])) {
                    twice[std::min(byHash[a].second, byHash[b].second)] = true;
                    any = true;
                }
        if (!any)
            return;
        std::vector<ServerItem> once;
        for (int i = 0; i < int(changed.size()); ++i)
            if (!twice[i])
                once.push_back(std::move(changed[i]));
        changed.swap(once);
    }

    // Lists what changed on the server into `changed` and `goneThere`: by the sync token where
    // the server keeps them, else every member's ETag against the state's. Each member is weighed
    // as it is read, so the listing is never held whole.
    QString listChanges()
    {
        const QString collectionKey = hrefKey(collection.path());
        KnownEntries known(state.entries);
        std::vector<bool> listed(state.entries.size(), false);
        goneThere.assign(state.entries.size(), false);
        int members = 0;
        const auto list = [&](const QString& key, DavResponse& response) {
            const DavProperty* etag = response.property(DavNs, "getetag");
            if (!etag)
                return;
            ++members;
            const int entry = known.find(key);
            if (entry >= 0)
                listed[entry] = true;
            const QByteArray tag = compactUtf8(etag->text.trimmed());
            if (entry < 0 || state.entries[entry].etag() != tag)
                changed.push_back({compactUtf8(response.href), tag, entry, {}});
        };
        bool incremental = false;
        bool answered = false;
        bool cutShort = false;

        const QByteArray syncQuery = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                     "<d:sync-collection xmlns:d=\"DAV:\"><d:sync-token>"
            + xmlEscaped(state.syncToken)
            + "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop></d:sync-collection>";
        const Listing report = listCollection("REPORT", 0, syncQuery, [&](DavResponse&& response) {
            const QString key = hrefKey(response.href);
            // A 507 for the collection itself: the server cut the list short.
            if (key == collectionKey && response.status == 507)
                cutShort = true;
            if (key == collectionKey || !inCollection(response.href))
                return;
            if (response.status != 404)
                list(key, response);
            else if (const int entry = known.find(key); entry >= 0)
                markGoneThere(entry);
        });
        if (!report.reply.answered() || report.reply.status == 401 || report.reply.status >= 500)
            return client().problem(report.reply);
        if (report.reply.status == 207 && report.whole && !report.syncToken.isEmpty() && !cutShort) {
            answered = true;
            incremental = !state.syncToken.isEmpty();
            newToken = report.syncToken;
        }
        if (!answered) {
            // No sync tokens here (or the old one is no longer valid, or the server cut its list
            // short, where a member missing from the list is not a member deleted): the ETags of
            // every member.
            std::vector<ServerItem>().swap(changed);
            listed.assign(state.entries.size(), false);
            goneThere.assign(state.entries.size(), false);
            anyGoneThere = false;
            newToken.clear();
            incremental = false;
            const QByteArray query = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:propfind xmlns:d=\"DAV:\">"
                                     "<d:prop><d:getetag/><d:resourcetype/></d:prop></d:propfind>";
            const Listing all = listCollection("PROPFIND", 1, query, [&](DavResponse&& response) {
                const QString key = hrefKey(response.href);
                const DavProperty* type = response.property(DavNs, "resourcetype");
                if (key != collectionKey && (!type || type->children.isEmpty()) && inCollection(response.href))
                    list(key, response);
            });
            // A damaged listing is not used: every member it lacks would look deleted.
            if (all.reply.status != 207 || !all.whole)
                return client().problem(all.reply);
        }
        // What Qt read ahead of the reader (at the limit up to the whole listing) is freed now.
        if (members >= GiveBackAfterItems)
            giveBackFreedMemory();
        dropListedTwice();
        changed.shrink_to_fit();
        // A whole listing names every member: an entry it does not name was deleted there.
        if (!incremental)
            for (int e = 0; e < int(listed.size()); ++e)
                if (!listed[e])
                    markGoneThere(e);
        return {};
    }

    QString fetchBodies()
    {
        for (std::size_t first = 0; first < changed.size(); first += MultigetBatch) {
            const std::size_t last = std::min(changed.size(), first + MultigetBatch);
            QByteArrayList hrefs;
            QHash<QString, ServerItem*> byKey; // of this batch only: at the limit a map of all is megabytes
            for (std::size_t i = first; i < last; ++i) {
                hrefs << xmlEscaped(QString::fromUtf8(changed[i].href));
                byKey.insert(keyOf(changed[i]), &changed[i]);
            }
            const DavReply reply = client().report(collection, 1, kind->multigetQuery(hrefs));
            if (!reply.answered() || reply.status == 401 || reply.status >= 500)
                return client().problem(reply);
            if (reply.status == 207)
                for (const DavResponse& response : parseMultistatus(reply.body).responses) {
                    ServerItem* item = byKey.value(hrefKey(response.href));
                    const DavProperty* data = response.property(kind->dataNamespace(), kind->dataProperty());
                    if (!item || !data)
                        continue;
                    item->body = spool.put(data->text.toUtf8());
                    if (const DavProperty* etag = response.property(DavNs, "getetag"))
                        item->etag = compactUtf8(etag->text.trimmed());
                    item->fetched = true;
                }
            // What the report did not give comes one by one.
            for (std::size_t i = first; i < last; ++i) {
                ServerItem& item = changed[i];
                if (item.fetched)
                    continue;
                const DavReply got = client().get(collection.resolved(QUrl(QString::fromUtf8(item.href))));
                if (got.answered() && got.status == 404) {
                    if (item.entry >= 0)
                        markGoneThere(item.entry);
                    continue;
                }
                if (!got.success())
                    return client().problem(got);
                item.body = spool.put(got.body);
                if (!got.etag.isEmpty())
                    item.etag = got.etag;
                item.fetched = true;
            }
            step(int(last - first));
        }
        return {};
    }

    // ---- pairing the records with what the last sync left

    // For every entry of the state: the local record it is now (-1: deleted here).
    std::vector<int> pairWithState()
    {
        std::vector<int> paired(state.entries.size(), -1);
        QHash<QByteArray, QList<int>> byBytes;
        for (int i = 0; i < int(locals.size()); ++i)
            byBytes[locals[i].bytes].append(i);
        std::vector<int> unpairedEntries;
        for (int e = 0; e < int(state.entries.size()); ++e) {
            const auto same = byBytes.find(viewed(state.entries[e].record()));
            if (same == byBytes.end() || same->isEmpty()) {
                unpairedEntries.push_back(e);
                continue;
            }
            paired[e] = same->takeFirst();
            locals[paired[e]].used = true;
        }
        // Records changed since: the most alike pairs first.
        std::vector<int> unpairedLocals;
        for (int i = 0; i < int(locals.size()); ++i)
            if (!locals[i].used)
                unpairedLocals.push_back(i);
        if (qsizetype(unpairedEntries.size()) * qsizetype(unpairedLocals.size()) > MaxPairsWeighed)
            return paired;
        struct Candidate {
            int score, entry, local;
        };
        std::vector<Candidate> candidates;
        for (int e : unpairedEntries)
            for (int i : unpairedLocals)
                if (const int score = kind->likeness(viewed(state.entries[e].record()), locals[i].bytes);
                    score >= LikeEnough)
                    candidates.push_back({score, e, i});
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
        for (const Candidate& candidate : candidates) {
            if (paired[candidate.entry] >= 0 || locals[candidate.local].used)
                continue;
            paired[candidate.entry] = candidate.local;
            locals[candidate.local].used = true;
        }
        return paired;
    }

    // ---- deciding

    int room() const { return MaxRecords - fileCount - int(appends.size()); }

    void leaveOnServer(const QString& what, const QString& why)
    {
        summary().leftOnServer
            << QCoreApplication::translate("Vesmarin", "%1 was left on the server: %2.").arg(what, why);
    }

    QString fullReason() const
    {
        return QCoreApplication::translate("Vesmarin", "%1 holds %2 records, the most it can")
            .arg(QLatin1String(kind->dataFile()))
            .arg(MaxRecords);
    }

    void noteShortened(const QByteArray& record, const ServerRecord& mapped)
    {
        if (!mapped.shortened.isEmpty())
            summary().leftOnServer << QCoreApplication::translate(
                                          "Vesmarin",
                                          "%1 was taken with its %2 shortened to fit; the server keeps the "
                                          "whole text.")
                                          .arg(kind->nameOf(record), mapped.shortened.join(QStringLiteral(", ")));
    }

    QString conflictLine(const QByteArray& local) const
    {
        return (kind->ownerOffset() == 0
                    ? QCoreApplication::translate(
                        "Vesmarin",
                        "%1 was changed both here and on the server: the server's "
                        "version is in its place, and this computer's version is kept as a new memo.")
                    : QCoreApplication::translate(
                        "Vesmarin",
                        "%1 was changed both here and on the server: the server's "
                        "version is in its place, and this computer's version is kept as a new record."))
            .arg(kind->nameOf(local));
    }

    // The entry of a fetched item decided on. The item's own href and ETag are let go at once: at
    // the record limit they would otherwise be held twice until the end of the round.
    static SyncEntry entryOf(ServerItem& item, QByteArrayView uid, QByteArrayView record)
    {
        SyncEntry entry(QByteArrayView(item.href), item.etag, uid, record);
        item.href = QByteArray();
        item.etag = QByteArray();
        return entry;
    }

    void decide()
    {
        const std::vector<int> paired = pairWithState();
        // Room for every entry at once: growing by doubling would hold the old and the new
        // array side by side at the end, where the round holds the most.
        next.reserve(state.entries.size() + changed.size());
        // For every entry of the state: the fetched item that it is, or -1.
        std::vector<int> fetchedFor(state.entries.size(), -1);
        for (int i = 0; i < int(changed.size()); ++i)
            if (changed[i].fetched && changed[i].entry >= 0)
                fetchedFor[changed[i].entry] = i;

        for (int e = 0; e < int(state.entries.size()); ++e) {
            const SyncEntry& entry = state.entries[e];
            const Local* local = paired[e] >= 0 ? &locals[paired[e]] : nullptr;
            const bool localChanged = local && local->bytes != entry.record();
            ServerItem* server = fetchedFor[e] >= 0 ? &changed[fetchedFor[e]] : nullptr;
            const QByteArray serverBody = server ? spool.get(server->body) : QByteArray();
            const bool serverGone = !server && goneThere[e];
            const int at = int(next.size());
            next.emplace_back(entry);

            if (!local) {
                if (serverGone) {
                    next[at].reset();
                } else if (!server) {
                    ops.push_back({Operation::Type::Remove, at, {}, {}});
                } else {
                    // Deleted here, changed there: it comes back.
                    const ServerRecord mapped = kind->fromServer(serverBody, owner, entry.record().toByteArray());
                    next[at].reset();
                    if (!mapped.record) {
                        leaveOnServer(kind->nameOnServer(serverBody), mapped.whyNot);
                    } else if (room() <= 0) {
                        leaveOnServer(kind->nameOf(*mapped.record), fullReason());
                    } else {
                        next[at] = entryOf(*server, entry.uid(), *mapped.record);
                        appends.emplace_back(*mapped.record, at);
                        summary().cameBack
                            << QCoreApplication::translate("Vesmarin",
                                                           "%1 was deleted here but changed on the server, so it "
                                                           "came back.")
                                   .arg(kind->nameOf(*mapped.record));
                        ++summary().received;
                    }
                }
                continue;
            }

            if (serverGone) {
                if (localChanged) {
                    next[at].reset();
                    ops.push_back(
                        {Operation::Type::Create, -1, local->bytes,
                         QCoreApplication::translate("Vesmarin",
                                                     "%1 was deleted on the server but changed here, so it was sent "
                                                     "to the server again.")
                             .arg(kind->nameOf(local->bytes))});
                } else {
                    next[at].reset();
                    deletes.emplace(local->n, local->bytes);
                    ++summary().deleted;
                }
                continue;
            }

            if (!server) {
                if (localChanged)
                    ops.push_back({Operation::Type::Update, at, local->bytes, {}});
                continue;
            }

            const ServerRecord mapped = kind->fromServer(serverBody, owner, local->bytes);
            if (!mapped.record) {
                // Kept as it was here; the server's copy is named each time it is seen.
                leaveOnServer(kind->nameOnServer(serverBody), mapped.whyNot);
                continue;
            }
            if (kind->canonical(*mapped.record) == kind->canonical(local->bytes)) {
                next[at] = entryOf(*server, entry.uid(), local->bytes);
                continue;
            }
            if (localChanged) {
                if (room() <= 0) {
                    leaveOnServer(kind->nameOf(*mapped.record),
                                  fullReason()
                                      + QCoreApplication::translate(
                                          "Vesmarin", ", so this computer's changed version stays in its place"));
                    continue;
                }
                summary().conflicts << conflictLine(local->bytes);
                appends.emplace_back(local->bytes, -1);
                ops.push_back({Operation::Type::Create, -1, local->bytes, {}});
            }
            writes.push_back({local->n, local->bytes, *mapped.record});
            next[at] = entryOf(*server, entry.uid(), *mapped.record);
            noteShortened(*mapped.record, mapped);
            ++summary().received;
        }

        // New here: the records no entry is paired with. Those that the server already holds (an
        // earlier sync cut short, a lost state) are paired by content, not sent twice. They are
        // found by a hash of their canonical form (at the limit the forms themselves would be
        // megabytes), and a found one is compared whole.
        std::vector<std::pair<std::size_t, int>> newHere; // (hash, local), sorted
        for (int i = 0; i < int(locals.size()); ++i)
            if (!locals[i].used)
                newHere.emplace_back(qHash(kind->canonical(locals[i].bytes)), i);
        std::sort(newHere.begin(), newHere.end());
        const auto takeNewHere = [&](const QByteArray& canonical) -> Local* {
            const std::size_t hash = qHash(canonical);
            auto it = std::lower_bound(newHere.begin(), newHere.end(), std::pair<std::size_t, int>(hash, -1));
            for (; it != newHere.end() && it->first == hash; ++it)
                if (Local& local = locals[it->second]; !local.used && kind->canonical(local.bytes) == canonical)
                    return &local;
            return nullptr;
        };

        for (int i = 0; i < int(changed.size()); ++i) {
            ServerItem& item = changed[i];
            if (!item.fetched || item.entry >= 0)
                continue;
            const QByteArray body = spool.get(item.body);
            if (!kind->holdsOne(body))
                continue;
            const ServerRecord mapped = kind->fromServer(body, owner, {});
            if (!mapped.record) {
                leaveOnServer(kind->nameOnServer(body), mapped.whyNot);
                continue;
            }
            if (Local* same = takeNewHere(kind->canonical(*mapped.record))) {
                same->used = true;
                next.emplace_back(entryOf(item, kind->uidOf(body), same->bytes));
                continue;
            }
            if (room() <= 0) {
                leaveOnServer(kind->nameOf(*mapped.record), fullReason());
                continue;
            }
            next.emplace_back(entryOf(item, kind->uidOf(body), *mapped.record));
            appends.emplace_back(*mapped.record, int(next.size()) - 1);
            noteShortened(*mapped.record, mapped);
            ++summary().received;
        }
        for (const Local& local : locals)
            if (!local.used)
                ops.push_back({Operation::Type::Create, -1, local.bytes, {}});
    }

    // ---- the data file

    QString applyHere()
    {
        for (const Write& write : writes)
            if (const StoreStatus written = file.write(write.n, write.now, write.old); !written)
                return written.error().message();
        if (!appends.empty()) {
            QByteArray records;
            for (const auto& [record, entry] : appends)
                records += record;
            const StoreResult<int> appended = appendByRewrite(file, tempFile, records, CloseScope::OwnFiles);
            if (!appended)
                return appended.error().message();
        }
        if (!deletes.empty()) {
            const StoreResult<int> kept = replaceByRewrite(
                file, tempFile,
                [this](int n, QByteArrayView record) {
                    const auto found = deletes.find(n);
                    return found == deletes.end() || record != QByteArrayView(found->second);
                },
                CloseScope::OwnFiles);
            if (!kept)
                return kept.error().message();
        }
        return {};
    }

    // Where a record of the target is now (the numbers move with deletes and appends), or 0.
    StoreResult<int> find(const QByteArray& bytes)
    {
        const StoreResult<int> counted = file.count();
        if (!counted)
            return counted.error();
        const StoreResult<QByteArray> all = file.readAllRecords();
        if (!all)
            return all.error();
        const int length = kind->recordLength();
        for (int n = 1; n * qsizetype(length) <= all.value().size(); ++n)
            if (QByteArrayView(all.value()).sliced(qsizetype(n - 1) * length, length) == QByteArrayView(bytes))
                return n;
        return 0;
    }

    QString appendHere(const QByteArray& record)
    {
        const StoreResult<int> counted = file.count();
        if (!counted)
            return counted.error().message();
        const StoreResult<int> appended = file.append(record);
        return appended ? QString() : appended.error().message();
    }

    // ---- the server

    QByteArray etagAfterPut(const DavReply& reply, const QUrl& url)
    {
        if (!reply.etag.isEmpty() && !reply.etag.startsWith("W/"))
            return reply.etag;
        const DavReply asked = client().propfind(url, 0,
                                                 "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<d:propfind "
                                                 "xmlns:d=\"DAV:\"><d:prop><d:getetag/></d:prop></d:propfind>");
        if (asked.status == 207)
            for (const DavResponse& response : parseMultistatus(asked.body).responses)
                if (const DavProperty* etag = response.property(DavNs, "getetag"))
                    return etag->text.trimmed().toUtf8();
        return {}; // an empty ETag: the next sync fetches the card again and pairs it by content
    }

    // Asked once a round, before the first new item: how the collection wants it written. A
    // collection that does not say gets the kind's usual form.
    void askFormat()
    {
        formatAsked = true;
        const QByteArray query = kind->formatQuery();
        if (query.isEmpty())
            return;
        const DavReply reply = client().propfind(collection, 0, query);
        if (reply.status != 207) {
            kind->takeFormat(nullptr);
            return;
        }
        const Multistatus answer = parseMultistatus(reply.body);
        const auto at = std::find_if(answer.responses.begin(), answer.responses.end(), [this](const DavResponse& r) {
            return hrefKey(r.href) == hrefKey(collection.path());
        });
        kind->takeFormat(at == answer.responses.end() ? nullptr : &*at);
    }

    QString create(const QByteArray& record, const QString& cameBack)
    {
        if (!formatAsked)
            askFormat();
        for (int attempt = 0; attempt < 2; ++attempt) {
            const QByteArray uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8();
            const QUrl url = collection.resolved(QUrl(QString::fromUtf8(uid) + kind->fileExtension()));
            const QByteArray body = kind->toServer(record, uid, {});
            const DavReply reply = client().put(url, body, kind->contentType(), {});
            if (reply.answered() && reply.status == 412)
                continue; // that name is taken: another one
            if (!reply.success())
                return client().problem(reply);
            next.emplace_back(SyncEntry{url.path(QUrl::FullyEncoded), etagAfterPut(reply, url), uid, record});
            if (cameBack.isEmpty())
                ++summary().sent;
            else
                summary().cameBack << cameBack;
            return {};
        }
        DavReply taken;
        taken.status = 412;
        return client().problem(taken);
    }

    // The server's copy changed since the last sync, seen only now (a PUT or DELETE got 412).
    QString changedMeanwhile(int at, const QByteArray& local)
    {
        SyncEntry& entry = *next[at];
        const QUrl url = collection.resolved(QUrl(entry.href()));
        const DavReply got = client().get(url);
        if (got.answered() && got.status == 404) {
            next[at].reset();
            return local.isEmpty()
                ? QString()
                : create(local,
                         QCoreApplication::translate("Vesmarin",
                                                     "%1 was deleted on the server but changed here, so it was sent to "
                                                     "the server again.")
                             .arg(kind->nameOf(local)));
        }
        if (!got.success())
            return client().problem(got);
        const ServerRecord mapped =
            kind->fromServer(got.body, owner, local.isEmpty() ? entry.record().toByteArray() : local);
        if (!mapped.record) {
            leaveOnServer(kind->nameOnServer(got.body), mapped.whyNot);
            if (local.isEmpty())
                next[at].reset();
            return {};
        }
        const QByteArray etag = got.etag.isEmpty() ? etagAfterPut(DavReply(), url) : got.etag;
        if (local.isEmpty()) {
            // Deleted here, changed there: it comes back.
            if (QString failed = appendHere(*mapped.record); !failed.isEmpty())
                return failed;
            entry = {entry.hrefUtf8(), etag, entry.uid(), *mapped.record};
            summary().cameBack << QCoreApplication::translate(
                                      "Vesmarin", "%1 was deleted here but changed on the server, so it came back.")
                                      .arg(kind->nameOf(*mapped.record));
            ++summary().received;
            return {};
        }
        if (kind->canonical(*mapped.record) != kind->canonical(local)) {
            const StoreResult<int> n = find(local);
            if (!n)
                return n.error().message();
            if (n.value() > 0) {
                if (const StoreStatus written = file.write(n.value(), *mapped.record, local); !written)
                    return written.error().message();
                if (QString failed = appendHere(local); !failed.isEmpty())
                    return failed;
                summary().conflicts << conflictLine(local);
                ++summary().received;
                entry = {entry.hrefUtf8(), etag, entry.uid(), *mapped.record};
                return create(local, {});
            }
        }
        entry = {entry.hrefUtf8(), etag, entry.uid(), local};
        return {};
    }

    QString perform(const Operation& op)
    {
        switch (op.type) {
        case Operation::Type::Create:
            return create(op.record, op.cameBack);
        case Operation::Type::Update: {
            SyncEntry& entry = *next[op.entry];
            const QUrl url = collection.resolved(QUrl(entry.href()));
            // The change is merged into the server's copy as it is now, so that what a record
            // cannot hold (e-mail, photos, further numbers) stays. Should the copy be newer than
            // the last sync, the PUT's If-Match on the ETag of then fails and it is a conflict.
            const DavReply current = client().get(url);
            if (current.answered() && current.status == 404)
                return changedMeanwhile(op.entry, op.record);
            if (!current.success())
                return client().problem(current);
            const QByteArray body = kind->toServer(op.record, entry.uid().toByteArray(), current.body);
            const DavReply reply = client().put(url, body, kind->contentType(), entry.etag().toByteArray());
            if (reply.answered() && (reply.status == 412 || reply.status == 404))
                return changedMeanwhile(op.entry, op.record);
            if (!reply.success())
                return client().problem(reply);
            entry = {entry.hrefUtf8(), etagAfterPut(reply, url), entry.uid(), op.record};
            ++summary().sent;
            return {};
        }
        case Operation::Type::Remove: {
            const SyncEntry& entry = *next[op.entry];
            const DavReply reply = client().remove(collection.resolved(QUrl(entry.href())), entry.etag().toByteArray());
            if (reply.answered() && reply.status == 412)
                return changedMeanwhile(op.entry, {});
            if (!reply.success() && !(reply.answered() && reply.status == 404))
                return client().problem(reply);
            next[op.entry].reset();
            ++summary().deleted;
            return {};
        }
        }
        return {};
    }

    // ---- the state

    // Whether this round leaves the state as it found it (a sync with nothing to do writes nothing).
    bool stateAsFound() const
    {
        if (next.size() != state.entries.size())
            return false;
        for (std::size_t i = 0; i < next.size(); ++i)
            if (!next[i] || !(*next[i] == state.entries[i]))
                return false;
        return true;
    }

    // Puts `next` in the state and saves it. The round's last keep gives the entries up instead
    // of copying them.
    enum class Keep { Meanwhile, Last };
    QString keep(bool withNewToken, Keep how = Keep::Meanwhile)
    {
        state.entries.clear();
        state.entries.reserve(
            std::count_if(next.begin(), next.end(), [](const auto& entry) { return entry.has_value(); }));
        for (std::optional<SyncEntry>& entry : next)
            if (entry)
                state.entries.push_back(how == Keep::Last ? std::move(*entry) : *entry);
        if (withNewToken)
            state.syncToken = newToken;
        return engine.m_state.save();
    }

    // Whether the records of the target are those the last sync left, as a whole (their order
    // aside: a sort moves them).
    bool sameRecordsAsLeft() const
    {
        if (locals.size() != state.entries.size())
            return false;
        std::vector<QByteArrayView> here, left;
        here.reserve(locals.size());
        left.reserve(locals.size());
        for (const Local& local : locals)
            here.emplace_back(local.bytes);
        for (const SyncEntry& entry : state.entries)
            left.emplace_back(entry.record());
        std::sort(here.begin(), here.end());
        std::sort(left.begin(), left.end());
        return here == left;
    }

    // One round: list the server's changes, decide, change the data file, then the server.
    QString run()
    {
        if (QString refused = DavClient::refusal(collection); !refused.isEmpty())
            return refused;
        if (QString failed = listChanges(); !failed.isEmpty())
            return failed;
        // Nothing changed on the server since the token of the last sync, and the records here
        // are as it left them: nothing to weigh or pair (the usual sync, kept cheap at the limit).
        const bool serverAsLeft = !state.syncToken.isEmpty() && !newToken.isEmpty() && changed.empty() && !anyGoneThere;
        if (serverAsLeft) {
            if (QString failed = readLocal(); !failed.isEmpty())
                return failed;
            if (sameRecordsAsLeft()) {
                if (newToken == state.syncToken)
                    return {};
                state.syncToken = newToken;
                return engine.m_state.save();
            }
        }
        total = int(changed.size());
        if (QString failed = fetchBodies(); !failed.isEmpty())
            return failed;
        // The records are read once the server has answered: what they are now is what is decided on.
        if (!serverAsLeft)
            if (QString failed = readLocal(); !failed.isEmpty())
                return failed;

        decide();
        std::vector<ServerItem>().swap(changed);
        total = done + int(ops.size());
        if (QString failed = applyHere(); !failed.isEmpty())
            return failed;
        if (ops.empty() && stateAsFound())
            return newToken == state.syncToken ? QString() : keep(true);
        // Nothing to send: the state is saved once.
        if (ops.empty())
            return keep(!client().cancelled(), Keep::Last);
        if (QString failed = keep(false); !failed.isEmpty())
            return failed;

        QElapsedTimer sinceSaved;
        sinceSaved.start();
        for (const Operation& op : ops) {
            if (client().cancelled())
                break;
            QString failed = perform(op);
            if (!failed.isEmpty() || client().cancelled()) {
                const QString kept = keep(false, Keep::Last);
                return !failed.isEmpty() ? failed : kept;
            }
            step();
            if (sinceSaved.elapsed() >= SaveEveryMs) {
                sinceSaved.restart();
                if (QString kept = keep(false); !kept.isEmpty())
                    return kept;
            }
        }
        return keep(!client().cancelled(), Keep::Last);
    }
};

QString SyncEngine::stateKey(const SyncTarget& target)
{
    return QStringLiteral("%1|%2|%3|%4")
        .arg(target.kind == SyncTarget::Kind::Memos ? QStringLiteral("memos") : QStringLiteral("addresses"),
             target.owner.trimmed(), target.account.login, asFolder(target.collection).toString());
}

SyncEngine::SyncEngine(const QString& folder, const SyncTarget& target, SyncStateFile& state, DavClient& client,
                       SyncSummary& summary, Progress progress)
    : m_folder(folder)
    , m_target(target)
    , m_state(state)
    , m_client(client)
    , m_summary(summary)
    , m_progress(std::move(progress))
{}

QString SyncEngine::run()
{
    // A sync token names the server's state before this sync's own changes, and a server may
    // report only the difference between two states: a card made here and deleted by a phone
    // before the next sync would then be in neither. So after changing the server, the changes
    // are listed once more, which takes a token after them; a sync still changing the server
    // after a few rounds (a phone busy at the same time) leaves no token, and the next sync
    // compares every ETag.
    constexpr int Rounds = 3;
    for (int round = 1;; ++round) {
        Work work(*this);
        if (QString failed = work.run(); !failed.isEmpty() || m_client.cancelled())
            return failed;
        if (work.ops.empty())
            return {};
        if (round == Rounds) {
            work.state.syncToken.clear();
            return m_state.save();
        }
    }
}

} // namespace ves::sync
