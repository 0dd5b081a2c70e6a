/*
 * Runs a clock from a base date plus the unscaled seconds passed since that date was taken. Awake
 * seeds the base from the device, Start launches the request, and a parsed reply goes through
 * LoadTime, which replaces the base; if the request fails, the device-based clock keeps running
 * with IsTimeLodaed false. The window and visit calculations all read the time through NowTicks.
 * The window start is kept in "DaysLeft" as a tick count, the last visit in "LastSession" as ISO
 * text.
 */
#include "progression/time/WorldTimeAPI.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "progression/time/TimeText.h"
#include "shell/config/GameConfig.h"

namespace progression {

engine::Ref<WorldTimeAPI> WorldTimeAPI::Instance;

void WorldTimeAPI::Awake() {
    str = engine::Settings::GetString("DaysLeft");
    if (Instance.IsValid() && Instance.Get() != this) {
        // Returning before Instance is assigned keeps the first clock in charge.
        engine::Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
    _currentDateTime = engine::Device::Now();
    readAt_ = engine::Time::UnscaledTime();
}

void WorldTimeAPI::Start() {
    // Stops a copy that Awake marked for removal from sending a second request.
    if (Instance.Get() != this) {
        return;
    }
    API_URL = shell::GameConfig::Get().worldTimeApiUrl;
    if (API_URL.empty()) {
        engine::Log::Info("network time: no endpoint configured; the weekly board stays offline");
        return;
    }
    StartCoroutine(RequestTime());
}

engine::Routine WorldTimeAPI::RequestTime() {
    std::shared_ptr<engine::HttpRequest> request =
        engine::Device::Get(API_URL, engine::HttpOptions{.connectTimeoutMs = ConnectTimeoutMs,
                                                         .totalTimeoutMs = TotalTimeoutMs,
                                                         .maxReplyBytes = TimeText::kReplyLimitBytes});
    co_await engine::WaitForRequest(request);
    if (request == nullptr || !request->Succeeded()) {
        engine::Log::Warning("network time: " + (request ? request->Error() : std::string("no request")));
        co_return;
    }
    _timeData = request->Body();
    const std::optional<engine::DateTime> time = TimeText::ParseReply(_timeData);
    if (!time) {
        engine::Log::Warning("network time: the reply is not a date and time; the clock stays unloaded");
        co_return;
    }
    LoadTime(*time);
}

void WorldTimeAPI::LoadTime(const engine::DateTime& time) {
    // Base and reading must change together: NowTicks adds the seconds since readAt_, so a new
    // base with an old reading would count the wait for the reply twice.
    _currentDateTime = time;
    readAt_ = engine::Time::UnscaledTime();
    IsTimeLodaed = true;
    ReadWindowStart();
}

void WorldTimeAPI::ReadWindowStart() {
    const std::optional<int64_t> start = engine::ParseTicks(str);
    if (start) {
        lastCheastopen = static_cast<uint64_t>(*start);
    } else {
        // 0 stands for "no window start" and is what RereadWindowStart tests. The elapsed time
        // then equals the whole current tick count.
        lastCheastopen = 0;
        str.clear();
    }
    UpdateTimer();
}

void WorldTimeAPI::RereadWindowStart() {
    if (lastCheastopen == 0) {
        str = engine::Settings::GetString("DaysLeft");
        ReadWindowStart();
    }
}

void WorldTimeAPI::Update() {
    if (IsTimeLodaed) {
        UpdateTimer();
    }
}

int64_t WorldTimeAPI::NowTicks() const {
    const double since = std::max(0.0, static_cast<double>(engine::Time::UnscaledTime() - readAt_));
    const int64_t ticks =
        _currentDateTime.Ticks() +
        static_cast<int64_t>(since * static_cast<double>(engine::DateTime::kTicksPerSecond));
    // The cap keeps the sum within the largest tick count DateTime names, which FromTicks then
    // receives.
    return std::min(ticks, engine::DateTime::kMaxTicks);
}

engine::DateTime WorldTimeAPI::GetCurrentDateTime() const {
    return engine::DateTime::FromTicks(NowTicks());
}

void WorldTimeAPI::SetLastSession() {
    if (!IsTimeLodaed) {
        return;
    }
    // Read once, so the moment that ends the measured gap is the one saved as the start of the
    // next.
    const int64_t now = NowTicks();
    // A text that is not the fixed format (an older build's, an edited file) counts as no visit.
    if (const std::optional<engine::DateTime> last =
            TimeText::ParseIso(engine::Settings::GetString("LastSession"))) {
        // With 10'000 ticks to a millisecond, a gap of 15'000'000 ticks becomes 1500 ms and then
        // 1.5 seconds.
        ts = now - last->Ticks();
        // A visit later than now reads as unsigned: the longest absence.
        LastSeconds = static_cast<double>(static_cast<uint64_t>(ts) / 10'000) / 1000.0;
    }
    engine::Settings::SetString("LastSession", TimeText::FormatIso(engine::DateTime::FromTicks(now)));
}

void WorldTimeAPI::OnenBoard() {
    lastCheastopen = static_cast<uint64_t>(NowTicks());
    SetValue();
}

void WorldTimeAPI::SetValue() {
    engine::Settings::SetString("DaysLeft", std::to_string(lastCheastopen));
}

double WorldTimeAPI::ElapsedMs() const {
    // The subtraction is unsigned, so a start later than now wraps to around 1.8e15 ms and the
    // window counts as over.
    return static_cast<double>((static_cast<uint64_t>(NowTicks()) - lastCheastopen) / 10'000);
}

bool WorldTimeAPI::IsCheastReddy() const {
    // Strictly less than zero: at exactly 8 days the window is not over yet.
    return (WaitTime - ElapsedMs()) / 1000.0 < 0.0;
}

void WorldTimeAPI::UpdateTimer() {
    const auto seconds = static_cast<int64_t>(std::trunc((WaitTime - ElapsedMs()) / 1000.0));
    // Whole days left, rounded toward zero: a new window shows "8", after 25 hours it shows "6",
    // and two days past the end it shows "-2".
    TimerString = std::to_string(seconds / 86'400);
}

}  // namespace progression
