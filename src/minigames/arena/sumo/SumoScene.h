#pragma once

#include "minigames/common/MiniGame.h"

namespace minigames {

// The two sumo maps, each laid out by its data file: "Sumo" (data/maps/sumo.json) and "Sumo2"
// (data/maps/sumo2.json).
void BuildSumoScene();
void BuildSumo2Scene();

// Where a figure can be until its splash: the ring, the water around it and a margin.
WorldRect SumoWaters();

}  // namespace minigames
