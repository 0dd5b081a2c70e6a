#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
class GameObject;
}

namespace shell {

class PlayerColorCheck;

// A seat's figure, the way every game names it: "PlayerRed" ... "PlayerYellow", tagged "Player",
// on `layer`.
engine::GameObject* MakeSeatFigure(int seat, int layer);

// Paints the seat's palette colour on the figure's sprites (black is drawn as the colour
// components' grey, so a black figure stays visible on a dark ground).
PlayerColorCheck* DressInSeatColour(engine::GameObject& figure, int seat,
                                    std::vector<engine::Ref<engine::SpriteRenderer>> sprites);

}  // namespace shell
