#pragma once

#include "shell/menu/MenuScene.h"

namespace modes {

// The tournament screens of the menu: the random game and tank cups, the big-tournament picker and
// the versus picker.
shell::MenuModePanels MenuTournamentPanels();

}  // namespace modes
