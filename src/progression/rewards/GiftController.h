#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/rewards/CoinCountUp.h"

namespace shell {
class CheckForAchieves;
}

namespace progression {

class CheckItems;
class MenuReward;
class ProfileScript;

// The presents of a burst llama: one or two shop items the player does not own yet, drawn from
// all five categories alike. With nothing left to give it pays coins instead (1500 a present),
// which a rewarded video doubles.
class GiftController : public engine::Component {
public:
    static constexpr int kCoinsPerPresent = 1500;

    engine::Ref<ProfileScript> Profile;
    engine::Ref<shell::CheckForAchieves> CheckForAchieves;
    engine::Ref<MenuReward> Reward;
    // The shop's refresh of its item buttons, when the shop is in the scene.
    engine::Ref<CheckItems> ShopItems;
    // Each item's display object is named by its ownership key.
    std::vector<engine::ObjectRef> ColorsArray;
    std::vector<engine::ObjectRef> CarsArray;
    std::vector<engine::ObjectRef> TanksArray;
    std::vector<engine::ObjectRef> HatsArray;
    std::vector<engine::ObjectRef> EffectsArray;
    // One header per category: colours, cars, tanks, hats, effects.
    std::array<engine::ObjectRef, 5> ItemsGroup;
    std::vector<engine::ObjectRef> ItemsList;
    engine::ObjectRef CoinsLayer;
    engine::ObjectRef GiftsLayer;
    int OpenGiftCount = 0;
    bool CanTouch = false;
    bool CheckBonus = false;
    std::string GameKey;
    int RewardCount = 0;
    CoinCountUp Count;
    int CurCoins = 0;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr CashSound;
    engine::ObjectRef X2Button;
    engine::ObjectRef DisabledButton;
    // The present now on screen.
    engine::ObjectRef Present;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void OpenGift();
    void GetGift();
    void GetCoins();
    void BonusButton();
    void GetMoreCoins();
    void PlayCount();

    // The header index of an item's key: "Color" 0, "Car" 1, "Tank" 2, "Hats" 3, "Part" 4, else -1.
    static int CategoryOf(const std::string& key);

private:
    void OpenGiftAgain() { OpenGift(); }
    void ClosePresents();
};

}  // namespace progression
