#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace progression {

class BuyParentScript;
class BuyPanelScript;

// One car, tank, hat or effect of the shop. It shows one of three states: a price badge (not
// owned), a choose frame (owned, not worn) or the in-use marker (worn by the selected seat).
class BuyItemScript : public engine::Component {
public:
    engine::Ref<progression::BuyParentScript> BuyParentScript;
    engine::ObjectRef CustomController;
    std::string ItemKey;  // the selected seat's key of this tab, "HatsGreen" ...
    int ItemNum = 0;
    int CheckNum = 0;
    std::string BuyKey;
    int BuyCheck = 0;
    bool IsFree = false;
    int Price = 0;
    engine::ObjectRef PriceObj;
    engine::Ref<engine::Text> PriceText;
    int Coins = 0;
    engine::ObjectRef FrameObj;
    engine::ObjectRef UseObj;
    engine::ObjectRef BuyPanel;
    engine::Ref<progression::BuyPanelScript> BuyPanelScript;
    engine::AudioClipPtr ButtonSound;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;

    void RefreshItems();
    void CheckItem();
    void BuyColor();
};

}  // namespace progression
