#pragma once

#include <string>

namespace engine {
class SpriteLibrary;
}

namespace progression {

// The leaderboard's drawings: the place medals 1-4 ("LeaderMedal1" ...) and the podium of the
// menu's entry button ("LeaderPodium").
class LeaderboardSprites {
public:
    static void Register(engine::SpriteLibrary& sprites);
    static std::string Medal(int place);
};

}  // namespace progression
