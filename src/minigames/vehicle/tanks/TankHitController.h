#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace minigames {

// A seat's respawn point in the deathmatch and in capture the flag: a destroyed tank is taken
// off and, RespawnDelay seconds later, put back here (the tank itself adds the deathmatch's
// short shield). SpawnAnim shows where it will come back while it waits.
class TankHitController : public engine::Component {
public:
    engine::ObjectRef MyTank;
    engine::ObjectRef SpawnAnim;
    float RespawnDelay = 1.5f;
    float Facing = 0.0f;

    void RemoveTank();
    // Seconds until the tank is back, none while it is in play.
    std::optional<float> ReturnsIn() const;

private:
    engine::Routine Respawn();

    double backAt_ = -1.0;
};

}  // namespace minigames
