#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class PoolPlayer;

// A piece of the ring round a UFO: it clanks when it bumps another UFO, and when it meets a live
// trap it breaks off and shields its UFO for a moment. The ring never grows back.
class UFOcirclePartScript : public engine::Component {
public:
    engine::Ref<minigames::PoolPlayer> PoolPlayer;
    bool IsAlive = false;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace minigames
