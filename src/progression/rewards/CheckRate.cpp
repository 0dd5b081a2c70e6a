#include "progression/rewards/CheckRate.h"

#include "engine/core/Services.h"

namespace progression {

void CheckRate::Start() {
    StartCoroutine(SetRate());
}

engine::Routine CheckRate::SetRate() {
    co_await engine::WaitForSeconds(2.0f);
    RateCount = engine::Settings::GetInt("RateCount");
    co_await engine::WaitForSeconds(0.2f);
    // A stored count below 0 is read as a fresh start.
    if (RateCount < 2) {
        engine::Settings::SetInt("RateCount", RateCount < 0 ? 1 : RateCount + 1);
    } else if (RateCount == 2) {
        engine::Settings::SetInt("RateCount", 2);
    }
}

}  // namespace progression
