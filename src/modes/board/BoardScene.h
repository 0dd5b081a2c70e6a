#pragma once

#include <memory>

namespace modes {

class BoardMap;

// The two board maps: "BoardGame" plays data/maps/board1.json, "BoardGame2" board2.json.
void BuildBoardGameScene();
void BuildBoardGame2Scene();
// A board scene on a map read already, on the named ground drawing.
void BuildBoardOnMap(std::shared_ptr<const BoardMap> map, const char* ground);

}  // namespace modes
