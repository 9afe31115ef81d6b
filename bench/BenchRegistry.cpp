/*
 * Keeps one table row per figure, registers each timed figure with Google Benchmark (with an
 * optional one-round evicted copy), and after the run prints each figure judged against its
 * target. add() and addMeasured() append to entries() in call order, which is the order of the
 * table rows. CollectingReporter gathers times and counters while the benchmarks run. Lookups by
 * name try measured() first, then the reporter. `evicting` is true only while an evicted copy's
 * body runs, so coldRun() and evictWhenCold() react only there.
 */
#include "BenchRegistry.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace ves::bench {

namespace {

// One row of the table; an empty yardstick means no ratio is computed and the ratio-based goals
// miss.
struct Entry {
    std::string name;
    Goal goal;
    std::string file;
    std::string yardstick;
    std::vector<std::string> floor; // figures whose sum is the least it can take; none: not known
};

struct Measured {
    double value;
    std::string unit;
};

// setFloor finds rows here by name, so it only affects rows added before it is called.
std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

// Keyed by name: a second addMeasured with the same name overwrites the value but appends a second
// row.
std::map<std::string, Measured>& measured()
{
    static std::map<std::string, Measured> all;
    return all;
}

// Set and cleared around the evicted copy's body only.
bool evicting = false;

// The table looks up "<name> [evicted]" for its evicted column, so add() and the table must use
// the same suffix.
const std::string Evicted = " [evicted]";

// Each limit has a matching target string in runAndSummarise(); changing one without the other
// makes the table misleading.
constexpr double InteractiveLimitMs = 100.0;
constexpr double OpenAboveEmptyMs = 50.0;
constexpr double ListRebuildRatio = 3.0;
constexpr double FindMedianMs = 30.0;
constexpr double FindWorstMs = 60.0;
constexpr double DeleteRatio = 1.5;
constexpr double SortFasterBy = 300.0;
constexpr double StartRatio = 1.15;
constexpr double MemoryRatio = 1.5;
constexpr double TickLimitMs = 1.0;

// Keeps Google Benchmark's console output and remembers each benchmark's time per iteration:
// with repetitions their median (the machine is shared, and one slow repetition says more about
// its neighbours than about the program), else the one run; and the counters of that run.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    CollectingReporter()
        : ConsoleReporter(OO_None)
    {} // plain text, for a file
    // Only plain iteration runs and the "median" aggregate are kept; mean and stddev aggregates
    // and failed runs are skipped. With repetitions, the median is reported after the repetitions,
    // so it overwrites their entry in millis.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            const std::string name = run.run_name.function_name;
            // The adjusted time is in the run's time unit; for example 12.5 in milliseconds
            // divided by 1000 gives 0.0125 s, stored as 12.5 ms.
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            millis[name] = seconds * 1000.0;
            for (const auto& [counter, value] : run.counters)
                counters[name][counter] = value.value;
        }
    }
    std::map<std::string, double> millis;
    std::map<std::string, std::map<std::string, double>> counters;
};

// Without /proc/loadavg the three fields stay empty and the result is two spaces.
std::string loadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string one, five, fifteen;
    in >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

// Negative values are the "not known" marker used throughout (-1), printed as "-".
std::string number(double x, const char* format = "%.3g")
{
    if (x < 0)
        return "-";
    char text[48];
    std::snprintf(text, sizeof text, format, x);
    return text;
}

} // namespace

// Without a data file there is nothing to compare against; Delete is held against copy plus fsync,
// and reads and list builds against a read into a reused buffer.
std::string defaultYardstick(Goal goal, const std::string& file)
{
    if (file.empty())
        return {};
    switch (goal) {
    case Goal::Delete:
        return "CopyAndSync/" + file;
    case Goal::Find:
    case Goal::Open:
    case Goal::Sort:
    case Goal::Start:
    case Goal::Memory:
    case Goal::Tick:
        return {};
    case Goal::Baseline:
    case Goal::Reference:
    case Goal::Interactive:
    case Goal::ListRebuild:
        return "ReadReused/" + file;
    }
    return {};
}

// The row is stored with the yardstick already resolved; `body` is captured by copy in both
// lambdas.
benchmark::internal::Benchmark* add(const std::string& name, Goal goal, const std::string& file,
                                    std::function<void(benchmark::State&)> body, const std::string& yardstick,
                                    bool evictedToo)
{
    entries().push_back({name, goal, file, yardstick.empty() ? defaultYardstick(goal, file) : yardstick, {}});
    if (evictedToo) {
        // One round, started with the files out of the page cache.
        benchmark::RegisterBenchmark((name + Evicted).c_str(),
                                     [body](benchmark::State& state) {
                                         // Eviction happens once before the single round, so the
                                         // timed round starts with the files out of the page
                                         // cache.
                                         evicting = true;
                                         evictDataFiles();
                                         body(state);
                                         evicting = false;
                                     })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(1)
            ->Repetitions(1);
    }
    // Real time is measured, so waiting on the disk counts toward the figure.
    return benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// No file is stored, so the goal's default yardstick never applies; only the one passed in is
// used.
void addMeasured(const std::string& name, Goal goal, double value, const std::string& unit,
                 const std::string& yardstick)
{
    entries().push_back({name, goal, {}, yardstick, {}});
    measured()[name] = {value, unit};
}

// Every row with that name gets the parts; an unknown name changes nothing.
void setFloor(const std::string& name, std::vector<std::string> parts)
{
    for (Entry& entry : entries()) {
        if (entry.name == name)
            entry.floor = std::move(parts);
    }
}

bool coldRun()
{
    return evicting;
}

// The names are relative, so they resolve in the current folder that main() switched to; a file
// that cannot be opened is skipped.
void evictDataFiles()
{
    for (const char* file : {"Book.dat", "Phone.dat", "Memos.dat", "Log.dat"}) {
        const int fd = ::open(file, O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            continue;
        ::fdatasync(fd); // DONTNEED drops clean pages only
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

void evictWhenCold()
{
    if (evicting)
        evictDataFiles();
}

int runAndSummarise()
{
    const std::string loadBefore = loadAverage();
    // Google Benchmark's own lines go to the error stream (scripts/bench.sh keeps them in a
    // file); the table is the standard output.
    CollectingReporter reporter;
    // Google Benchmark's own output goes to the error stream so that standard output carries only
    // the table.
    reporter.SetOutputStream(&std::cerr);
    reporter.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // Returns -1 for a figure that was filtered out or failed, which the callers treat as unknown.
    const auto find = [&](const std::string& name) {
        if (const auto at = measured().find(name); at != measured().end())
            return at->second.value;
        const auto at = reporter.millis.find(name);
        return at == reporter.millis.end() ? -1.0 : at->second;
    };
    const auto counter = [&](const std::string& name, const std::string& which) {
        const auto at = reporter.counters.find(name);
        if (at == reporter.counters.end())
            return -1.0;
        const auto value = at->second.find(which);
        return value == at->second.end() ? -1.0 : value->second;
    };

    int misses = 0;
    std::printf("\nWarm: the files were read just before (medians of the repetitions, finds: of 20 runs).\n"
                "Evicted: one round after fdatasync + posix_fadvise(DONTNEED) of every data file; reported, "
                "not judged.\n");
    std::printf("\n%-36s %10s  %-30s %10s %12s  %-30s %-7s %10s  %s\n", "figure (32767 records a file)", "time",
                "yardstick (same run)", "its time", "ratio", "target", "verdict", "evicted", "note");
    for (const Entry& entry : entries()) {
        const double value = find(entry.name);
        if (value < 0)
            continue; // filtered out or failed
        const auto measuredAt = measured().find(entry.name);
        const std::string unit = measuredAt != measured().end() ? measuredAt->second.unit : "ms";
        // A missing yardstick gives -1, which makes the ratio -1 and prints "-".
        const double yard = entry.yardstick.empty() ? -1 : find(entry.yardstick);
        const double ratio = yard > 0 ? value / yard : -1;
        std::string ratioText = number(ratio, "%.2fx");
        std::string target = "-";
        std::string note;
        bool judged = true;
        bool met = true;
        switch (entry.goal) {
        case Goal::Baseline:
        case Goal::Reference:
            judged = false;
            break;
        case Goal::Interactive:
            target = "<= 100 ms";
            met = value <= InteractiveLimitMs;
            break;
        // For Open, the ratio column shows the difference instead: 70 ms against an empty-file
        // window of 25 ms prints "+45.0 ms" and is met, since 45 <= 50.
        case Goal::Open:
            target = "<= empty + 50 ms";
            if (yard >= 0) {
                char above[32];
                std::snprintf(above, sizeof above, "%+.1f ms", value - yard);
                ratioText = above;
            } else {
                ratioText = "-";
            }
            met = yard >= 0 && value - yard <= OpenAboveEmptyMs;
            if (const double passes = counter(entry.name, "file_reads"); passes >= 0)
                note = "read " + number(passes, "%.2f") + "x its file per open";
            if (const double loads = counter(entry.name, "loads"); loads >= 0)
                note += ", = " + number(loads, "%.2f") + " loads";
            break;
        case Goal::ListRebuild:
            target = "<= 3x read (reused)";
            met = ratio >= 0 && ratio <= ListRebuildRatio;
            break;
        case Goal::Find: {
            const double median = counter(entry.name, "median_ms");
            const double worst = counter(entry.name, "worst_ms");
            target = "median <= 30, worst <= 60 ms";
            ratioText = "-";
            note = "median " + number(median, "%.1f") + " ms, worst " + number(worst, "%.1f") + " ms of "
                + number(counter(entry.name, "runs"), "%.0f");
            met = median >= 0 && median <= FindMedianMs && worst <= FindWorstMs;
            break;
        }
        case Goal::Delete: {
            target = "<= 1.5x copy+fsync";
            met = ratio >= 0 && ratio <= DeleteRatio;
            // Also shows the figure as a multiple of a plain copy of the same file, with no fsync;
            // this is not judged.
            const double plain = find("Copy/" + entry.file);
            note = "x plain copy " + number(plain > 0 ? value / plain : -1, "%.1f");
            break;
        }
        case Goal::Sort:
            target = ">= 300x faster";
            // The ratio is inverted here: bubble passes of 600 ms against a sort of 1.5 ms give
            // "400x faster", which meets the 300x target.
            ratioText = yard > 0 ? number(yard / value, "%.0fx faster") : "-";
            met = yard > 0 && yard / value >= SortFasterBy;
            break;
        case Goal::Start:
            target = "<= 1.15x bare";
            met = ratio >= 0 && ratio <= StartRatio;
            break;
        case Goal::Memory:
            target = "<= 1.5x bare";
            met = ratio >= 0 && ratio <= MemoryRatio;
            break;
        case Goal::Tick:
            target = "<= 1 ms";
            met = value <= TickLimitMs;
            break;
        }
        // The floor note needs a positive yardstick; for example, parts of 4 and 6 ms against a
        // yardstick of 5 ms print "floor 2.00x".
        if (!entry.floor.empty() && yard > 0) {
            double least = 0;
            for (const std::string& part : entry.floor)
                least = find(part) < 0 || least < 0 ? -1 : least + find(part);
            std::string parts;
            for (const std::string& part : entry.floor)
                parts += (parts.empty() ? "" : " + ") + part;
            note += (note.empty() ? "" : ", ") + std::string("floor ") + number(least >= 0 ? least / yard : -1, "%.2fx")
                + " (" + parts + ")";
        }
        // Baseline and Reference rows never count as misses.
        if (judged && !met)
            ++misses;
        std::printf("%-36s %7s %-2s  %-30s %10s %12s  %-30s %-7s %10s  %s\n", entry.name.c_str(), number(value).c_str(),
                    unit.c_str(), entry.yardstick.empty() ? "-" : entry.yardstick.c_str(), number(yard).c_str(),
                    ratioText.c_str(), target.c_str(), judged ? (met ? "ok" : "MISS") : "",
                    number(find(entry.name + Evicted)).c_str(), note.c_str());
    }
    std::printf("\nLoad average (1, 5, 15 min) at the start: %s; at the end: %s\n", loadBefore.c_str(),
                loadAverage().c_str());
    std::printf("\n%d figure(s) miss their target.\n", misses);
    return misses;
}

} // namespace ves::bench
