/*
 * Start collects the items the player doesn't own, and OpenGift hands out one of them at random,
 * or coins once none are left. An item is granted only when GetGift is called, while coins are
 * stored as soon as OpenGift runs. OpenGiftCount says how many presents are due: items are given
 * one at a time, coins for both together. Settings hold ownership under each item's object name,
 * with 1 meaning owned.
 */
#include "progression/rewards/GiftController.h"

#include <algorithm>

#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "progression/ads/RewardKeyHandshake.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/MenuReward.h"
#include "progression/rewards/RewardShow.h"
#include "progression/shop/CheckItems.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/backup/GameData.h"

namespace progression {

// The first stem found anywhere in the name wins, so a name with both "Color" and "Car" gives 0.
// The result indexes ItemsGroup, so the order of the stems must match the order of the headers
// there.
int GiftController::CategoryOf(const std::string& key) {
    static constexpr std::array<std::string_view, 5> stems = {"Color", "Car", "Tank", "Hats", "Part"};
    for (size_t i = 0; i < stems.size(); ++i) {
        if (key.find(stems[i]) != std::string::npos) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GiftController::Start() {
    Count.Steps = 15;
    Count.PitchStep = 0.07f;
    Count.SmoothTime = 0.2f;
    Count.Reset();
    for (const auto* array : {&ColorsArray, &CarsArray, &TanksArray, &HatsArray, &EffectsArray}) {
        for (const engine::ObjectRef& item : *array) {
            // The object's name is the settings key, so renaming an item detaches it from its
            // stored ownership.
            if (item.IsValid() && engine::Settings::GetInt(item->Name()) != 1) {
                ItemsList.push_back(item);
            }
        }
    }
}

void GiftController::Update() {
    Count.Update(CurCoins, engine::Time::DeltaTime());
}

void GiftController::FixedUpdate() {
    if (CheckBonus && RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X2CoinsLlama, RewardCount)) {
        GetMoreCoins();
    }
}

void GiftController::OpenGift() {
    // Items bought in the shop during this visit are given no more: a present is always new.
    std::erase_if(ItemsList, [](const engine::ObjectRef& item) {
        return !item.IsValid() || engine::Settings::GetInt(item->Name()) == 1;
    });
    // Nothing new is left, so coins are paid instead.
    if (ItemsList.empty()) {
        const bool video = RewardShow::VideoReady();
        RewardShow::Show(X2Button, video);
        RewardShow::Show(DisabledButton, !video);
        // One payment covers all presents due: two give 2 * kCoinsPerPresent. For other counts
        // CurCoins keeps its value.
        if (OpenGiftCount == 1 || OpenGiftCount == 2) {
            Count.RaisePitch(0.9f);
            CurCoins = kCoinsPerPresent * OpenGiftCount;
        }
        Invoke(&GiftController::PlayCount, CoinCountUp::kGrantDelay);
        RewardShow::Show(CoinsLayer, true);
        engine::Settings::AddInt("Coins", CurCoins);
        engine::Settings::AddInt("EarnedCoins", CurCoins);
        if (Profile.IsValid()) {
            Profile->UpdateCoins();
        }
        shell::GameData::SaveIfPresent();
        return;
    }
    // A forward shuffle: each place swaps with itself or a later one. With 5 items, the first
    // draws from 0 to 4 and the last only from 4. The front is then a fair pick.
    const size_t n = ItemsList.size();
    for (size_t i = 0; i < n; ++i) {
        const auto j = static_cast<size_t>(engine::Random::Range(static_cast<int>(i), static_cast<int>(n)));
        std::swap(ItemsList[i], ItemsList[j]);
    }
    Present = ItemsList.front();
    const int category = CategoryOf(Present->Name());
    // A name without a known stem gives -1, which must not reach at(); the item is then shown
    // without a header.
    if (category >= 0) {
        RewardShow::Show(ItemsGroup.at(static_cast<size_t>(category)), true);
    }
    RewardShow::Show(Present, true);
    RewardShow::Show(GiftsLayer, true);
    // Lets GetGift accept one tap for this present.
    CanTouch = true;
}

void GiftController::GetGift() {
    if (!CanTouch || !Present.IsValid()) {
        return;
    }
    // Remembered before the count drops, because the end of the method still has to know whether a
    // second present follows. If that one finds the list empty, it pays for one present, not two.
    const bool another = OpenGiftCount == 2;
    if (another) {
        OpenGiftCount = 1;
    }
    // Written before the achievement and shop checks below, so they run with the item already
    // owned.
    engine::Settings::SetInt(Present->Name(), 1);
    RewardShow::Show(Present, false);
    if (CheckForAchieves.IsValid()) {
        CheckForAchieves->CheckColor();
        CheckForAchieves->CheckHats();
        CheckForAchieves->CheckEffects();
    }
    // Looked up on first need, then kept for later presents.
    if (!ShopItems.IsValid()) {
        if (engine::GameObject* canvas = engine::GameObject::Find("MenuCanvas")) {
            ShopItems = canvas->GetComponentInChildren<CheckItems>(true);
        }
    }
    if (ShopItems.IsValid()) {
        ShopItems->CheckBuy();
    }
    // Hides every header, so the category shown by OpenGift needn't be remembered.
    for (const engine::ObjectRef& header : ItemsGroup) {
        RewardShow::Show(header, false);
    }
    const engine::ObjectRef given = Present;
    // Keeps the second present from being the same item.
    std::erase_if(ItemsList, [&](const engine::ObjectRef& item) { return !item.IsValid() || item == given; });
    RewardShow::Show(GiftsLayer, false);
    shell::GameData::SaveIfPresent();
    if (another) {
        Invoke(&GiftController::OpenGiftAgain, 0.1f);
    } else {
        ClosePresents();
    }
    // Further taps do nothing until OpenGift shows another present.
    CanTouch = false;
}

// Only closes the window: OpenGift has already stored the coins.
void GiftController::GetCoins() {
    RewardShow::Show(CoinsLayer, false);
    ClosePresents();
}

// The window closes right after the request; the extra coins come later through FixedUpdate.
void GiftController::BonusButton() {
    CheckBonus = true;
    GameKey = RewardKeyHandshake::X2CoinsLlama;
    RewardKeyHandshake::RequestVideo(GameKey);
    RewardShow::Show(CoinsLayer, false);
    ClosePresents();
}

// Pays CurCoins a second time, which doubles the amount from OpenGift.
void GiftController::GetMoreCoins() {
    RewardShow::Show(CoinsLayer, false);
    RewardShow::Play(Source, CashSound);
    engine::Settings::AddInt("Coins", CurCoins);
    engine::Settings::AddInt("EarnedCoins", CurCoins);
    if (Profile.IsValid()) {
        Profile->UpdateCoins();
    }
    shell::GameData::SaveIfPresent();
}

void GiftController::PlayCount() {
    StartCoroutine(Count.InvokeMethod());
}

void GiftController::ClosePresents() {
    if (Reward.IsValid()) {
        Reward->ClosePresentCanvas();
    }
}

}  // namespace progression
