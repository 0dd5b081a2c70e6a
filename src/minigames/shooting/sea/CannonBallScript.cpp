/*
 * Carries a shot from its launch push to a miss or a hit. Start finds the controller on the main
 * camera and pushes the ball; FixedUpdate ends a slow ball with a splash, while a collision
 * scores, shakes the camera and swaps the ship for a ruin. Both endings set spent_ first and
 * release the trail before destroying the ball. The ball's object name ties it to a seat, so it
 * must be exactly that seat's ship name.
 */
#include "minigames/shooting/sea/CannonBallScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/render/TextRenderer.h"
#include "minigames/shooting/sea/SeaBattleController.h"
#include "minigames/shooting/sea/SeaTuning.h"
#include "shell/camera/CameraShake.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

// The seat whose ship name the ball carries ("ShipBlue" is 1), or -1.
int SeatOfShip(const std::string& name) {
    // The match is exact: "Ship" plus the seat's colour, so a name with anything added gives -1.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (name == "Ship" + std::string(shell::kSeatColours[seat])) {
            return seat;
        }
    }
    return -1;
}

}  // namespace

void CannonBallScript::Start() {
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<SeaBattleController>();
    }
    // Ends a ball that never gets slow enough; it then goes without a splash.
    engine::Destroy(&GetGameObject(), LifeTime);
    if (rb.IsValid()) {
        rb->AddForce(glm::vec2(GetTransform().Right()) * ForcePower, engine::ForceMode2D::Impulse);
    }
}

void CannonBallScript::FixedUpdate() {
    if (spent_ || !rb.IsValid()) {
        return;
    }
    MoveSpeed = glm::length(rb->Velocity());
    // The first step after the push has not moved the body yet.
    if (!launched_) {
        launched_ = MoveSpeed > 0.0f;
        return;
    }
    if (MoveSpeed <= kSea.ballFallsShortAt) {
        spent_ = true;
        if (Splash) {
            engine::Instantiate(Splash, GetTransform().Position(), GetTransform().Rotation());
        }
        // Goes before Destroy because the effect is looked up among the ball's children.
        ReleaseTrail();
        engine::Destroy(&GetGameObject());
    }
}

void CannonBallScript::ReleaseTrail() {
    if (auto* effect = GetGameObject().GetComponentInChildren<shell::PlayerParticlesEffect>()) {
        effect->DeactivateParticle();
    }
}

void CannonBallScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (spent_ || !collision.gameObject.IsValid()) {
        return;
    }
    // Set before anything is spawned or scored, so a second contact of this ball cannot score
    // again.
    spent_ = true;
    engine::GameObject& ship = *collision.gameObject;
    const std::string& name = Name();
    const bool own = ship.Name() == name;
    const int seat = SeatOfShip(name);
    const glm::vec3 at = ship.GetTransform().Position();
    // With an unknown seat (-1) no score or text appears, but the explosion and the ruin still do.
    if (ScoreText && seat >= 0) {
        engine::GameObject* text = engine::Instantiate(ScoreText, at, glm::quat(1, 0, 0, 0));
        if (auto* shown = text->GetComponentInChildren<engine::TextRenderer>()) {
            shown->SetText(own ? "-1" : "+1");
        }
        if (auto* tint = text->GetComponent<shell::CandyTextColor>()) {
            tint->ColorName = shell::SeatKey("Color", seat);
            tint->GetColor();
        }
    }
    if (Controller.IsValid() && seat >= 0) {
        Controller->AddScore(seat, own ? -1 : 1);
    }
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        if (auto* shake = camera->GetComponent<shell::CameraShake>()) {
            shake->shakeDuration = 0.25f;
        }
    }
    if (BigExplosion) {
        engine::Instantiate(BigExplosion, GetTransform().Position(), GetTransform().Rotation());
    }
    if (ShipRuin) {
        engine::Instantiate(ShipRuin, at, ship.GetTransform().Rotation());
    }
    engine::Destroy(&ship);
    ReleaseTrail();
    engine::Destroy(&GetGameObject());
}

}  // namespace minigames
