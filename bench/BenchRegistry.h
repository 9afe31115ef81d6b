#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace ves::bench {

// What a figure is held against. Every target is a ratio to a yardstick measured in the same
// run (or, for a find, a time); the table shows the yardstick beside the figure.
enum class Goal {
    Baseline,    // a yardstick: the read of a file into a reused buffer, a copy of it
    Reference,   // shown for comparison only
    Interactive, // a command a user waits for: within 100 ms at the record limit
    Open,        // a window opened and painted: within 50 ms more than the same window on empty files
    ListRebuild, // a list rebuilt and painted: within 3x the read of its file into a reused buffer
    Find,        // a find of an absent text: median within 30 ms, worst of 20 runs within 60 ms
    Delete,      // a delete by rewrite: within 1.5x a copy of the same file followed by fsync
    Sort,        // a sort: at least 300x faster than the bubble passes over the same records
    Start,       // start to the first painted main window: within 1.15x a bare Qt window
    Memory,      // resident memory: within 1.5x a bare Qt window
    Tick,        // a timer tick with nothing to do: within 1 ms (and it reads no file)
};

// The yardstick a goal is judged by for a data file, when none is named.
std::string defaultYardstick(Goal goal, const std::string& file);

// Registers a benchmark with the goal it is judged by, the data file it works on and its
// yardstick (a benchmark name; empty: the goal's default). Unless `evictedToo` is false, the same
// body is registered a second time as "<name> [evicted]": one round with the data files dropped
// from the page cache, reported beside the figure, not judged.
benchmark::internal::Benchmark* add(const std::string& name, Goal goal, const std::string& file,
                                    std::function<void(benchmark::State&)> body, const std::string& yardstick = {},
                                    bool evictedToo = true);

// A figure measured outside Google Benchmark (start-up and memory, from child processes).
// `unit` is what the value is in ("ms", "MB").
void addMeasured(const std::string& name, Goal goal, double value, const std::string& unit,
                 const std::string& yardstick = {});

// The least the figure `name` can take whatever the code does: the sum of `parts`, figures of
// the same run (a read of its file, of the users book the password gate must read, a paint of the
// grid with nothing changed). Shown in its note as a ratio to its yardstick, not judged.
void setFloor(const std::string& name, std::vector<std::string> parts);

// Writes every data file's dirty pages to the disk and drops the files from the page cache
// (posix_fadvise DONTNEED). Does nothing in a warm run.
// A body calls it right before its timed rounds when its set-up read the files again.
void evictWhenCold();
// The same, always.
void evictDataFiles();
// Whether this run is the evicted one.
bool coldRun();

// Runs every registered benchmark and prints, after Google Benchmark's own lines, one table of
// every figure: its time, its yardstick and that yardstick's time in the same run, the ratio, the
// target, the verdict, and the figure with the files evicted. Returns the number of misses.
int runAndSummarise();

// The registration functions of the benchmark files.
void registerYardsticks();
void registerStoreBenchmarks();
void registerListBenchmarks();
void registerSortBenchmarks();
void registerWindowBenchmarks();
// Starts the program and a bare Qt window as processes and measures start-up and memory.
void measureStartAndMemory();

} // namespace ves::bench
