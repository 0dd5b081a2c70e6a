/*
 * Measures a waiting period from a stored start. Load has to run before the answers mean anything
 * for a reward taken in an earlier session, and Restart begins a new period. The members read the
 * clock and pass plain numbers to the static versions, which can be checked without a device
 * clock.
 */
#include "progression/rewards/CoolDown.h"

#include <cstdio>

#include "engine/core/Services.h"
#include "engine/platform/DateTime.h"

namespace progression {

namespace {

// Whole milliseconds since the start, in unsigned arithmetic: a start in the future wraps huge.
uint64_t ElapsedMilliseconds(uint64_t start, uint64_t now) {
    return (now - start) / static_cast<uint64_t>(engine::DateTime::kTicksPerMillisecond);
}

}  // namespace

void CoolDown::Load() {
    start_ = ParseStart(engine::Settings::GetString(key_));
}

bool CoolDown::IsReady() const {
    return IsReady(start_, NowTicks(), waitTime_);
}

void CoolDown::Restart() {
    start_ = NowTicks();
    engine::Settings::SetString(key_, std::to_string(start_));
}

std::string CoolDown::CountdownText() const {
    return CountdownText(start_, NowTicks(), waitTime_);
}

uint64_t CoolDown::NowTicks() {
    return static_cast<uint64_t>(engine::Device::Now().Ticks());
}

uint64_t CoolDown::ParseStart(std::string_view text) {
    const std::optional<int64_t> ticks = engine::ParseTicks(text);
    // Zero stands for never taken: the elapsed time then counts from the year 1 and exceeds any
    // ordinary wait.
    return ticks ? static_cast<uint64_t>(*ticks) : 0;
}

bool CoolDown::IsReady(uint64_t start, uint64_t now, float waitMilliseconds) {
    // Strictly more than the wait, so at exact equality the countdown already reads zero while
    // this is still false.
    return ElapsedMilliseconds(start, now) > static_cast<uint64_t>(waitMilliseconds);
}

std::string CoolDown::CountdownText(uint64_t start, uint64_t now, float waitMilliseconds) {
    const uint64_t elapsed = ElapsedMilliseconds(start, now);
    const auto wait = static_cast<uint64_t>(waitMilliseconds);
    // Once the wait is over every field reads zero, never a negative one.
    const int64_t seconds = elapsed >= wait ? 0 : static_cast<int64_t>((wait - elapsed) / 1000);
    char text[48];
    std::snprintf(text, sizeof text, "%lldH %02lldM %02lldSec", static_cast<long long>((seconds / 3600) % 24),
                  static_cast<long long>((seconds / 60) % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace progression
