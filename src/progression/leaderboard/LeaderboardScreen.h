#pragma once

#include <string>
#include <vector>

#include "shell/menu/MenuScene.h"

namespace engine {
class GameObject;
}

namespace progression {

// The menu's leaderboard: its entry button on the main screen, the screen with its three tabs
// (the seat score table, the all-time and the weekly board), the weekly trophy window, and the
// simulation that runs at every menu visit.
class LeaderboardScreen {
public:
    // The menu's progression panels with the leaderboard added to the main screen.
    static shell::MenuProgressionPanels WithLeaderboard(shell::MenuProgressionPanels panels);
    // The bots' name pool.
    static const std::vector<std::string>& BotNames();

    static void Build(engine::GameObject* main);
};

}  // namespace progression
