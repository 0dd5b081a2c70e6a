#pragma once

#include <string>

#include "engine/core/Component.h"

namespace minigames {

// Names the seat a hammer head belongs to, so what it strikes knows who struck it.
class PlayerName : public engine::Component {
public:
    bool IsRed = false;
    bool IsBlue = false;
    bool IsGreen = false;
    bool IsYellow = false;
    std::string WispinName;  // the seat's figure name; empty when no flag is set

    void Awake() override;
};

}  // namespace minigames
