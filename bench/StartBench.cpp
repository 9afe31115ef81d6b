// Start-up and memory as a user meets them: the program and a bare Qt window are each started as
// a process, the same way (the first-paint probe preloaded, the same platform, the data folder at
// the record limit as working folder), and the time from the start of the process to the first
// paint of its window is taken; then, once more each, the resident memory once the program has
// all five module windows open at the limit, against the bare window's.
#include "BenchRegistry.h"

#include <QByteArray>
#include <QDir>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ves::bench {

namespace {

constexpr int Starts = 15;
constexpr int MemoryRuns = 3;

double monotonicMs()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1.0e6;
}

struct Outcome {
    bool ok = false;
    double startedMs = 0;
    std::string output;
};

// Starts `program` with the probe preloaded on `platform` and collects what the probe writes
// until the process ends.
Outcome run(const char* program, const std::string& platform, const char* probeMode, const QString& configHome)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("QT_QPA_PLATFORM=", 0) != 0 && variable.rfind("LD_PRELOAD=", 0) != 0
            && variable.rfind("VES_PROBE=", 0) != 0 && variable.rfind("XDG_CONFIG_HOME=", 0) != 0)
            environment.push_back(variable);
    }
    environment.push_back("QT_QPA_PLATFORM=" + platform);
    environment.push_back(std::string("LD_PRELOAD=") + VES_FIRST_PAINT_PROBE);
    environment.push_back(std::string("VES_PROBE=") + probeMode);
    environment.push_back("XDG_CONFIG_HOME=" + configHome.toStdString()); // the user's settings stay as they are
    std::vector<char*> envp;
    for (std::string& variable : environment)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* const argv[] = {const_cast<char*>(program), nullptr};
    Outcome outcome;
    pid_t child = 0;
    outcome.startedMs = monotonicMs();
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        return {};
    }
    char buffer[256];
    for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, std::size_t(got));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    outcome.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // The probe ends the program at once, which leaves its lock of the folder behind as a killed
    // copy would; a program that was quit leaves none, so the next start measures an ordinary one.
    ::unlink("Vesmarin.lock");
    return outcome;
}

double paintedAfterMs(const Outcome& outcome)
{
    const auto at = outcome.output.find("painted ");
    if (!outcome.ok || at == std::string::npos)
        return -1;
    return std::stod(outcome.output.substr(at + 8)) / 1.0e6 - outcome.startedMs;
}

struct Memory {
    int windows = -1;
    double rssMb = -1;
    double hwmMb = -1;
};

Memory memoryOf(const Outcome& outcome)
{
    const auto at = outcome.output.find("memory ");
    Memory memory;
    long rss = 0, hwm = 0;
    if (at != std::string::npos
        && std::sscanf(outcome.output.c_str() + at, "memory %d %ld %ld", &memory.windows, &rss, &hwm) == 3) {
        memory.rssMb = double(rss) / 1024.0;
        memory.hwmMb = double(hwm) / 1024.0;
    }
    return memory;
}

double median(std::vector<double> values)
{
    values.erase(std::remove_if(values.begin(), values.end(), [](double v) { return v < 0; }), values.end());
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void measureStart(const std::string& platform, const QString& configHome)
{
    std::vector<double> program, bare, text;
    // Taken in turns, so that a change of the machine's load falls on all alike.
    for (int i = 0; i < Starts; ++i) {
        program.push_back(paintedAfterMs(run(VES_PROGRAM, platform, "start", configHome)));
        bare.push_back(paintedAfterMs(run(VES_BARE_WINDOW, platform, "start", configHome)));
        text.push_back(paintedAfterMs(run(VES_TEXT_WINDOW, platform, "start", configHome)));
    }
    const std::string bareName = "Start/BareQtWindow (" + platform + ")";
    std::printf("start to first paint on %s, %d starts each: program %.1f ms, bare Qt window %.1f ms, "
                "Qt window with a menu and a line of text %.1f ms (medians)\n",
                platform.c_str(), Starts, median(program), median(bare), median(text));
    addMeasured(bareName, Goal::Baseline, median(bare), "ms");
    addMeasured("Start/MainWindow (" + platform + ")", Goal::Start, median(program), "ms", bareName);
    // The floor for any window that shows text, beside the target: reported, not judged.
    addMeasured("Start/QtWindowWithText (" + platform + ")", Goal::Reference, median(text), "ms", bareName);
}

void measureMemory(const QString& configHome)
{
    std::vector<double> rss, hwm, bareRss, bareHwm, textRss;
    int windows = -1;
    for (int i = 0; i < MemoryRuns; ++i) {
        const Memory program = memoryOf(run(VES_PROGRAM, "offscreen", "memory", configHome));
        const Memory bare = memoryOf(run(VES_BARE_WINDOW, "offscreen", "memory", configHome));
        const Memory text = memoryOf(run(VES_TEXT_WINDOW, "offscreen", "memory", configHome));
        windows = program.windows;
        rss.push_back(program.rssMb);
        hwm.push_back(program.hwmMb);
        bareRss.push_back(bare.rssMb);
        bareHwm.push_back(bare.hwmMb);
        textRss.push_back(text.rssMb);
    }
    std::printf("memory with the module windows open (%d of 5 shown): VmRSS %.1f MB, VmHWM %.1f MB; "
                "bare Qt window: VmRSS %.1f MB, VmHWM %.1f MB\n",
                windows, median(rss), median(hwm), median(bareRss), median(bareHwm));
    if (windows != 5)
        std::printf("not every module window opened: the memory figures are not of five windows\n");
    addMeasured("Memory/BareQtWindow VmRSS", Goal::Baseline, median(bareRss), "MB");
    addMeasured("Memory/FiveWindows VmRSS", Goal::Memory, windows == 5 ? median(rss) : -1, "MB",
                "Memory/BareQtWindow VmRSS");
    addMeasured("Memory/QtWindowWithText VmRSS", Goal::Reference, median(textRss), "MB", "Memory/BareQtWindow VmRSS");
    addMeasured("Memory/BareQtWindow VmHWM", Goal::Baseline, median(bareHwm), "MB");
    addMeasured("Memory/FiveWindows VmHWM", Goal::Memory, windows == 5 ? median(hwm) : -1, "MB",
                "Memory/BareQtWindow VmHWM");
}

} // namespace

void measureStartAndMemory()
{
    QTemporaryDir configHome;
    std::printf("\nStart-up and memory (processes started in the data folder, page cache warm)\n");
    measureStart("offscreen", configHome.path());
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        measureStart("xcb", configHome.path());
    else
        std::printf("no X server (DISPLAY unset): start-up measured on offscreen only\n");
    measureMemory(configHome.path());
}

} // namespace ves::bench
