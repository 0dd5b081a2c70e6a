#include "minigames/arena/knights/BallonScript.h"

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsFigures.h"
#include "shell/seats/ColorManager.h"
#include "shell/seats/Seats.h"

namespace minigames {

void BallonScript::Awake() {
    body_ = GetComponent<engine::Rigidbody2D>();
    // The spawner sits on the main camera; every balloon ever switched on joins its list.
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        BallonsController = camera->GetComponent<minigames::BallonsController>();
    }
    if (BallonsController.IsValid() && !registered_) {
        BallonsController->Ballons.emplace_back(this);
        registered_ = true;
    }
}

void BallonScript::Update() {
    // The drift is the body's velocity, set afresh each frame: the physics moves the balloon and
    // stops it at what it meets (a knight's shove lasts only until then), at no teleport's cost.
    if (body_.IsValid()) {
        body_->SetVelocity(glm::vec2(MyDir) * Speed);
    }
}

void BallonScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.contacts.empty()) {
        return;
    }
    if (collision.CompareTag("Track1") || collision.CompareTag("Box") || collision.CompareTag("Player")) {
        const glm::vec2 point = collision.contacts.front().point;
        const glm::vec3 away = GetTransform().Position() - glm::vec3(point, 0.0f);
        const float length = glm::length(glm::vec2(away));
        if (length > 1e-5f) {
            MyDir = glm::vec3(glm::vec2(away) / length, 0.0f);
        }
    }
}

void BallonScript::OnObjectSpawn() {
    if (Anim.IsValid()) {
        Anim->SetSpeed("BalloonStartAnimation", engine::Random::Range(0.4f, 2.0f));
        Anim->Restart("BalloonStartAnimation");
    }
    if (!IsBonus) {
        if (IsRainbow) {
            GetGameObject().SetName("Bonus");
            GetGameObject().SetLayer(kBonusLayer);
        } else {
            GetMyColor();
        }
    }
    GetTransform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 350))});
    MyDir = GetTransform().Right();
}

void BallonScript::Show(int seat, engine::Color* into) {
    const int clamped = seat >= 0 && seat < shell::kSeats ? seat : 0;
    ColorCount = engine::Settings::GetInt(shell::SeatKey("Color", clamped));
    GetGameObject().SetLayer(kBalloonLayers[clamped]);
    GetGameObject().SetName(std::string(shell::kSeatFigureNames[clamped]));
    if (shell::ColorManager::Instance.IsValid()) {
        // Balloons take the palette colour as it is: a seat dressed in black gets black balloons.
        *into = shell::ColorManager::Instance->Entry(ColorCount, clamped);
        if (MySprite.IsValid()) {
            MySprite->SetColor(*into);
        }
    }
}

void BallonScript::GetMyColor() {
    if (IsRainbow) {
        return;
    }
    IsBonus = false;
    Show(PlayerNum, &NewColor);
}

void BallonScript::SetBonus() {
    if (IsRainbow) {
        return;
    }
    Show(BonusNum, &BonusColor);
    IsBonus = true;
}

void BallonScript::ResetColor() {
    if (!IsRainbow && MySprite.IsValid()) {
        MySprite->SetColor(NewColor);
    }
}

void BallonScript::ResetBonusColor() {
    if (!IsRainbow && MySprite.IsValid()) {
        MySprite->SetColor(BonusColor);
    }
}

}  // namespace minigames
