// The benchmarks at the record limit. scripts/bench.sh builds and runs this program; any
// Google Benchmark flag (--benchmark_filter=..., --benchmark_min_time=...) passes through.
#include "BenchData.h"
#include "BenchRegistry.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Qt's offscreen platform says on every window it shows that it cannot raise it or pass on its
// size hints; the rest of what Qt says passes through.
void quietenOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.startsWith(QLatin1String("This plugin does not support")))
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietenOffscreenNotes);
    // The windows are measured on Qt's offscreen platform: no display needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vesmarin"));

    // The data files live on the disk the program would use, not in memory: $TMPDIR decides.
    QTemporaryDir folder;
    if (!folder.isValid() || !QDir::setCurrent(folder.path())) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    ves::bench::BenchData::generate();
    std::printf("data files: %s (Book.dat, Phone.dat, Memos.dat, Log.dat, 32767 records each)\n",
                qPrintable(folder.path()));

    // Start-up and memory first, while nothing of the benchmarks below is in this process's way.
    if (!qEnvironmentVariableIsSet("VES_BENCH_NO_START"))
        ves::bench::measureStartAndMemory();
    ves::bench::registerYardsticks();
    ves::bench::registerStoreBenchmarks();
    ves::bench::registerListBenchmarks();
    ves::bench::registerSortBenchmarks();
    ves::bench::registerWindowBenchmarks();
    const int misses = ves::bench::runAndSummarise();
    benchmark::Shutdown();
    // A miss is a finding to report, not a failure of the run.
    (void)misses;
    return 0;
}
