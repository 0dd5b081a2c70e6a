#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace progression {

// One mini-game as the profile counts it: its settings key of rounds played, the picture the
// profile shows when it is the most played, and the scenes (maps, modes) that count for it.
struct PlayedGame {
    std::string_view counterKey;
    std::string_view picture;
    std::vector<std::string_view> scenes;
};

// The forty mini-games in the order of the menu's game list. The end-of-round panel adds to the
// counter of the scene it closes; the profile reads them all.
class GamePlayCounters {
public:
    static std::span<const PlayedGame> All();
    // The counter key of a scene; empty for a scene that is not a mini-game.
    static std::string_view KeyForScene(std::string_view sceneName);
};

}  // namespace progression
