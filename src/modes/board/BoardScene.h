#pragma once

namespace modes {

// The two board maps: "BoardGame" plays data/maps/board1.json, "BoardGame2" board2.json.
void BuildBoardGameScene();
void BuildBoardGame2Scene();

}  // namespace modes
