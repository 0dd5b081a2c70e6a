#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace progression {

// A reward that may be taken once per period keeps the moment it was last taken under its own
// key, as the decimal tick count of the device's local clock (100 ns units since the year 1).
class CoolDown {
public:
    CoolDown(std::string key, float waitMilliseconds) : key_(std::move(key)), waitTime_(waitMilliseconds) {}

    // Reads the stored start; a missing, malformed or out-of-range text reads as never taken.
    void Load();
    // Ready once more than the wait has passed. The difference is unsigned, so a start that lies
    // in the future (the clock was set back) is ready at once, and so is one never taken.
    bool IsReady() const;
    // The start becomes now and is stored at once.
    void Restart();
    // "5H 03M 09Sec": the time left, "0H 00M 00Sec" once ready.
    std::string CountdownText() const;

    uint64_t Start() const { return start_; }
    float WaitTime() const { return waitTime_; }
    const std::string& Key() const { return key_; }

    static uint64_t NowTicks();
    static uint64_t ParseStart(std::string_view text);
    static bool IsReady(uint64_t start, uint64_t now, float waitMilliseconds);
    static std::string CountdownText(uint64_t start, uint64_t now, float waitMilliseconds);

private:
    std::string key_;
    float waitTime_;
    uint64_t start_ = 0;
};

}  // namespace progression
