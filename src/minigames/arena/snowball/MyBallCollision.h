#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace engine {
struct Collision2D;
}

namespace minigames {

class SnowBallPlayer;

// The ball a player carries, named like its player: it knocks down another player it touches,
// flies off at once when it meets the edge, and is lost against a flying ball.
class MyBallCollision : public engine::Component {
public:
    engine::Ref<minigames::SnowBallPlayer> SnowBallPlayer;
    engine::Template SnowEffectPrefab;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Burst();
};

}  // namespace minigames
