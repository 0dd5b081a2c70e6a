#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace minigames {

// Sends the coloured target ships along Path, one at a time, all four colours whatever the
// number of players: after startWait, then forever a random ship and two waits drawn from
// MinValue-MaxValue. It runs from the scene's start to its end.
class ShipSpawner : public engine::Component {
public:
    engine::Template ShipRed, ShipBlue, ShipGreen, ShipYellow;
    std::vector<engine::Template> Ships;
    engine::Transform* Path = nullptr;
    float startWait = 0.0f;
    float MinValue = 0.0f;
    float MaxValue = 0.0f;
    float spawnWait = 0.0f;
    float waveWait = 0.0f;

    void Start() override;

private:
    engine::Routine SpawnWaves();
};

}  // namespace minigames
