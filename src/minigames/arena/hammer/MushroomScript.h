#pragma once

#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "shell/pools/IPolledObject.h"

namespace engine {
class Collider2D;
}

namespace minigames {

class HammerGameController;
class MashroomSpawner;

// A pooled mushroom on its spawn point. A hammer head (a trigger tagged "Rocket") that lands on it
// scores it for the head's seat, shows the floating points in that seat's colour, leaves a puff of
// smoke and frees the point.
class MushroomScript : public engine::Component, public shell::IPolledObject {
public:
    std::string Tag;  // the pool of its floating score text
    bool IsGold = false;
    engine::ObjectRef SmokeTransform;
    int ScoreCount = 0;
    std::string PointName;
    engine::Ref<HammerGameController> Controller;
    engine::Ref<minigames::MashroomSpawner> MashroomSpawner;  // the scene's spawner, set on the template
    std::string WispinName;
    engine::Ref<engine::Animation> Anim;  // pops up on every spawn

    void OnObjectSpawn() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // Gives the point back and vanishes in smoke, unscored.
    void RemoveMushroom();

private:
    void Vanish();
};

}  // namespace minigames
