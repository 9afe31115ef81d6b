// The server sync at the record limit, against local servers started for the run
// (tests/support/DavServer, on 127.0.0.1): Radicale, each the same way (a plain htpasswd login,
// Radicale's own storage settings), and Xandikos (no login, its default git storage):
//   IdleProgram          the resident size of the program itself (the vesmarin binary on the
//                        offscreen platform, its main window shown, nothing done): the yardstick
//                        of the sync's memory
//   FirstSync            every address record of Phone.dat sent to an empty address book; the
//                        counters tell this process's resident size before it and the peak during it
//   FirstSyncVdirsyncer  vdirsyncer (Debian's package) uploading the same cards from a folder of
//                        .vcf files to an empty address book of a second Radicale
//   NoChangeSync         a sync with nothing changed (one sync-collection report per collection)
//   SeededFirstSync      a third Radicale whose address book already holds the same cards (put
//                        into its folder, not uploaded: at the record limit an upload takes
//                        hours of the server's time): the sync fetches every card and pairs it
//                        with its record, as after a lost state, and sends nothing; its peak
//                        memory is that of a full sync at the limit
//   SeededNoChangeSync   then a sync with nothing changed there
//   NoChangeSyncOwnShare this program's own share of a sync with nothing changed at the limit:
//                        the records and the state SeededFirstSync left, against a server in this
//                        process that answers the one report at once with the token it had
//   SeededFirstSyncXandikos, SeededNoChangeSyncXandikos
//                        the same on a Xandikos whose address book got the cards in one git
//                        commit. Xandikos finds each card of a multiget by reading its whole git
//                        index again, so that the first sync costs the server time in the square
//                        of N: at the record limit hours, as an upload does (about 95 s at
//                        2000 cards), so that they are left out there with --benchmark_filter
//
// Every measured sync tells this process's resident size before it (rss_kb_before), its peak
// during it (peak_kb_during) and the CPU time this process spent on it (cpu_ms_here, user and
// system): the rest of the sync's time is the server's, or waiting.
//
//   vesmarin_sync_bench [--records=N] [Google Benchmark flags]     (N: 32767 unless given)
#include "DavServer.h"
#include "ScriptedServer.h"

#include "store/RecordFile.h"
#include "sync/Discovery.h"
#include "sync/Multistatus.h"
#include "sync/SyncEngine.h"
#include "sync/SyncRun.h"
#include "sync/SyncState.h"
#include "sync/mapping/RecordMapping.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUuid>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <malloc.h>
#include <optional>

#include <sys/resource.h>

namespace {

using namespace ves;
using namespace ves::sync;

int records = MaxRecords;

using testing::DavServer;

struct Server {
    std::unique_ptr<DavServer> dav;
    QUrl addressBook;
};

// A server whose address book holds the cards before the first sync, and a data folder of its own.
struct Seeded {
    Server server;
    SyncTarget target;
    QString folder;
};

struct Run {
    QTemporaryDir dir;
    Server ours, theirs;
    SyncTarget target;
    QString folder;
    Seeded radicale, xandikos;
};

Run* shared = nullptr;

// A line of /proc/<pid>/status in kB ("VmRSS:", "VmHWM:"), or -1.
long statusKb(const QString& pid, const char* key)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toLong();
    return -1;
}

// Starts the peak resident size (VmHWM) of this process afresh at its present size.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

SyncSummary syncOnce(const QString& folder, const SyncTarget& target)
{
    SyncRun sync(folder, {target});
    // At the record limit a server may think longer than the program waits (30 s between pieces,
    // 10 minutes for a listing's first bytes).
    sync.setTimeout(30 * 60 * 1000);
    sync.setListingTimeout(30 * 60 * 1000);
    SyncSummary summary;
    QEventLoop wait;
    QObject::connect(&sync, &SyncRun::finished, &wait, [&](const SyncSummary& got) {
        summary = got;
        wait.quit();
    });
    sync.start();
    wait.exec();
    return summary;
}

// The CPU time this process has spent, user and system, in milliseconds.
double cpuMsHere()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

enum class Before { AsItIs, Trimmed };

// One sync, timed, with this process's resident size before it, its peak and its CPU time during
// it. Before a first sync the memory the preparation freed is given back first (Before::Trimmed),
// so that the peak over the size before is the sync's own; the syncs with nothing changed run as
// the program runs them one after the other, on the memory the last one left.
SyncSummary measuredSync(benchmark::State& state, const QString& folder, const SyncTarget& target,
                         Before before = Before::AsItIs)
{
    if (before == Before::Trimmed)
        ::malloc_trim(0);
    const long rssBefore = statusKb(QStringLiteral("self"), "VmRSS:");
    resetPeak();
    const double cpuBefore = cpuMsHere();
    QElapsedTimer timer;
    timer.start();
    const SyncSummary summary = syncOnce(folder, target);
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    // Over several iterations the mean, as the time is.
    benchmark::Counter& cpu = state.counters["cpu_ms_here"];
    cpu.value += cpuMsHere() - cpuBefore;
    cpu.flags = benchmark::Counter::kAvgIterations;
    state.counters["rss_kb_before"] = double(rssBefore);
    state.counters["peak_kb_during"] = double(statusKb(QStringLiteral("self"), "VmHWM:"));
    return summary;
}

// The server's address book: on Radicale a new one, on Xandikos the one it has ready.
bool startServer(Server& server, DavServer::Kind kind, const QString& folder)
{
    QString why;
    server.dav = DavServer::start(kind, folder, why);
    if (!server.dav) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return false;
    }
    Discovery discovery;
    std::optional<Collection> book;
    QEventLoop wait;
    QObject::connect(&discovery, &Discovery::created, &wait, [&](Collection c) {
        book = c;
        wait.quit();
    });
    QObject::connect(&discovery, &Discovery::found, &wait, [&](std::vector<Collection> found) {
        for (const Collection& c : found)
            if (c.kind == Collection::Kind::AddressBook)
                book = c;
        wait.quit();
    });
    QObject::connect(&discovery, &Discovery::failed, &wait, [&](QString message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        wait.quit();
    });
    if (kind == DavServer::Kind::Radicale)
        discovery.create(server.dav->account(), Collection::Kind::AddressBook, QStringLiteral("Contacts"));
    else
        discovery.start(server.dav->account());
    wait.exec();
    if (book)
        server.addressBook = book->url;
    return book.has_value();
}

PhoneRecord recordNumber(int i)
{
    return PhoneRecord{QStringLiteral("Person %1").arg(i),
                       QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                       QStringLiteral("0.10"),
                       QStringLiteral("0"),
                       QStringLiteral("%1 Main St").arg(i),
                       QStringLiteral("Springfield, IL 62701"),
                       QStringLiteral("USA"),
                       QStringLiteral("Mary")};
}

// The servers, their address books, a Phone.dat of `records` address records of one owner, and
// the same records as the cards this program sends, one .vcf file each, for vdirsyncer.
bool prepare(Run& run)
{
    run.folder = run.dir.filePath(QStringLiteral("data"));
    const QString cards = run.dir.filePath(QStringLiteral("cards"));
    QDir().mkpath(run.folder);
    QDir().mkpath(cards);
    if (!startServer(run.ours, DavServer::Kind::Radicale, run.dir.filePath("server"))
        || !startServer(run.theirs, DavServer::Kind::Radicale, run.dir.filePath("server2")))
        return false;
    run.target = {SyncTarget::Kind::AddressRecords, QStringLiteral("Mary"), run.ours.dav->account(),
                  run.ours.addressBook};

    QByteArray all;
    for (int i = 0; i < records; ++i) {
        const PhoneRecord record = recordNumber(i);
        all += encodeRecord(record);
        const QByteArray uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUtf8();
        QFile card(QDir(cards).filePath(QString::fromUtf8(uid) + QStringLiteral(".vcf")));
        if (!card.open(QIODevice::WriteOnly) || card.write(cardOfRecord(record, uid, {}, CardVersion::V3)) < 0)
            return false;
    }
    QFile file(run.folder + QStringLiteral("/Phone.dat"));
    return file.open(QIODevice::WriteOnly) && file.write(all) == all.size();
}

// The items of an address book as Radicale keeps them (one file each).
int itemsOn(const Server& server)
{
    return int(QDir(server.dav->collectionFolder(server.addressBook)).entryList(QDir::Files).size());
}

void IdleProgram(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir home;
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(shared->folder);
        program.setStandardOutputFile(QProcess::nullDevice());
        program.setStandardErrorFile(QProcess::nullDevice());
        program.start(QStringLiteral(VES_PROGRAM), {});
        if (!program.waitForStarted()) {
            state.SkipWithError("the program did not start");
            return;
        }
        // Idle: the size once it has stopped changing for a second.
        const QString pid = QString::number(program.processId());
        long last = -1, rss = statusKb(pid, "VmRSS:");
        for (int waited = 0; waited < 20 && rss != last; ++waited) {
            QThread::msleep(1000);
            last = rss;
            rss = statusKb(pid, "VmRSS:");
        }
        state.SetIterationTime(1);
        state.counters["idle_rss_kb"] = double(rss);
        program.terminate();
        if (!program.waitForFinished(5000))
            program.kill();
        QFile::remove(shared->folder + QStringLiteral("/Vesmarin.lock"));
    }
}

void FirstSync(benchmark::State& state)
{
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, shared->folder, shared->target, Before::Trimmed);
        if (!summary.error.isEmpty() || summary.sent != records)
            state.SkipWithError(
                qPrintable(summary.error.isEmpty() ? QStringLiteral("not every record was sent") : summary.error));
        state.counters["records"] = records;
    }
}

void FirstSyncVdirsyncer(benchmark::State& state)
{
    const QString vdirsyncer = QStandardPaths::findExecutable(QStringLiteral("vdirsyncer"));
    if (vdirsyncer.isEmpty()) {
        state.SkipWithError("vdirsyncer is not installed (apt-get install vdirsyncer)");
        return;
    }
    const QString config = shared->dir.filePath(QStringLiteral("vdirsyncer.conf"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write vdirsyncer's configuration");
        return;
    }
    const ServerAccount account = shared->theirs.dav->account();
    file.write(QStringLiteral(
                   "[general]\nstatus_path = \"%1/\"\n\n"
                   "[pair bench]\na = \"bench_cards\"\nb = \"bench_server\"\ncollections = null\n\n"
                   "[storage bench_cards]\ntype = \"filesystem\"\npath = \"%2/\"\nfileext = \".vcf\"\n\n"
                   "[storage bench_server]\ntype = \"carddav\"\nurl = \"%3\"\nusername = \"%4\"\npassword = \"%5\"\n")
                   .arg(shared->dir.filePath(QStringLiteral("vdirsyncer-status")),
                        shared->dir.filePath(QStringLiteral("cards")), shared->theirs.addressBook.toString(),
                        account.login, account.password)
                   .toUtf8());
    file.close();
    const auto vdir = [&](const QStringList& arguments) {
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(
            vdirsyncer,
            QStringList{QStringLiteral("-c"), config, QStringLiteral("--verbosity"), QStringLiteral("WARNING")}
                + arguments);
        process.closeWriteChannel();
        return process.waitForFinished(-1) && process.exitCode() == 0;
    };
    if (!vdir({QStringLiteral("discover")})) {
        state.SkipWithError("vdirsyncer discover failed");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const bool synced = vdir({QStringLiteral("sync")});
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        const int onServer = itemsOn(shared->theirs);
        if (!synced || onServer != records)
            state.SkipWithError("vdirsyncer did not upload every card");
        state.counters["records"] = onServer;
    }
}

// How often `pattern` occurs in a file, read a piece at a time.
qsizetype occurrences(const QString& path, const QByteArray& pattern)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qsizetype found = 0;
    QByteArray tail;
    while (!file.atEnd()) {
        const QByteArray piece = tail + file.read(1 << 16);
        found += piece.count(pattern);
        tail = piece.right(pattern.size() - 1);
    }
    return found;
}

// A server of `kind` whose address book holds the cards, and a data folder of its own (`folder`
// stays empty unless both are ready). The address book is listed once (by curl, so that the
// answer leaves nothing in this process's memory) and must list every card: Radicale reads cards
// it has not seen for the first listing, which at the limit takes longer than a sync waits, so it
// has read them before the sync is measured.
bool prepareSeeded(Seeded& seeded, DavServer::Kind kind, const QString& name)
{
    if (!startServer(seeded.server, kind, shared->dir.filePath(QStringLiteral("server-") + name)))
        return false;
    QString why;
    if (!seeded.server.dav->putItems(seeded.server.addressBook, shared->dir.filePath(QStringLiteral("cards")), why)) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return false;
    }
    const ServerAccount account = seeded.server.dav->account();
    const QString listing = shared->dir.filePath(QStringLiteral("listing-") + name);
    QStringList arguments{QStringLiteral("-sf"),     QStringLiteral("-o"),       listing,
                          QStringLiteral("-X"),      QStringLiteral("PROPFIND"), QStringLiteral("-H"),
                          QStringLiteral("Depth: 1")};
    if (!account.login.isEmpty())
        arguments << QStringLiteral("-u") << account.login + QLatin1Char(':') + account.password;
    QProcess curl;
    curl.start(QStringLiteral("curl"), arguments << seeded.server.addressBook.toString());
    if (!curl.waitForFinished(-1) || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl could not list the seeded address book\n");
        return false;
    }
    // One href for each card, each ending in the cards' file name extension.
    const qsizetype listed = occurrences(listing, ".vcf<");
    if (listed != records) {
        std::fprintf(stderr, "the seeded address book lists %lld cards, not %d\n", (long long)listed, records);
        return false;
    }
    const QString folder = shared->dir.filePath(QStringLiteral("data-") + name);
    if (!QDir().mkpath(folder)
        || !QFile::copy(shared->folder + QStringLiteral("/Phone.dat"), folder + QStringLiteral("/Phone.dat")))
        return false;
    seeded.folder = folder;
    seeded.target = {SyncTarget::Kind::AddressRecords, QStringLiteral("Mary"), account, seeded.server.addressBook};
    return true;
}

// The sync fetches every card and pairs it with its record, as after a lost state, and sends nothing.
void seededFirstSync(benchmark::State& state, Seeded& seeded, DavServer::Kind kind)
{
    if (!prepareSeeded(seeded, kind, QString::fromLatin1(DavServer::name(kind)))) {
        state.SkipWithError("the seeded server is not ready");
        return;
    }
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, seeded.folder, seeded.target, Before::Trimmed);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError(
                qPrintable(summary.error.isEmpty() ? QStringLiteral("records were moved") : summary.error));
        state.counters["records"] = records;
    }
}

void seededNoChangeSync(benchmark::State& state, const Seeded& seeded, const char* firstSync)
{
    if (seeded.folder.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("%1 did not run").arg(QLatin1String(firstSync))));
        return;
    }
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, seeded.folder, seeded.target);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError("the sync with nothing changed moved records");
    }
}

void SeededFirstSync(benchmark::State& state)
{
    seededFirstSync(state, shared->radicale, DavServer::Kind::Radicale);
}

void SeededNoChangeSync(benchmark::State& state)
{
    seededNoChangeSync(state, shared->radicale, "SeededFirstSync");
}

void NoChangeSyncOwnShare(benchmark::State& state)
{
    const Seeded& seeded = shared->radicale;
    if (seeded.folder.isEmpty()) {
        state.SkipWithError("SeededFirstSync did not run");
        return;
    }
    TargetState left;
    {
        SyncStateFile file(seeded.folder);
        if (const QString failed = file.load(); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
        left = file.target(SyncEngine::stateKey(seeded.target));
    }
    if (left.syncToken.isEmpty() || left.entries.size() != std::size_t(records)) {
        state.SkipWithError("SeededFirstSync left no whole state");
        return;
    }
    const QByteArray answer = testing::multistatus("<d:sync-token>" + xmlEscaped(left.syncToken) + "</d:sync-token>");
    testing::ScriptedServer instant(answer);
    SyncTarget target = seeded.target;
    target.account.server = instant.url();
    target.collection = instant.url().resolved(QUrl(seeded.target.collection.path()));
    const QString folder = shared->dir.filePath(QStringLiteral("data-instant"));
    if (!QDir().mkpath(folder)
        || !QFile::copy(seeded.folder + QStringLiteral("/Phone.dat"), folder + QStringLiteral("/Phone.dat"))) {
        state.SkipWithError("no data folder for the instant server");
        return;
    }
    {
        SyncStateFile moved(folder);
        moved.target(SyncEngine::stateKey(target)) = std::move(left);
        if (const QString failed = moved.save(); !failed.isEmpty()) {
            state.SkipWithError(qPrintable(failed));
            return;
        }
    }
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, folder, target);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError(
                qPrintable(summary.error.isEmpty() ? QStringLiteral("records were moved") : summary.error));
    }
}

void SeededFirstSyncXandikos(benchmark::State& state)
{
    seededFirstSync(state, shared->xandikos, DavServer::Kind::Xandikos);
}

void SeededNoChangeSyncXandikos(benchmark::State& state)
{
    seededNoChangeSync(state, shared->xandikos, "SeededFirstSyncXandikos");
}

void NoChangeSync(benchmark::State& state)
{
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, shared->folder, shared->target);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError("the sync with nothing changed moved records");
    }
}

BENCHMARK(IdleProgram)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstSync)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(FirstSyncVdirsyncer)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(NoChangeSync)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SeededFirstSync)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SeededNoChangeSync)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NoChangeSyncOwnShare)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SeededFirstSyncXandikos)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(SeededNoChangeSyncXandikos)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--records=", 10) == 0)
            records = std::min(MaxRecords, std::atoi(argv[i] + 10));
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    std::printf("machine: %d cores, load average %s at the start\n", QThread::idealThreadCount(),
                [] {
                    QFile load(QStringLiteral("/proc/loadavg"));
                    return load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').mid(0, 3).join(' ').toStdString()
                                                          : std::string("?");
                }()
                    .c_str());
    Run run;
    if (!prepare(run))
        return 1;
    shared = &run;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
