#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/platform/DateTime.h"

namespace progression {

// The persistent network clock. Once a run it asks the configured endpoint for the date and time
// so that the weekly leaderboard does not follow the device clock; on top of it, the 8-day
// weekly window, the time since the last leaderboard visit and the current network time. Of the
// game's persistent services it is the one that guards against a second copy: a later copy
// removes itself and the first stays.
class WorldTimeAPI : public engine::Component {
public:
    static engine::Ref<WorldTimeAPI> Instance;

    // Connect and whole-request limits for the endpoint: a clock that answers later is no clock.
    long ConnectTimeoutMs = 3000;
    long TotalTimeoutMs = 6000;

    std::string API_URL;
    double WaitTime = 691'200'000.0;  // the weekly window, milliseconds (8 days)
    engine::DateTime _currentDateTime;
    bool IsTimeLodaed = false;
    std::string _timeData;
    std::string str;  // "DaysLeft" as it stood when the clock was made
    uint64_t lastCheastopen = 0;
    std::string TimerString;
    int64_t ts = 0;  // ticks between the previous and this leaderboard visit
    double LastSeconds = 0.0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The fetched time plus the real time since it was read (before that, the device time at
    // creation plus the real time since).
    engine::DateTime GetCurrentDateTime() const;
    int64_t NowTicks() const;
    // The time since the previous leaderboard visit into LastSeconds, then this visit into
    // "LastSession". Only while the clock is loaded.
    void SetLastSession();
    // A new weekly window starts now.
    void OnenBoard();
    // "DaysLeft" = the window's start.
    void SetValue();
    // More than 8 days have passed since the window started.
    bool IsCheastReddy() const;
    // Loads the clock at this time, as a parsed reply does.
    void LoadTime(const engine::DateTime& time);
    // Without a window start yet, reads "DaysLeft" again: the backup restore may have brought it
    // back after the clock was made.
    void RereadWindowStart();

private:
    engine::Routine RequestTime();
    // Milliseconds since the window started; a start after now reads as a very long time.
    double ElapsedMs() const;
    void UpdateTimer();
    void ReadWindowStart();

    float readAt_ = 0.0f;  // unscaled seconds when _currentDateTime was taken
};

}  // namespace progression
