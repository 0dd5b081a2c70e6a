#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"

namespace minigames {

class SumoGameController;

// A seat's wrestler; the seat table makes it a bot's by its flag.
engine::GameObject* MakeSumoPlayer(int seat, bool oxide, SumoGameController& controller);

// The ring's turning centre piece with its four gloves.
engine::GameObject* MakeCentrePiece();

// A drifting hazard of the map's liquid (an ice floe, or an oxide drum), travelling against its
// right axis at `speed` for `life` seconds.
engine::Template HazardTemplate(bool oxide, float speed, float life);

// The physics layer of the wrestlers.
inline constexpr int kSumoLayerBase = 10;  // + seat

}  // namespace minigames
