// korvath_pace: the real game on the SDL platform, with a watch on its frames.
// Linked with the linker's --wrap of PresentFrame, every frame the game presents passes
// through the watch below on its way to the platform; the game itself is
// the same code as the program's. After a warm-up it counts the frames of a
// stretch, the spread of the times between them and the process's CPU time
// (read from /proc/self/stat, as from outside), prints them and ends.
//
//   korvath_pace [warm-up seconds] [measured seconds]     (default 5 20)
//
// Run it under an X server with the Data folder beside it, and leave it at
// the title: it measures what the title costs.
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/kit.h"
#include "shell/game_context.h"

// The linker's names for the platform's PresentFrame and for the watch put in
// its place. They are the mangled name of `int PresentFrame()` (with
// --wrap=_Z12PresentFramev in tools/CMakeLists.txt): should the kit's
// declaration change, this stops the build instead of leaving a watch that
// nothing calls.
static_assert(std::is_same_v<decltype(PresentFrame), int()>,
              "PresentFrame changed: rename _Z12PresentFramev here and in tools/CMakeLists.txt");
extern "C" int __real__Z12PresentFramev();
extern "C" int __wrap__Z12PresentFramev();

namespace {

double monotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// User plus system time of the whole process, all its threads, in seconds.
double processCpuSeconds() {
    std::ifstream file("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name may hold spaces: the fields are counted after its ')'.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14) utime = std::strtoull(field.c_str(), nullptr, 10);
        if (number == 15) {
            stime = std::strtoull(field.c_str(), nullptr, 10);
            break;
        }
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Watch {
    double warmUp = 5;
    double span = 20;
    double started = -1;  // first frame
    double measureFrom = -1;
    double cpuFrom = 0;
    double lastFrame = 0;
    std::vector<double> intervals;
};
Watch watch;

double percentile(std::vector<double> sorted, double p) {
    std::sort(sorted.begin(), sorted.end());
    return sorted[static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5)];
}

[[noreturn]] void report(double now) {
    const double wall = now - watch.measureFrom;
    const double cpu = processCpuSeconds() - watch.cpuFrom;
    const std::vector<double>& v = watch.intervals;
    double mean = 0;
    for (double d : v) mean += d;
    mean /= static_cast<double>(v.size());
    double variance = 0;
    for (double d : v) variance += (d - mean) * (d - mean);
    const double spread = std::sqrt(variance / static_cast<double>(v.size()));
    std::printf("measured %.2f s: %zu frames (%.2f a second), CPU %.3f s = %.2f %% of a core\n", wall, v.size(),
                static_cast<double>(v.size()) / wall, cpu, 100.0 * cpu / wall);
    std::printf("frame interval ms: mean %.3f  sd %.3f  min %.3f  p1 %.3f  median %.3f  p99 %.3f  max %.3f\n",
                mean * 1e3, spread * 1e3, percentile(v, 0) * 1e3, percentile(v, 0.01) * 1e3,
                percentile(v, 0.5) * 1e3, percentile(v, 0.99) * 1e3, percentile(v, 1) * 1e3);
    std::fflush(stdout);
    std::_Exit(0);
}

}  // namespace

extern "C" int __wrap__Z12PresentFramev() {
    const int result = __real__Z12PresentFramev();
    const double now = monotonicSeconds();
    if (watch.started < 0) watch.started = now;
    if (watch.measureFrom < 0) {
        if (now - watch.started >= watch.warmUp) {
            watch.measureFrom = now;
            watch.cpuFrom = processCpuSeconds();
            watch.intervals.reserve(static_cast<size_t>(watch.span * 120));
        }
    } else {
        watch.intervals.push_back(now - watch.lastFrame);
        if (now - watch.measureFrom >= watch.span) report(now);
    }
    watch.lastFrame = now;
    return result;
}

int main(int argc, char** argv) {
    // With the wrap in force every call of PresentFrame, this file's too,
    // reaches the watch; a link without it would measure nothing. The address
    // is read through a volatile pointer, or the compiler, taking two declared
    // functions to differ, would decide the test before the linker has spoken.
    int (*volatile presentFrame)() = &PresentFrame;
    if (presentFrame != &__wrap__Z12PresentFramev) {
        std::fprintf(stderr, "korvath_pace: PresentFrame is not wrapped; see tools/CMakeLists.txt\n");
        return 3;
    }
    if (argc > 1) watch.warmUp = std::atof(argv[1]);
    if (argc > 2) watch.span = std::atof(argv[2]);
    if (!(watch.warmUp >= 0) || !(watch.span > 0)) {
        std::fprintf(stderr, "usage: korvath_pace [warm-up seconds] [measured seconds]\n");
        return 2;
    }
    return gameMain();
}
