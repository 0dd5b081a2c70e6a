/*
 * Moves, fires and voices one seat's plane, with the work split by frame phase. The fixed step
 * places a person's plane and lets a bot steer and shoot; the frame update measures the speed,
 * reads a person's stick for firing, sets the hum and advances the shot timer; the late update
 * undoes the turn of a bot's picture. IsMove gates flight and firing alike.
 */
#include "minigames/shooting/plane/PlaneGamePlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/StickHeld.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

void PlaneGamePlayer::Awake() {
    if (IsAIPlayer && Base.IsValid()) {
        iniRot = Base->GetTransform().Rotation();
    }
}

void PlaneGamePlayer::Start() {
    objectPooler = shell::ObjectPoller::Instance;
    ReloadTime = kPlane.reloadTime;
    lastPosition_ = GetTransform().Position();
    if (Source.IsValid() && FlySound) {
        Source->SetClip(FlySound);
        Source->SetLoop(true);
        Source->Play();
    }
}

void PlaneGamePlayer::FixedUpdate() {
    if (IsAIPlayer) {
        if (!IsMove) {
            // The steering has a switch of its own, so IsMove is copied to it at each fixed step;
            // returning without this would leave it on from the last flight.
            if (SteeringBasics.IsValid()) {
                SteeringBasics->IsSMove = false;
            }
            return;
        }
        if (Shoottimer >= ReloadTime) {
            Fire();
        }
        if (SteeringBasics.IsValid()) {
            SteeringBasics->IsSMove = true;
        }
        // The body may turn while a bot flies, since LateUpdate holds only the Base picture still.
        if (rb.IsValid()) {
            rb->SetFreezeRotation(false);
        }
        return;
    }
    if (!IsMove) {
        return;
    }
    const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
    glm::vec3 at =
        GetTransform().Position() + glm::vec3(stick, 0.0f) * MoveSpeed * engine::Time::FixedDeltaTime();
    at.x = std::clamp(at.x, Sky.left, Sky.right);
    at.y = std::clamp(at.y, Sky.bottom, Sky.top);
    GetTransform().SetPosition(at);
}

void PlaneGamePlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    // The plane's speed as it is seen to move: a person's plane is carried, not pushed.
    const glm::vec3 at = GetTransform().Position();
    // A frame of zero length gives speed 0 instead of a division by zero.
    VelocitySpeed = dt > 0.0f ? glm::length(glm::vec2(at - lastPosition_)) / dt : 0.0f;
    lastPosition_ = at;
    bool held = false;
    if (!IsAIPlayer && IsMove) {
        const glm::vec2 stick(engine::Input::GetAxis(HorizontalAxys), engine::Input::GetAxis(VertivcalAxys));
        held = shell::StickHeld(stick);
        if (held && Shoottimer >= ReloadTime) {
            Fire();
        }
    }
    SetPitch(held || (IsAIPlayer && IsMove), dt);
    // Reloading stands still while the plane may not move. Counting from 0, the first shot waits a
    // full ReloadTime.
    if (IsMove) {
        Shoottimer += dt;
    }
}

void PlaneGamePlayer::SetPitch(bool flying, float dt) {
    if (!Source.IsValid()) {
        return;
    }
    // The hum follows the speed within a fixed range, whatever the frame time or a standstill.
    const float wanted =
        flying ? std::clamp(1.0f + VelocitySpeed * kPlane.pitchPerSpeed, 1.0f, kPlane.highestPitch) : 1.0f;
    // While flying, 3 units a second asks for a pitch of 1.36, and from about 4.2 the cap of 1.5
    // holds. A 0.1 s frame covers a fifth of the gap, from 1.0 to 1.072; the limit of 1 on the
    // step stops a frame above 0.5 s from overshooting.
    const float pitch = Source->Pitch();
    const float step = std::min(1.0f, kPlane.pitchEase * dt);
    Source->SetPitch(std::clamp(pitch + (wanted - pitch) * step, 1.0f, kPlane.highestPitch));
}

void PlaneGamePlayer::LateUpdate() {
    if (IsAIPlayer && Base.IsValid()) {
        Base->GetTransform().SetRotation(iniRot);
    }
}

void PlaneGamePlayer::Fire() {
    // Reset ahead of the checks, so a missing pool or gun costs a reload too.
    Shoottimer = 0.0f;
    if (!objectPooler.IsValid() || !BooletTransform1.IsValid()) {
        return;
    }
    const engine::Transform& gun = BooletTransform1->GetTransform();
    if (engine::GameObject* bullet = objectPooler->SpawnFromPool("Boolet", gun.Position(), gun.Rotation())) {
        // All seats draw from one bullet pool, so the shooter's tag is written again at each shot.
        bullet->SetTag(BooletTag);
    }
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? ShootSound1 : ShootSound2;
    if (ShieldSource.IsValid() && clip) {
        ShieldSource->PlayOneShot(clip);
    }
}

}  // namespace minigames
