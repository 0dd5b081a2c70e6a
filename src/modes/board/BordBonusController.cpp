/*
 * Keeps one seat's bonus counts in memory, in the settings and on the panel. Awake loads the
 * counts before Start shows them; after that each change goes through Store and ShowSlot, so the
 * three stay in step. Num carries the chosen kind from UseBonus to RemoveBonus, which takes no
 * argument.
 */
#include "modes/board/BordBonusController.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardPlayerBonus.h"

namespace modes {

void BordBonusController::Awake() {
    for (int slot = 0; slot < kSlots; ++slot) {
        // A damaged store cannot hand out negative bonuses.
        BonusCount[static_cast<size_t>(slot)] = std::max(engine::Settings::GetInt(KeyOf(slot)), 0);
    }
}

void BordBonusController::Start() {
    for (int slot = 0; slot < kSlots; ++slot) {
        ShowSlot(slot);
    }
}

int BordBonusController::AddBonus() {
    // Num is used as an array index at once, so it must stay within 0 to kSlots - 1.
    Num = engine::Random::Range(0, kSlots);
    ++BonusCount[static_cast<size_t>(Num)];
    // Counted and stored before the pop-up is built, so a missing prefab or pawn costs only the
    // show, not the bonus.
    Store(Num);
    ShowSlot(Num);
    const modes::BoardPlayer* pawn = BoardPlayer.Get();
    if (AddBonusPrefab && pawn != nullptr) {
        engine::GameObject* popUp = engine::Instantiate(
            AddBonusPrefab, pawn->GetTransform().Position() + glm::vec3(0, 0.9f, 0), glm::quat(1, 0, 0, 0));
        if (auto* picture = popUp->GetComponentInChildren<engine::SpriteRenderer>()) {
            picture->SetSprite(PictureOf(Num));
        }
        if (Source.IsValid() && BonusPrefabSound) {
            Source->PlayOneShot(BonusPrefabSound);
        }
    }
    return Num;
}

int BordBonusController::AddWinBonus() {
    Num = engine::Random::Range(0, kSlots);
    // The stored count is the one that lasts: the bag may have changed since it was read.
    const size_t slot = static_cast<size_t>(Num);
    BonusCount[slot] = std::max(engine::Settings::GetInt(KeyOf(Num)), 0) + 1;
    Store(Num);
    ShowSlot(Num);
    if (engine::Image* image = WinBonusImg.Get()) {
        image->SetSprite(PictureOf(Num));
        image->GetGameObject().SetActive(true);
    }
    return Num;
}

int BordBonusController::Total() const {
    return std::accumulate(BonusCount.begin(), BonusCount.end(), 0);
}

// Kinds outside the bag are ignored before Num changes. For an empty kind Act is skipped, and
// RemoveBonus returns early by its own check.
void BordBonusController::UseBonus(int kind) {
    if (kind < 0 || kind >= kSlots) {
        return;
    }
    Num = kind;
    if (BonusCount[static_cast<size_t>(kind)] > 0) {
        Act(kind);
    }
    RemoveBonus();
}

void BordBonusController::Act(int kind) {
    modes::BoardPlayer* pawn = BoardPlayer.Get();
    BoardPlayerBonus* actions = pawn != nullptr ? pawn->Bonuses.Get() : nullptr;
    if (actions == nullptr) {
        return;
    }
    switch (kind) {
        case Launcher:
            actions->ActivateLauncher();
            break;
        case Health:
            actions->ActivateHealth();
            break;
        case Shield:
            actions->ActivateShield();
            break;
        case BombCar:
            actions->ActivateBombCar();
            break;
        case Teleport:
            actions->ActivateTeleport();
            break;
        case AirBomb:
            actions->ActivateAirBomb();
            break;
        // UseBonus has checked the range, so only Rocket arrives here.
        default:
            actions->ActivateRocket();
            break;
    }
}

// Works on the kind in Num, so that must be set first. The panel is closed only when the last
// bonus of that kind is gone.
void BordBonusController::RemoveBonus() {
    const size_t slot = static_cast<size_t>(Num);
    if (BonusCount[slot] <= 0) {
        return;
    }
    if (Source.IsValid() && BonusSound) {
        Source->PlayOneShot(BonusSound);
    }
    --BonusCount[slot];
    Store(Num);
    ShowSlot(Num);
    if (BonusCount[slot] == 0) {
        engine::SetActive(InventoryPanel, false);
    }
}

// The object name keeps the seats apart: slot 2 on "BonusRed" gives "BoardBonus2BonusRed".
// Renaming the object would lose its stored counts.
std::string BordBonusController::KeyOf(int slot) const {
    return "BoardBonus" + std::to_string(slot) + GetGameObject().Name();
}

void BordBonusController::Store(int slot) {
    engine::Settings::SetInt(KeyOf(slot), BonusCount[static_cast<size_t>(slot)]);
}

void BordBonusController::ShowSlot(int slot) {
    const size_t s = static_cast<size_t>(slot);
    engine::SetActive(BonusImg[s], BonusCount[s] > 0);
    if (engine::Text* count = BonusCountText[s].Get()) {
        count->SetText(std::to_string(BonusCount[s]));
    }
    // Depends on the whole bag, so it is worked out again whichever slot changed.
    engine::SetActive(EmptyText, Total() == 0);
}

}  // namespace modes
