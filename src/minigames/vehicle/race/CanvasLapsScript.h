#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "shell/seats/Seats.h"

namespace minigames {

class RaceGameController;

// The lap display: each seat's laps out of three in its corner. The texts are rewritten only every
// `interval` frames; a lap is not something the eye follows frame by frame.
class CanvasLapsScript : public engine::Component {
public:
    std::array<engine::Ref<engine::Text>, shell::kSeats> LapsText;
    engine::Ref<RaceGameController> RGC;
    int interval = 20;

    void Start() override;
    void Update() override;

    // "2/3".
    static std::string LapText(int laps);
};

}  // namespace minigames
