/*
 * Turns button presses and bot timers into paddle strokes and reports the boat's progress to the
 * race. PlayerButton and AIPlayerButton apply their own conditions and then share Stroke, which
 * pushes the boat, starts the cooldown and tells the controller that the race is alive. Update
 * ends the cooldown, writes the distance and drives the bot.
 */
#include "minigames/vehicle/boat/BoatPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "minigames/vehicle/boat/BoatGameController.h"
#include "minigames/vehicle/boat/BoatTuning.h"

namespace minigames {

void BoatPlayer::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    Source = GetComponent<engine::AudioSource>();
    AiNeedTimer = engine::Random::Range(kBoat.botFirstFrom, kBoat.botFirstTo);
    // A race that is already set is kept; the camera is searched only as a fallback.
    if (!Race.IsValid()) {
        if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
            Race = camera->GetComponent<BoatGameController>();
        }
    }
}

void BoatPlayer::PlayerButton() {
    if (IsAiPlayer || !IsCanSwim || !IsMove) {
        return;
    }
    // From now on Update reports this person's real distance instead of the not-moved value.
    IfPlayerMove = true;
    Stroke();
}

void BoatPlayer::AIPlayerButton() {
    if (!IsCanSwim || !IsMove) {
        return;
    }
    Stroke();
}

void BoatPlayer::Stroke() {
    if (Anim.IsValid()) {
        Anim->Restart("BoatPlayerAnimation");
    }
    if (rb.IsValid()) {
        // An impulse changes speed by Speed divided by mass: 1.3 with the default course, added to
        // what drag has left of earlier strokes.
        rb->AddForce(glm::vec2(GetTransform().Up()) * Speed, engine::ForceMode2D::Impulse);
    }
    const engine::AudioClipPtr& splash = BoatSound[static_cast<size_t>(engine::Random::Range(0, 2))];
    if (Source.IsValid() && splash) {
        Source->PlayOneShot(splash, kBoat.strokeVolume);
    }
    ++Strokes;
    ButtonTimer = 0.0f;
    IsCanSwim = false;
    if (Race.IsValid()) {
        Race->StrokeMade();
    }
}

void BoatPlayer::Update() {
    const float dt = engine::Time::DeltaTime();
    ButtonTimer += dt;
    // Runs before the IsMove check, so the cooldown also expires while the boat is held.
    if (ButtonTimer >= kBoat.strokeEvery) {
        IsCanSwim = true;
    }
    if (!IsMove) {
        return;
    }
    BoatGameController* race = Race.Get();
    if (race != nullptr && MyId >= 0 && MyId < 4) {
        if (IsAiPlayer || IfPlayerMove) {
            MyDistance =
                (FinishLine != nullptr ? FinishLine->Position().x : 0.0f) - GetTransform().Position().x;
            race->ColorCount[static_cast<size_t>(MyId)] = MyDistance;
        } else {
            race->ColorCount[static_cast<size_t>(MyId)] = kBoat.notMoved;
        }
    }
    if (IsAiPlayer) {
        AiTimer += dt;
        if (AiTimer >= AiNeedTimer) {
            AIPlayerButton();
            // Reset even if the cooldown refused the stroke, so the bot waits out a new random
            // delay rather than retrying each frame.
            AiTimer = 0.0f;
            AiNeedTimer = engine::Random::Range(kBoat.botNextFrom, kBoat.botNextTo);
        }
    }
}

void BoatPlayer::OnTriggerEnter2D(engine::Collider2D& other) {
    // The enabled check turns away a second boat whose contact is reported after the first has
    // switched the line off.
    if (!other.GetGameObject().CompareTag("Finish") || !other.Enabled()) {
        return;
    }
    if (Race.IsValid()) {
        Race->GameOver();
    }
    // The first boat home ends the race; the line takes nobody after it.
    other.SetEnabled(false);
}

}  // namespace minigames
