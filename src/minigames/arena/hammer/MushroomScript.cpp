/*
 * Runs a pooled mushroom from its spawn to its removal. OnObjectSpawn prepares it afresh on each
 * use; a hammer's trigger then spawns the score label, finds the striker's seat from the head's
 * figure name and reports the points to the controller. A strike and RemoveMushroom both end in
 * Vanish, which gives the spawn point back to the spawner.
 */
#include "minigames/arena/hammer/MushroomScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/hammer/HammerGameController.h"
#include "minigames/arena/hammer/HammerTuning.h"
#include "minigames/arena/hammer/MashroomSpawner.h"
#include "minigames/arena/hammer/PlayerName.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/Seats.h"

namespace minigames {

void MushroomScript::OnObjectSpawn() {
    GetTransform().SetEulerAngles({0.0f, 0.0f, static_cast<float>(engine::Random::Range(0, 360))});
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera")) {
        Controller = camera->GetComponent<HammerGameController>();
    }
    // Set on each spawn from the mushroom's kind, so a reused object starts with the right value.
    ScoreCount = IsGold ? kHammer.goldPoints : kHammer.plainPoints;
    if (Anim.IsValid()) {
        Anim->Restart("MushroomPop");
    }
}

void MushroomScript::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.GetGameObject().CompareTag("Rocket")) {
        return;
    }
    shell::ObjectPoller* pool = shell::ObjectPoller::Instance.Get();
    // The identity rotation keeps the text upright, since the mushroom itself stands at a random
    // angle.
    engine::GameObject* label = pool != nullptr ? pool->SpawnFromPool(Tag, GetTransform().Position(),
                                                                      glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
                                                : nullptr;
    auto* head = other.GetGameObject().GetComponent<PlayerName>();
    WispinName = head != nullptr ? head->WispinName : std::string();
    const int seat = shell::SeatOfFigureName(WispinName);
    // A head without a known figure name scores nothing and leaves the label's colour alone, but
    // the mushroom still vanishes.
    if (seat >= 0) {
        if (Controller.IsValid()) {
            Controller->ScoreMushroom(seat, ScoreCount);
        }
        if (auto* tint = label != nullptr ? label->GetComponent<shell::CandyTextColor>() : nullptr) {
            tint->ColorName = shell::SeatKey("Color", seat);
            tint->GetColor();
        }
    }
    Vanish();
}

void MushroomScript::RemoveMushroom() {
    Vanish();
}

void MushroomScript::Vanish() {
    if (shell::ObjectPoller* pool = shell::ObjectPoller::Instance.Get()) {
        engine::GameObject* at = SmokeTransform.IsValid() ? SmokeTransform.Get() : &GetGameObject();
        pool->SpawnFromPool("Smoke", at->GetTransform().Position(), at->GetTransform().Rotation());
    }
    if (MashroomSpawner.IsValid()) {
        // AddPoint reads AddName, so the name has to be written first.
        MashroomSpawner->AddName = PointName;
        MashroomSpawner->AddPoint();
    }
    GetGameObject().SetActive(false);
}

}  // namespace minigames
