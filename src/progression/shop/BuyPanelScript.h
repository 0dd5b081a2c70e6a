#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace shell {
class CheckForAchieves;
}

namespace progression {

class BuyItemScript;
class ColorButton;
class ProfileScript;

// The shop's buy confirmation. A tap on an item that is not owned asks it: with too few coins
// the shop switches to its get-coins view instead; otherwise the panel opens for that item. The
// confirmation takes the coins, marks the item owned (it is worn only once it is tapped again),
// counts the purchase toward achievements 3 and 25 and writes the backup.
class BuyPanelScript : public engine::Component {
public:
    engine::Ref<progression::ProfileScript> ProfileScript;
    engine::Ref<shell::CheckForAchieves> CheckForAchieves;
    int Price = 0;
    engine::Ref<engine::Text> PriceText;
    std::string ItemKey;
    engine::Ref<progression::BuyItemScript> BuyItemScript;
    engine::Ref<progression::ColorButton> ColorButton;
    engine::ObjectRef BuyPanel;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBackSound;

    // The buy request of an item (one of `item` and `colour` is set).
    void AskToBuy(int price, const std::string& buyKey, const engine::ObjectRef& customController,
                  progression::BuyItemScript* item, progression::ColorButton* colour);

    void UpdatePrice();
    void BuyItem();
    void ClosePanel();
    void PlaySound();

    static constexpr int kFirstBuyAchievement = 3;
    static constexpr int kFifthBuyAchievement = 25;
};

}  // namespace progression
