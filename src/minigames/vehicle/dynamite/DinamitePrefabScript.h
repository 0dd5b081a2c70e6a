#pragma once

#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider2D;
}

namespace minigames {

// The thrown dynamite: it flies to its target and is caught by the first player it strikes on
// the way, target or not (never by its thrower). Without a target left it stops where it is.
class DinamitePrefabScript : public engine::Component {
public:
    engine::ObjectRef TargetTransform;
    engine::ObjectRef Thrower;
    float speed = 9.0f;  // units per second
    engine::Template HitEffect;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool caught_ = false;
};

}  // namespace minigames
