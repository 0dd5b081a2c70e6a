/*
 * Moves a car between road level and bridge level by shifting its drawing order and its physics
 * layer together. Start gathers the trails and the car's child object and puts both objects on the
 * road layer. After that the triggers call Raise up and down in turn, with IsBridge remembering
 * the current level.
 */
#include "minigames/vehicle/race/SortingOrderScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/vehicle/race/RaceTuning.h"

namespace minigames {

void SortingOrderScript::Start() {
    for (engine::Transform* child : GetTransform().Children()) {
        // The search does not stop at a match, so the last active child with "Car" in its name is
        // kept.
        if (child->Owner().ActiveSelf() && child->Owner().Name().find("Car") != std::string::npos) {
            ChildObject = &child->Owner();
        }
    }
    Trails.clear();
    for (engine::TrailRenderer* trail :
         GetGameObject().GetComponentsInChildren<engine::TrailRenderer>(true)) {
        trail->SetTime(0.5f);
        Trails.emplace_back(trail);
    }
    GetGameObject().SetLayer(kRaceRoadLayer);
    if (ChildObject.IsValid()) {
        ChildObject->SetLayer(kRaceRoadLayer);
    }
}

// The shift is relative, so each raise needs one matching drop: a sprite at order 5 goes to 15
// with by = 1 and returns to 5 with by = -1.
void SortingOrderScript::Raise(int by, int layer) {
    Sprites.clear();
    for (engine::SpriteRenderer* sprite :
         GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        Sprites.emplace_back(sprite);
        sprite->SetSortingOrder(sprite->SortingOrder() + by * kSpriteRaise);
    }
    for (const engine::Ref<engine::TrailRenderer>& trail : Trails) {
        if (trail.IsValid()) {
            trail->SetSortingOrder(trail->SortingOrder() + by * kSpriteRaise);
        }
    }
    if (auto* particles = GetGameObject().GetComponentInChildren<engine::ParticleSystem>(true)) {
        particles->SetSortingOrder(particles->SortingOrder() + by * kParticleRaise);
    }
    GetGameObject().SetLayer(layer);
    if (ChildObject.IsValid()) {
        ChildObject->SetLayer(layer);
    }
}

void SortingOrderScript::OnTriggerEnter2D(engine::Collider2D& other) {
    // Without the IsBridge test, a second "Bridge" trigger met on the deck would lift the car by
    // another 10.
    if (!IsBridge && other.GetGameObject().CompareTag("Bridge")) {
        Raise(1, kRaceDeckLayer);
        IsBridge = true;
    } else if (IsBridge && other.GetGameObject().CompareTag("Road")) {
        Raise(-1, kRaceRoadLayer);
        IsBridge = false;
    }
}

}  // namespace minigames
