#pragma once

#include <string>

namespace modes {

class BoardGameController;

// The board's screens over the map: each seat's corner (keys, cups, health, steps), the turn
// banners, dice and sticks, the new game's tutorial with the cup target, the start dice, the
// mini-game results, the launcher and the end panel. They are handed to the controller.
void BuildBoardPanels(BoardGameController& board);

// What a board scene shows when its map cannot be read: the fault and the way back to the menu.
void BuildBrokenBoard(const std::string& mapFile);

}  // namespace modes
