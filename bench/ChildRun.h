#pragma once

#include <string>
#include <vector>

namespace zorbiut::bench {

// One run of another program, as a user would start it: its wall time and
// its own peak resident memory (not the benchmark's).
struct ChildRun {
    double seconds = 0;
    // Processor time of the child alone: on a busy machine the fairer figure.
    double cpuSeconds = 0;
    long peakKilobytes = 0;
    int exitStatus = -1; // -1: did not end normally
};

// Call first thing in main(), before the benchmarks take memory: the
// programs below are then started from a small process of their own, so that
// their peak memory is theirs alone.
void startChildStarter();

// Runs argv[0] (searched on PATH) to its end with its output thrown away.
// Extra environment entries are NAME=VALUE.
ChildRun runChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment = {});

// Runs argv[0] until it writes a line holding `awaited` on its standard
// output, then ends it: seconds is the time until that line came, exitStatus
// 0 when it came. For programs that would otherwise wait for a person.
ChildRun runChildUntil(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                       const std::string& awaited);

} // namespace zorbiut::bench
