// The server sync at the record limit, against local Radicale servers started for the run, each
// the same way (tests/support/DavServer: 127.0.0.1, a plain htpasswd login, Radicale's own
// storage settings):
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
//
//   vesmarin_sync_bench [--records=N] [Google Benchmark flags]     (N: 32767 unless given)
#include "DavServer.h"

#include "store/RecordFile.h"
#include "sync/Discovery.h"
#include "sync/SyncRun.h"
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
#include <optional>

namespace {

using namespace ves;
using namespace ves::sync;

int records = MaxRecords;

struct Server {
    std::unique_ptr<testing::DavServer> dav;
    QUrl addressBook;
};

struct Run {
    QTemporaryDir dir;
    Server ours, theirs, seeded;
    SyncTarget target, seededTarget;
    QString folder, seededFolder;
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
    // Radicale's answers at the record limit take longer than the program's 30 s of patience.
    sync.setTimeout(30 * 60 * 1000);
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

// One sync, timed, with this process's resident size before it and its peak during it.
SyncSummary measuredSync(benchmark::State& state, const QString& folder, const SyncTarget& target)
{
    const long before = statusKb(QStringLiteral("self"), "VmRSS:");
    resetPeak();
    QElapsedTimer timer;
    timer.start();
    const SyncSummary summary = syncOnce(folder, target);
    state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    state.counters["rss_kb_before"] = double(before);
    state.counters["peak_kb_during"] = double(statusKb(QStringLiteral("self"), "VmHWM:"));
    return summary;
}

bool startServer(Server& server, const QString& folder)
{
    QString why;
    server.dav = testing::DavServer::start(testing::DavServer::Kind::Radicale, folder, why);
    if (!server.dav) {
        std::fprintf(stderr, "%s\n", qPrintable(why));
        return false;
    }
    Discovery discovery;
    std::optional<Collection> made;
    QEventLoop wait;
    QObject::connect(&discovery, &Discovery::created, &wait, [&](Collection c) {
        made = c;
        wait.quit();
    });
    QObject::connect(&discovery, &Discovery::failed, &wait, [&](QString message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        wait.quit();
    });
    discovery.create(server.dav->account(), Collection::Kind::AddressBook, QStringLiteral("Contacts"));
    wait.exec();
    if (made)
        server.addressBook = made->url;
    return made.has_value();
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
    if (!startServer(run.ours, run.dir.filePath("server")) || !startServer(run.theirs, run.dir.filePath("server2")))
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
int itemsOn(const Server& server, const QString& folder)
{
    return int(QDir(folder + QStringLiteral("/collections/collection-root") + server.addressBook.path())
                   .entryList(QDir::Files)
                   .size());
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
        const SyncSummary summary = measuredSync(state, shared->folder, shared->target);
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
        const int onServer = itemsOn(shared->theirs, shared->dir.filePath("server2"));
        if (!synced || onServer != records)
            state.SkipWithError("vdirsyncer did not upload every card");
        state.counters["records"] = onServer;
    }
}

// The third server with the cards already in its address book, and a data folder of its own.
bool prepareSeeded(Run& run)
{
    const QString serverFolder = run.dir.filePath(QStringLiteral("server3"));
    if (!startServer(run.seeded, serverFolder))
        return false;
    const QDir cards(run.dir.filePath(QStringLiteral("cards")));
    const QString book = serverFolder + QStringLiteral("/collections/collection-root") + run.seeded.addressBook.path();
    for (const QString& name : cards.entryList(QDir::Files))
        if (!QFile::copy(cards.filePath(name), QDir(book).filePath(name)))
            return false;
    // Radicale reads cards it has not seen for the first listing, which at the limit takes longer
    // than a sync waits: it has read them before the sync is measured. The listing is asked by
    // curl, so that its answer leaves nothing in this process's memory.
    const ServerAccount account = run.seeded.dav->account();
    QProcess curl;
    curl.setStandardOutputFile(QProcess::nullDevice());
    curl.start(QStringLiteral("curl"),
               {QStringLiteral("-sf"), QStringLiteral("-u"), account.login + QLatin1Char(':') + account.password,
                QStringLiteral("-X"), QStringLiteral("PROPFIND"), QStringLiteral("-H"), QStringLiteral("Depth: 1"),
                run.seeded.addressBook.toString()});
    if (!curl.waitForFinished(-1) || curl.exitCode() != 0) {
        std::fprintf(stderr, "curl could not list the seeded address book\n");
        return false;
    }
    run.seededFolder = run.dir.filePath(QStringLiteral("data3"));
    QDir().mkpath(run.seededFolder);
    run.seededTarget = {SyncTarget::Kind::AddressRecords, QStringLiteral("Mary"), run.seeded.dav->account(),
                        run.seeded.addressBook};
    return QFile::copy(run.folder + QStringLiteral("/Phone.dat"), run.seededFolder + QStringLiteral("/Phone.dat"));
}

void SeededFirstSync(benchmark::State& state)
{
    if (!prepareSeeded(*shared)) {
        state.SkipWithError("the seeded server did not start");
        return;
    }
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, shared->seededFolder, shared->seededTarget);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError(
                qPrintable(summary.error.isEmpty() ? QStringLiteral("records were moved") : summary.error));
        state.counters["records"] = records;
    }
}

void SeededNoChangeSync(benchmark::State& state)
{
    if (!shared->seeded.dav) {
        state.SkipWithError("SeededFirstSync did not run");
        return;
    }
    for (auto _ : state) {
        const SyncSummary summary = measuredSync(state, shared->seededFolder, shared->seededTarget);
        if (!summary.error.isEmpty() || summary.sent + summary.received + summary.deleted != 0)
            state.SkipWithError("the sync with nothing changed moved records");
    }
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
