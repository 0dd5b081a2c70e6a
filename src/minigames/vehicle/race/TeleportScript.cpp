/*
 * Carries a car from a tunnel's entrance to its exit in one step and hides the jump. Trails and
 * particles are switched off before the move, and OnTrail brings them back a tenth of a second
 * later.
 */
#include "minigames/vehicle/race/TeleportScript.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/vehicle/race/RaceCar.h"

namespace minigames {

namespace {

// Equals the trail time set in SortingOrderScript::Start, so a tunnel leaves the trail length
// unchanged.
constexpr float kTrailTime = 0.5f;

}  // namespace

void TeleportScript::Start() {
    Trails.clear();
    for (engine::TrailRenderer* trail :
         GetGameObject().GetComponentsInChildren<engine::TrailRenderer>(true)) {
        Trails.emplace_back(trail);
    }
}

void TeleportScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Teleport")) {
        return;
    }
    // The trigger's first child wins over TransformPoint; with neither, the car simply drives on.
    engine::Transform* exit = TransformPoint;
    const auto& children = other.GetTransform().Children();
    if (!children.empty()) {
        exit = children.front();
    }
    if (exit == nullptr) {
        return;
    }
    // Done before the position changes, so that no old trail point is joined to the exit.
    for (const engine::Ref<engine::TrailRenderer>& trail : Trails) {
        if (trail.IsValid()) {
            trail->SetTime(0.0f);
            trail->Clear();
        }
    }
    Invoke(&TeleportScript::OnTrail, 0.1f);
    if (auto* particles = GetGameObject().GetComponentInChildren<engine::ParticleSystem>()) {
        particles->SetEmissionEnabled(false);
    }
    GetTransform().SetPosition(exit->Position());
    // The empty check also prevents a modulo by zero. With 12 nodes, a car aiming at 11 goes on to
    // 0.
    if (auto* car = GetComponent<RaceCar>(); car != nullptr && !car->nodes.empty()) {
        car->curnode = (car->curnode + 1) % static_cast<int>(car->nodes.size());
    }
    // Draws below 97 play TeleportSound and the few others TubeSound; an unset clip leaves the
    // jump silent.
    const engine::AudioClipPtr& sound = engine::Random::Range(0, 100) < 97 ? TeleportSound : TubeSound;
    if (auto* source = GetGameObject().GetComponentInChildren<engine::AudioSource>();
        source != nullptr && sound) {
        source->PlayOneShot(sound);
    }
}

void TeleportScript::OnTrail() {
    for (const engine::Ref<engine::TrailRenderer>& trail : Trails) {
        if (trail.IsValid()) {
            trail->SetTime(kTrailTime);
        }
    }
    if (auto* particles = GetGameObject().GetComponentInChildren<engine::ParticleSystem>()) {
        particles->SetEmissionEnabled(true);
    }
}

}  // namespace minigames
