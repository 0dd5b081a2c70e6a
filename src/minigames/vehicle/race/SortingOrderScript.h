#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace minigames {

// Bridges: on a deck (a trigger tagged "Bridge") the car is drawn above the road below and moves
// to the deck's layer, where it meets only the deck's barriers and the other cars up there; the
// trigger tagged "Road" where the deck ends brings it back down.
class SortingOrderScript : public engine::Component {
public:
    static constexpr int kSpriteRaise = 10;
    static constexpr int kParticleRaise = 13;

    std::vector<engine::Ref<engine::SpriteRenderer>> Sprites;
    std::vector<engine::Ref<engine::TrailRenderer>> Trails;
    bool IsBridge = false;
    engine::ObjectRef ChildObject;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    void Raise(int by, int layer);
};

}  // namespace minigames
