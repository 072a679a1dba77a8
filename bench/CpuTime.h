#pragma once

#include <sys/resource.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace bt {

// CPU seconds used so far by every thread of the process.
inline double CpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// CPU seconds used so far by the calling thread alone.
inline double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Seconds on CLOCK_MONOTONIC, the clock window/first_present.c logs presents on.
inline double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// CPU seconds used so far by the process's thread of that name; 0 when there is none.
inline double NamedThreadCpuSeconds(const std::string& name) {
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string comm;
        std::getline(std::ifstream(task.path() / "comm"), comm);
        if (comm != name) continue;
        // The first field of schedstat is the time spent on a CPU, in nanoseconds.
        double ns = 0;
        std::ifstream(task.path() / "schedstat") >> ns;
        return ns / 1e9;
    }
    return 0;
}

}  // namespace bt
