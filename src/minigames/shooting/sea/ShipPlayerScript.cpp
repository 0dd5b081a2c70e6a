/*
 * Steers one seat's ship and sinks it. Update turns the bow, plays the animation and sounds, while
 * FixedUpdate applies the push, both reading the same stick axes. Nobody sails until IsMove is
 * set, and a bot only passes that flag on to its steering. DestroyPlayer replaces the ship with
 * its effects and reports its name to the controller that Start found on the main camera.
 */
#include "minigames/shooting/sea/ShipPlayerScript.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "minigames/shooting/sea/SeaBattle2GameController.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "shell/camera/CameraShake.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/seats/StickHeld.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

void ShipPlayerScript::Start() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<SeaBattle2GameController>();
    }
    // Without this, a stick left alone at the start would snap the ship to the default rotation
    // instead of its starting one.
    LastRotation = GetTransform().Rotation();
}

void ShipPlayerScript::Update() {
    if (IsAIPlayer) {
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = IsMove;
        }
        return;
    }
    if (!IsMove) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    SoundTimer += dt;
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    if (!shell::StickHeld(stick)) {
        // Rewritten every idle frame, so a bump cannot turn a resting ship.
        GetTransform().SetRotation(LastRotation);
        if (Anim.IsValid()) {
            Anim->Stop();
        }
        return;
    }
    if (Anim.IsValid() && !Anim->IsPlaying("ShipMoveAnimation")) {
        Anim->Play("ShipMoveAnimation");
    }
    // The angle is counted from the up axis: stick (0, 1) gives 0 and stick (1, 0) gives -90
    // degrees, which points the ship's up axis right.
    const glm::quat heading = glm::angleAxis(std::atan2(-stick.x, stick.y), glm::vec3(0.0f, 0.0f, 1.0f));
    // At 0.02 s a frame covers a tenth of the remaining turn; the cap stops frames longer than 0.2
    // s from overshooting.
    GetTransform().SetRotation(
        glm::slerp(GetTransform().Rotation(), heading, std::min(1.0f, dt * kSea.shipTurnEase)));
    LastRotation = GetTransform().Rotation();
    // The timer also runs while the stick rests, so a push after a long pause sounds at once.
    if (SoundTimer >= kSea.shipSoundEvery) {
        const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? ShipSound1 : ShipSound2;
        if (Source.IsValid() && clip) {
            Source->PlayOneShot(clip);
        }
        SoundTimer = 0.0f;
    }
}

void ShipPlayerScript::FixedUpdate() {
    // The push belongs to the physics step, so it does not depend on the frame rate.
    if (IsAIPlayer || !IsMove || !rb.IsValid()) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    // MoveSpeed comes from the end of the previous step; above the cap the ship coasts until it
    // has slowed.
    if (shell::StickHeld(stick) && MoveSpeed <= kSea.shipSpeedCap) {
        rb->AddForce(stick * speed);
    }
    MoveSpeed = glm::length(rb->Velocity());
}

void ShipPlayerScript::DestroyPlayer() {
    // A shell and a mine in the same step sink the ship once.
    if (sunk_) {
        return;
    }
    sunk_ = true;
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        if (auto* shake = camera->GetComponent<shell::CameraShake>()) {
            shake->shakeDuration = 0.25f;
        }
    }
    if (auto* effect = GetGameObject().GetComponentInChildren<shell::PlayerParticlesEffect>()) {
        effect->DeactivateParticle();
    }
    const glm::vec3 at = GetTransform().Position();
    const glm::quat facing = GetTransform().Rotation();
    if (Explosion) {
        engine::Instantiate(Explosion, at, facing);
    }
    if (Boat) {
        engine::Instantiate(Boat, at, facing);
    }
    // The name must be handed over before the ship is destroyed.
    if (Controller.IsValid()) {
        Controller->AddName(GetGameObject().Name());
    }
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
