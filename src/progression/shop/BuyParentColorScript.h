#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {
class HatsColor;
class PlayerColorCheck;
}  // namespace shell

namespace progression {

class ColorButton;

// The colour tab: points its colours at the selected seat and refreshes them together, then
// re-colours the shop's figures.
class BuyParentColorScript : public engine::Component {
public:
    std::vector<engine::Ref<progression::ColorButton>> ColorButton;
    std::string ColorKey;
    std::string OtherKey1, OtherKey2, OtherKey3;
    std::vector<engine::Ref<shell::PlayerColorCheck>> WispinIcon;
    std::vector<engine::Ref<shell::HatsColor>> HatsColor;

    void Awake() override;
    void OnEnable() override;

    void SetColor();
    void RefreshAllItems();
};

}  // namespace progression
