/*
 * Gives local time from the system, or from a stored tick count that moves only through Set and
 * AdvanceTicks.
 */
#include "engine/platform/Clock.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

Clock::~Clock() = default;

DateTime SystemClock::Now() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    if (localtime_r(&now.tv_sec, &local) == nullptr) {
        Log::Error(std::string("system clock: cannot convert to local time: ") + std::strerror(errno));
        return DateTime{.year = 1970};
    }
    // tm counts years from 1900 and months from 0, so 126 and 0 become January 2026. Milliseconds
    // are cut, not rounded.
    return DateTime{
        .year = std::clamp(local.tm_year + 1900, 1, 9999),
        .month = local.tm_mon + 1,
        .day = local.tm_mday,
        .hour = local.tm_hour,
        .minute = local.tm_min,
        .second = std::min(local.tm_sec, 59),  // a leap second reads as the one before
        .millisecond = static_cast<int>(now.tv_nsec / 1'000'000),
    };
}

ScriptedClock::ScriptedClock() : ScriptedClock(DateTime{.year = 2026}) {}

ScriptedClock::ScriptedClock(const DateTime& start) : ticks_(start.Ticks()) {}

DateTime ScriptedClock::Now() const {
    return DateTime::FromTicks(ticks_);
}

void ScriptedClock::Set(const DateTime& now) {
    ticks_ = now.Ticks();
}

void ScriptedClock::AdvanceTicks(int64_t ticks) {
    // Each limit is compared with the room left on its side, because adding first could overflow.
    // At 100 ticks, the furthest step back is -100.
    ENGINE_ASSERT(ticks >= -ticks_ && ticks <= DateTime::kMaxTicks - ticks_,
                  "scripted clock advanced outside years 1-9999");
    ticks_ += ticks;
}

}  // namespace engine
