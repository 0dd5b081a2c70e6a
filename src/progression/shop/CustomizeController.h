#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace shell {
class HatsColor;
class HatsController;
class PlayerColorCheck;
}  // namespace shell

namespace progression {

class BuyParentColorScript;
class BuyParentScript;
class CustomItemPreview;

// The customise screen: four seat buttons choose the seat the whole screen works on, five tabs
// show its colours, cars, tanks, hats and effects, the previews show what the seat wears, and
// the name editor renames it. Every choice is stored at once in the seat's keys.
class CustomizeController : public engine::Component {
public:
    static constexpr int kNameLimit = 16;  // characters a seat name may have

    engine::Ref<BuyParentColorScript> ColorParent;
    std::vector<engine::Ref<shell::PlayerColorCheck>> WispinIcon;
    std::vector<engine::Ref<shell::PlayerColorCheck>> PlayerColors;
    std::vector<engine::Ref<shell::HatsController>> HatsController;
    std::vector<engine::Ref<shell::HatsColor>> HatsColor;
    // The bought effect on the preview figure: shown the way a hat is, from the seat's "Part" key.
    engine::Ref<shell::HatsController> EffectPreview;
    engine::Ref<engine::Text> NameText;
    std::string PlayerName;
    engine::Ref<engine::InputField> NameField;
    engine::ObjectRef NamePanel;
    std::string NameKey;
    engine::Ref<engine::Button> OkButton;
    engine::Ref<CustomItemPreview> CarPreview;
    engine::Ref<CustomItemPreview> TankPreview;
    engine::ObjectRef PlayerIcon;
    engine::ObjectRef CarIcon;
    engine::ObjectRef TankIcon;
    engine::Ref<BuyParentScript> CarParent;
    engine::Ref<BuyParentScript> TankParent;
    engine::Ref<BuyParentScript> HatParent;
    engine::Ref<BuyParentScript> EffectParent;
    int NumId = 0;
    std::vector<engine::ObjectRef> PlayerFrame;
    std::vector<engine::ObjectRef> Group1Objects;
    std::vector<engine::ObjectRef> CLbg1;
    std::vector<engine::Ref<engine::Text>> CoinsText;
    engine::ObjectRef GetCoinsObject;
    engine::ObjectRef CustomObject;
    engine::ObjectRef PlayerObject;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonBackSound;

    void Start() override;
    void Update() override;

    // Seats.
    void P1();
    void P2();
    void P3();
    void P4();
    // Tabs.
    void ColorButton1();
    void CarButton1();
    void TankButton1();
    void HatsButton();
    void EffectsButton();
    // The get-coins view and back.
    void GetCoinsButton();
    void BackToCustom();
    // The name editor.
    void CahngeName();
    void OkNameButton();
    void CloseNamePanel();

    // True when every character is a space (an empty text too); other whitespace is visible.
    static bool ConsistsOfWhiteSpace(std::string_view text);
    // The seat the screen works on, 0-3.
    int SelectedSeat() const { return seat_; }

private:
    void SelectSeat(int seat, bool byButton);
    void OpenTab(int tab);
    void ShowName();

    int seat_ = 0;
};

}  // namespace progression
