/*
 * Shows each seat's lap count, polled from the controller's ColorCount, which
 * RaceCar::ValidCrossing() fills.
 */
#include "minigames/vehicle/race/CanvasLapsScript.h"

#include "engine/core/Time.h"
#include "minigames/vehicle/race/RaceGameController.h"
#include "minigames/vehicle/race/RaceTuning.h"

namespace minigames {

std::string CanvasLapsScript::LapText(int laps) {
    return std::to_string(laps) + "/" + std::to_string(kRace.laps);
}

void CanvasLapsScript::Start() {
    for (const engine::Ref<engine::Text>& text : LapsText) {
        if (text.IsValid()) {
            text->SetText(LapText(0));
        }
    }
}

void CanvasLapsScript::Update() {
    // The test for a positive interval comes first because a remainder by zero is undefined. With
    // 20, the texts refresh on frames 20, 40, 60.
    if (interval <= 0 || engine::Time::FrameCount() % interval != 0 || !RGC.IsValid()) {
        return;
    }
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (LapsText[seat].IsValid()) {
            LapsText[seat]->SetText(LapText(RGC->ColorCount[static_cast<size_t>(seat)]));
        }
    }
}

}  // namespace minigames
