#include "app/GameList.h"

#include "minigames/arena/basketball/BasketballGame.h"
#include "minigames/arena/hammer/HammerGame.h"
#include "minigames/arena/knights/KnightsGame.h"
#include "minigames/arena/magnet/MagnetGame.h"
#include "minigames/arena/snowball/SnowBallGame.h"
#include "minigames/arena/soccer/SoccerGame.h"
#include "minigames/arena/sumo/SumoGame.h"
#include "minigames/arena/ufo/UfoGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(), &minigames::HammerGame(),     &minigames::SnowBallGame(),
        &minigames::SumoGame(),    &minigames::MagnetGame(),     &minigames::UfoGame(),
        &minigames::SoccerGame(),  &minigames::BasketballGame(),
    };
    return games;
}

}  // namespace app
