#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/decor/TransformPathScript.h"

namespace shell {

// Moves its object round a looped path once switched on (IsMove): straight at the current
// waypoint at `speed`, on to the next one as soon as it is within ReachDistance, so it cuts the
// corners; after the last waypoint it heads for the first again.
class MoveOnPathScript : public engine::Component {
public:
    bool IsMove = false;
    engine::Ref<TransformPathScript> PathToFollow;
    int CurrentWayPointID = 0;
    float speed = 1.0f;
    float ReachDistance = 1.0f;

    void Update() override;
};

}  // namespace shell
