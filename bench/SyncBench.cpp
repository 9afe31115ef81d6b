// The server sync at the record limit, against a local Radicale started for the run:
//   FirstSync      every address record of the file sent to an empty address book
//   NoChangeSync   a sync with nothing changed (one sync-collection report per collection)
// and the program's memory (peak resident size) before and after the first sync.
//
//   vesmarin_sync_bench [--records=N] [Google Benchmark flags]     (N: 32767 unless given)
#include "DavServer.h"

#include "store/RecordFile.h"
#include "sync/Discovery.h"
#include "sync/SyncRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <sys/resource.h>

namespace {

using namespace ves;
using namespace ves::sync;

int records = MaxRecords;

struct Run {
    QTemporaryDir dir;
    std::unique_ptr<testing::DavServer> server;
    SyncTarget target;
    QString folder;
};

Run* shared = nullptr;

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

SyncSummary syncOnce(const Run& run)
{
    SyncRun sync(run.folder, {run.target});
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

// The server, its address book and a Phone.dat of `records` address records of one owner.
bool prepare(Run& run)
{
    QString why;
    run.folder = run.dir.filePath(QStringLiteral("data"));
    QDir().mkpath(run.folder);
    run.server = testing::DavServer::start(testing::DavServer::Kind::Radicale, run.dir.filePath("server"), why);
    if (!run.server) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return false;
    }
    Discovery discovery;
    std::optional<Collection> made;
    QEventLoop wait;
    QObject::connect(&discovery, &Discovery::created, &wait, [&](Collection c) { made = c; wait.quit(); });
    QObject::connect(&discovery, &Discovery::failed, &wait, [&](QString message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        wait.quit();
    });
    discovery.create(run.server->account(), Collection::Kind::AddressBook, QStringLiteral("Contacts"));
    wait.exec();
    if (!made)
        return false;
    run.target = {SyncTarget::Kind::AddressRecords, QStringLiteral("Mary"), run.server->account(), made->url};

    QByteArray all;
    for (int i = 0; i < records; ++i)
        all += encodeRecord(PhoneRecord{QStringLiteral("Person %1").arg(i), QStringLiteral("555-%1").arg(i % 10000, 4, 10, QLatin1Char('0')),
                                        QStringLiteral("0.10"), QStringLiteral("0"), QStringLiteral("%1 Main St").arg(i),
                                        QStringLiteral("Springfield, IL 62701"), QStringLiteral("USA"), QStringLiteral("Mary")});
    QFile file(run.folder + QStringLiteral("/Phone.dat"));
    return file.open(QIODevice::WriteOnly) && file.write(all) == all.size();
}

void FirstSync(benchmark::State& state)
{
    for (auto _ : state) {
        const long idle = peakKilobytes();
        QElapsedTimer timer;
        timer.start();
        const SyncSummary summary = syncOnce(*shared);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!summary.error.isEmpty() || summary.sent != records)
            state.SkipWithError(qPrintable(summary.error.isEmpty() ? QStringLiteral("not every record was sent")
                                                                    : summary.error));
        state.counters["records"] = records;
        state.counters["peak_kb_before"] = double(idle);
        state.counters["peak_kb_after"] = double(peakKilobytes());
    }
}

void NoChangeSync(benchmark::State& state)
{
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const SyncSummary summary = syncOnce(*shared);
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError("the sync with nothing changed moved records");
    }
}

BENCHMARK(FirstSync)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(NoChangeSync)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--records=", 10) == 0)
            records = std::min(MaxRecords, std::atoi(argv[i] + 10));
    benchmark::Initialize(&argc, argv);
    QCoreApplication app(argc, argv);
    Run run;
    if (!prepare(run))
        return 1;
    shared = &run;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
