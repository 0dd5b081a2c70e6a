#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/decor/MoveOnPathScript.h"

namespace shell {

// Sets a path hazard going the first time a player steps into its trigger; later players change
// nothing.
class HazardTrigger : public engine::Component {
public:
    engine::Ref<MoveOnPathScript> MS;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool ChackPlayer = false;
};

}  // namespace shell
