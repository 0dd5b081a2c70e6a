#pragma once

#include "engine/core/GameObject.h"
#include "minigames/common/MiniGame.h"

namespace minigames {

// The scene "DesertGame": the hot-potato round in the desert.
void BuildDesertScene();

// The ground of the desert and snow rounds; no figure leaves it.
WorldRect DesertGround();

// Puts a chick at its seat's corner, facing the middle.
void PlaceDesertChick(engine::GameObject* chick, int seat, bool bot);

}  // namespace minigames
