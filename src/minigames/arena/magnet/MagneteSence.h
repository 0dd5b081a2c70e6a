#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace minigames {

class MagnetPlayer;

// The magnet in front of a figure: a trigger that holds at most one item.
class MagneteSence : public engine::Component {
public:
    std::vector<engine::ObjectRef> Pucks;  // the item it carries, at most one
    engine::Ref<minigames::MagnetPlayer> MagnetPlayer;

    bool IsFree() const { return Pucks.empty(); }
    void SetBall();
    // A bomb: the owner picks the goal it will take it to.
    void SetBomb();
    // The item left: the owner no longer carries anything (a bot's magnet rests a moment).
    void RemoveBall();
    void Forget(const engine::GameObject& item);
};

}  // namespace minigames
