#pragma once

#include <string>
#include <string_view>

namespace progression {

// The rewarded-video exchange between a reward screen and AdManager. The screen stores its reward
// name followed by "Reward" under "RewardName" and asks for the video; when the video pays, the
// service sets that key (the payment flag) to 1; the screen polls the flag in every physics step
// while it waits, pays when it reads 1 and sets it back to 0.
//
//   BonusButton:  GameKey = RewardKeyHandshake::X3CoinsGift; RewardKeyHandshake::RequestVideo(GameKey);
//   FixedUpdate:  if (RewardKeyHandshake::Poll(GameKey, RewardKeyHandshake::X3CoinsGift, RewardCount)) Pay();
class RewardKeyHandshake {
public:
    // The reward names, one per screen that offers a video. The gift chest has a name of its own:
    // sharing the daily reward's would let one video pay both screens.
    static constexpr std::string_view X3CoinsGift = "X3CoinsGift";    // end-of-round panel
    static constexpr std::string_view X2CoinsGift = "X2CoinsGift";    // daily reward
    static constexpr std::string_view X2CoinsChest = "X2CoinsChest";  // gift chest
    static constexpr std::string_view X2Spin = "X2Spin";              // fortune wheel
    static constexpr std::string_view X2CoinsLlama = "X2CoinsLlama";  // llama gift
    static constexpr std::string_view CoinsFREE = "CoinsFREE";        // free coins offer
    static constexpr std::string_view X2CoinsFREE = "X2CoinsFREE";    // free coins, doubled
    static constexpr std::string_view X2Week = "X2Week";              // weekly trophy
    static constexpr std::string_view X2CoinsLevel = "X2CoinsLevel";  // level bonus

    // The payment flag of a reward name: the name followed by "Reward".
    static std::string FlagKey(std::string_view rewardName);

    // Stores the flag's name under "RewardName" and asks the service to show its video; false when
    // there is no service (nothing is shown and nothing will pay).
    static bool RequestVideo(std::string_view rewardName);

    // One poll: reads the flag of gameKey into rewardCount; a 1 is set back to 0 and pays (true)
    // when gameKey is the screen's own reward name.
    static bool Poll(std::string_view gameKey, std::string_view ownName, int& rewardCount);
};

}  // namespace progression
