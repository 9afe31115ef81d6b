#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace ves::bench {

// What a figure is held against.
enum class Goal {
    Baseline,     // the raw read or the copy of a file: the yardsticks
    Interactive,  // a command a user waits for: within 100 ms at the record limit
    ListRebuild,  // a list built from a whole file: within 100 ms and within 5x the raw read of that file
    Delete,       // a delete by rewrite: within 100 ms and within 3x a synced copy of that file
    Tick,         // a timer tick with nothing to do: within 1 ms (and it reads no file)
    Reference,    // shown for comparison only
};

// Registers a benchmark with the goal it is judged by and the data file it works on.
benchmark::internal::Benchmark* add(const std::string& name, Goal goal, const std::string& file,
                                    std::function<void(benchmark::State&)> body);

// Runs every registered benchmark and prints, after Google Benchmark's own lines, one table
// of the figures as times and as ratios to the raw read (and, for deletes, the copy) of the
// same file, with the verdict against the goal. Returns the number of figures that miss.
int runAndSummarise();

// The registration functions of the benchmark files.
void registerStoreBenchmarks();
void registerListBenchmarks();
void registerSortBenchmarks();
void registerWindowBenchmarks();

} // namespace ves::bench
