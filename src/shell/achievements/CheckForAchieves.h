#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace shell {

// The collection achievements: every colour (6), every hat (7) and every particle effect (26)
// owned. Each check also stores how many of its kind are owned, for the achievement cards.
class CheckForAchieves : public engine::Component {
public:
    std::vector<std::string> ColorKeys, ColorClosedKeys;
    std::vector<std::string> HatKeys, HatClosedKeys;
    std::vector<std::string> EffectKeys, EffectClosedKeys;
    int ColorsCount = 24;
    int HatsCount = 47;
    int EffectsCount = 20;

    void Awake() override;

    void CheckColor();
    void CheckHats();
    void CheckEffects();

private:
    void FillKeys();
    bool keysFilled_ = false;
};

}  // namespace shell
