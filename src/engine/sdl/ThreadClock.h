#pragma once

#include <ctime>

namespace engine {

// The processor time the calling thread has used, in seconds: what a frame cost us, whatever else
// the machine was doing meanwhile (wall time would count waiting for the processor too).
class ThreadClock {
public:
    static double Seconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }
};

}  // namespace engine
