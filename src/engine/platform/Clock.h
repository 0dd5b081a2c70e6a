#pragma once

#include <cstdint>

#include "engine/platform/DateTime.h"

namespace engine {

// Local wall-clock time. The game reads it for cool-downs; tests replace it with a ScriptedClock.
class Clock {
public:
    virtual ~Clock();
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

// Stands still until a test sets or advances it.
class ScriptedClock final : public Clock {
public:
    // 2026-01-01 00:00:00 unless a test says otherwise.
    ScriptedClock();
    explicit ScriptedClock(const DateTime& start);

    DateTime Now() const override;
    void Set(const DateTime& now);
    // Asserts that the result stays inside years 1-9999.
    void AdvanceTicks(int64_t ticks);

private:
    int64_t ticks_;
};

}  // namespace engine
