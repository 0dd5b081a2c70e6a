#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace shell {
class MenuUiColor;
class PlayerColorCheck;
}  // namespace shell

namespace progression {

class BuyParentColorScript;
class BuyPanelScript;

// One colour of the shop's colour tab. Owned, a tap puts it on the selected seat; a seat that
// already wears it takes the selected seat's old colour, so no two seats share one. Not owned,
// a tap asks the buy panel.
class ColorButton : public engine::Component {
public:
    engine::Ref<progression::BuyParentColorScript> BuyParentColorScript;
    engine::ObjectRef CustomController;
    int ColorNum = 1;
    bool IsFree = false;
    std::string BuyKey;
    int Price = 0;
    std::string ColorKey;
    std::string OtherKey1, OtherKey2, OtherKey3;
    int BuyCheck = 0;
    int Coins = 0;
    engine::ObjectRef FrameObj;
    engine::ObjectRef PriceObj;
    engine::Ref<engine::Text> PriceText;
    engine::ObjectRef BuyPanel;
    engine::Ref<progression::BuyPanelScript> BuyPanelScript;
    std::vector<engine::Ref<shell::MenuUiColor>> PlayerColor;
    std::vector<engine::Ref<shell::PlayerColorCheck>> ItemColors;
    engine::AudioClipPtr ButtonSound;
    engine::Ref<engine::AudioSource> Source;

    void Start() override;

    void RefreshItems();
    void CheckItem();
    void BuyColor();

private:
    void Wear();
};

}  // namespace progression
