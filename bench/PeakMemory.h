#pragma once

#include <fstream>
#include <string>

// The process's memory from /proc/self/status, for benchmarks that report what one call took at most.
namespace PeakMemory
{
// A field in kB: "VmRSS" now, "VmHWM" the most since the last reset.
inline long statusKilobytes(std::string const& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

inline void reset()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
} // namespace PeakMemory
