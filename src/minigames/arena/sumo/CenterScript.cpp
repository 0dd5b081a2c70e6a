/*
 * Turns the centre piece every frame and, once started, restarts the punch clip of a randomly
 * picked glove whenever the timer reaches kSumo.punchEvery. A punch arms NeedSound; the next
 * collision with a player plays one of two sounds and disarms it, so further contact stays silent
 * until another punch.
 */
#include "minigames/arena/sumo/CenterScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"

namespace minigames {

void CenterScript::Awake() {
    CurSpeed = engine::Random::Range(1, 3) == 2 ? -Speed : Speed;
}

void CenterScript::Update() {
    const float dt = engine::Time::DeltaTime();
    GetTransform().SetRotation(GetTransform().Rotation() *
                               engine::QuaternionFromEuler({0.0f, 0.0f, CurSpeed * dt}));
    if (!IsStart || BoxHand.empty()) {
        return;
    }
    timer += dt;
    if (timer >= kSumo.punchEvery) {
        // The upper bound is exclusive: four gloves give 0 to 3.
        RandomPosition = engine::Random::Range(0, static_cast<int>(BoxHand.size()));
        if (BoxHand[static_cast<size_t>(RandomPosition)].IsValid()) {
            BoxHand[static_cast<size_t>(RandomPosition)]->Restart("BoxHandAnimation");
        }
        timer = 0.0f;
        NeedSound = true;
    }
}

void CenterScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!NeedSound || !collision.CompareTag("Player")) {
        return;
    }
    const engine::AudioClipPtr& clip = engine::Random::Range(1, 3) == 1 ? KickSound1 : KickSound2;
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
    NeedSound = false;
}

}  // namespace minigames
