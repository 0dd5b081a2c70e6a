#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"

namespace shell {

// A few coins for the players when its object first shows: 10 to 24 straight into "Coins" (not
// counted as earned, not saved), shown as "+N" on the floating label.
class SetCoinsInGame : public engine::Component {
public:
    engine::Ref<engine::TextRenderer> CoinsText;
    int MinValue = 10;
    int MaxValue = 25;  // never reached: the draw stops one below
    int CoinsValue = 0;

    void Start() override;
};

}  // namespace shell
