/*
 * Shows one hat out of a figure's list and places the figure's sprites in the draw order. Awake
 * picks the settings key from the seat flags; Start sets sorting orders and layers, then calls
 * GetHat. The public Get methods combine the same private steps: ReadHat fills HatNum from the
 * settings, HideAll switches off the hats in the list, and ShowHat switches on the one HatNum
 * names.
 */
#include "shell/seats/HatsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace shell {

namespace {

// Entries that resolve to null are skipped, so the lists may have gaps.
template <class Apply>
void ForEachSprite(const std::vector<engine::ObjectRef>& objects, const Apply& apply) {
    for (const engine::ObjectRef& object : objects) {
        if (engine::GameObject* live = object.Get()) {
            for (engine::SpriteRenderer* sprite :
                 live->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
                apply(*sprite);
            }
        }
    }
}

}  // namespace

void HatsController::Awake() {
    if (IsRed) {
        HatsKey = "HatsRed";
    } else if (IsBlue) {
        HatsKey = "HatsBlue";
    } else if (IsGreen) {
        HatsKey = "HatsGreen";
    } else if (IsYellow) {
        HatsKey = "HatsYellow";
    }
}

void HatsController::Start() {
    if (!IsTournament) {
        ForEachSprite(HatsObject,
                      [this](engine::SpriteRenderer& sprite) { sprite.SetSortingOrder(HatLayer); });
        // Runs after the hats, so a sprite reached through both lists ends with ColorLayer.
        ForEachSprite(ColorObject,
                      [this](engine::SpriteRenderer& sprite) { sprite.SetSortingOrder(ColorLayer); });
        if (engine::Renderer* fire = Fire.Get()) {
            fire->SetSortingOrder(ColorLayer + 1);
        }
    }
    if (IsWater) {
        auto toWater = [](engine::SpriteRenderer& sprite) {
            sprite.SetSortingLayer("sd");
        };
        ForEachSprite(HatsObject, toWater);
        ForEachSprite(ColorObject, toWater);
        if (engine::Renderer* fire = Fire.Get()) {
            fire->SetSortingLayer("sd");
        }
    }
    // Comes after the water block: with both flags set, these sprites end on "PlayerWin".
    if (isGame) {
        auto toWinners = [](engine::SpriteRenderer& sprite) {
            sprite.SetSortingLayer("PlayerWin");
        };
        ForEachSprite(HatsObject, toWinners);
        ForEachSprite(ColorObject, toWinners);
    }
    GetHat();
}

void HatsController::GetHat() {
    ReadHat();
    ShowHat();
}

void HatsController::GetHatStore() {
    ReadHat();
    // Hiding has to come before ShowHat, since it would switch off the chosen hat as well.
    HideAll();
    ShowHat();
}

void HatsController::GetHatBoard() {
    HideAll();
    ShowHat();
}

void HatsController::ReadHat() {
    // An empty key counts as 0, no hat. With 47 entries in Hats, 47 is accepted, while 48 or -1 is
    // logged and becomes 0.
    HatNum = HatsKey.empty() ? 0 : engine::Settings::GetInt(HatsKey);
    // The backup file can be edited by hand: a number past this figure's hats shows none.
    if (HatNum < 0 || HatNum > static_cast<int>(Hats.size())) {
        engine::Log::Warning(HatsKey + " holds " + std::to_string(HatNum) + ", which is no hat number (0-" +
                             std::to_string(Hats.size()) + "); the seat wears no hat.");
        HatNum = 0;
    }
}

void HatsController::HideAll() {
    for (const engine::ObjectRef& hat : Hats) {
        if (engine::GameObject* live = hat.Get()) {
            live->SetActive(false);
        }
    }
}

void HatsController::ShowHat() {
    // GetHatBoard gets here without ReadHat, so the range is checked again before the number
    // becomes an index: hat 1 is entry 0, and 0 or less must never reach the unsigned cast.
    if (HatNum <= 0 || HatNum > static_cast<int>(Hats.size())) {
        return;
    }
    if (engine::GameObject* hat = Hats[static_cast<size_t>(HatNum - 1)].Get()) {
        hat->SetActive(true);
    }
}

}  // namespace shell
