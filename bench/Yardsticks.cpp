// The yardstick of every list: one read of a whole data file into a buffer that is made (and its
// pages touched) once, before the clock runs, and reused by every round. A fresh buffer of the
// file's size each round measures the first touch of its pages instead (for the 35 MB memo
// file most of the time), which no list build pays.
#include "BenchData.h"
#include "BenchRegistry.h"

#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ves::bench {

namespace {

void readReused(benchmark::State& state, const std::string& file)
{
    struct stat info;
    if (::stat(file.c_str(), &info) != 0) {
        state.SkipWithError("no file");
        return;
    }
    std::vector<char> buffer(std::size_t(info.st_size) + 1);
    std::memset(buffer.data(), 1, buffer.size());
    evictWhenCold();
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        std::size_t got = 0;
        for (ssize_t n; (n = ::read(fd, buffer.data() + got, buffer.size() - got)) > 0;)
            got += std::size_t(n);
        ::close(fd);
        if (got != std::size_t(info.st_size))
            state.SkipWithError("short read");
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetBytesProcessed(state.iterations() * info.st_size);
}

} // namespace

void registerYardsticks()
{
    for (const char* file : {"Book.dat", "Phone.dat", "Memos.dat", "Log.dat"}) {
        const std::string name = file;
        add("ReadReused/" + name, Goal::Baseline, name, [name](benchmark::State& s) { readReused(s, name); });
    }
}

} // namespace ves::bench
