#include "BenchRegistry.h"

#include <cstdio>
#include <map>
#include <vector>

namespace ves::bench {

namespace {

struct Entry {
    std::string name;
    Goal goal;
    std::string file;
};

std::vector<Entry>& entries()
{
    static std::vector<Entry> all;
    return all;
}

constexpr double InteractiveLimitMs = 100.0;
constexpr double ListRebuildRatio = 5.0;
constexpr double DeleteRatio = 3.0;
constexpr double TickLimitMs = 1.0;

// Keeps Google Benchmark's console output and remembers each benchmark's time per iteration:
// with repetitions their median (the machine is shared, and one slow repetition says more about
// its neighbours than about the program), else the one run.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            millis[run.run_name.function_name] = seconds * 1000.0;
            if (const auto counter = run.counters.find("at_limit_ms"); counter != run.counters.end())
                atLimit[run.run_name.function_name] = counter->second.value;
        }
    }
    std::map<std::string, double> millis;
    std::map<std::string, double> atLimit;   // figures scaled from a smaller n to 32767 records
};

} // namespace

benchmark::internal::Benchmark* add(const std::string& name, Goal goal, const std::string& file,
                                    std::function<void(benchmark::State&)> body)
{
    entries().push_back({name, goal, file});
    return benchmark::RegisterBenchmark(name.c_str(), [body](benchmark::State& state) { body(state); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

int runAndSummarise()
{
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const auto find = [&](const std::string& name) {
        const auto at = reporter.millis.find(name);
        return at == reporter.millis.end() ? -1.0 : at->second;
    };

    int misses = 0;
    std::printf("\n%-44s %10s %9s %9s %9s  %-32s %s\n", "figure (32767 records a file)", "ms", "x read", "x copy",
                "x synced", "target", "verdict");
    for (const Entry& entry : entries()) {
        const double ms = find(entry.name);
        if (ms < 0)
            continue;   // filtered out or failed
        const double read = find("RawRead/" + entry.file);
        const double copy = find("Copy/" + entry.file);
        const double xRead = read > 0 ? ms / read : -1;
        const double syncedCopy = find("CopyAndSync/" + entry.file);
        const double xCopy = copy > 0 ? ms / copy : -1;
        const double xSynced = syncedCopy > 0 ? ms / syncedCopy : -1;

        std::string target = "-";
        bool met = true;
        switch (entry.goal) {
        case Goal::Baseline:
        case Goal::Reference:
            break;
        case Goal::Interactive:
            target = "<= 100 ms";
            met = ms <= InteractiveLimitMs;
            break;
        case Goal::ListRebuild:
            target = "<= 100 ms, <= 5x read";
            met = ms <= InteractiveLimitMs && xRead >= 0 && xRead <= ListRebuildRatio;
            break;
        case Goal::Tick:
            target = "<= 1 ms";
            met = ms <= TickLimitMs;
            break;
        case Goal::Delete:
            // A delete syncs its new file before it puts it in place (so that a crash leaves
            // the old or the new file), and a sync alone costs several plain copies on a
            // disk: it is judged against a copy that is synced as well.
            target = "<= 100 ms, <= 3x synced copy";
            met = ms <= InteractiveLimitMs && xSynced >= 0 && xSynced <= DeleteRatio;
            break;
        }
        if (!met)
            ++misses;
        const auto ratio = [](double x) {
            char text[32];
            if (x < 0)
                std::snprintf(text, sizeof text, "-");
            else
                std::snprintf(text, sizeof text, "%.1f", x);
            return std::string(text);
        };
        std::printf("%-44s %10.3f %9s %9s %9s  %-32s %s\n", entry.name.c_str(), ms, ratio(xRead).c_str(),
                    ratio(xCopy).c_str(), ratio(xSynced).c_str(), target.c_str(),
                    entry.goal == Goal::Baseline || entry.goal == Goal::Reference ? "" : (met ? "ok" : "MISS"));
    }
    for (const auto& [name, ms] : reporter.atLimit) {
        // "BubbleSort/Users" against "Sort/Users"
        const std::string store = name.substr(name.find('/') + 1);
        const double sorted = find("Sort/" + store);
        std::printf("%s scaled to 32767 records (n^2): %.0f ms = %.0fx Sort/%s\n", name.c_str(), ms,
                    sorted > 0 ? ms / sorted : 0.0, store.c_str());
    }
    std::printf("\n%d figure(s) miss their target.\n", misses);
    return misses;
}

} // namespace ves::bench
