#pragma once

#include "engine/core/Component.h"
#include "shell/pools/IPolledObject.h"

namespace shell {

// A short effect that lives in a pool (a puff of smoke, a floating "+1"): each hand-out replays
// its particles and animations from the start, and it switches itself off after its lifetime.
class PooledEffect : public engine::Component, public IPolledObject {
public:
    float lifetime = 1.0f;

    void OnObjectSpawn() override;

private:
    void Finish();
};

}  // namespace shell
