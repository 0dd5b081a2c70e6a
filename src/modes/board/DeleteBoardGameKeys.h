#pragma once

#include "engine/core/Component.h"

namespace modes {

// In the menu: whatever board game was left behind is cleared, so a board entered from the menu
// always starts as a new game.
class DeleteBoardGameKeys : public engine::Component {
public:
    void Start() override;
};

}  // namespace modes
