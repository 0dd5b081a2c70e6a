#include "app/GameList.h"

#include "minigames/arena/basketball/BasketballGame.h"
#include "minigames/arena/hammer/HammerGame.h"
#include "minigames/arena/knights/KnightsGame.h"
#include "minigames/arena/magnet/MagnetGame.h"
#include "minigames/arena/snowball/SnowBallGame.h"
#include "minigames/arena/soccer/SoccerGame.h"
#include "minigames/arena/sumo/SumoGame.h"
#include "minigames/arena/ufo/UfoGame.h"
#include "minigames/vehicle/desert/DesertGame.h"
#include "minigames/vehicle/desert/SnowGame.h"
#include "minigames/vehicle/dynamite/DynamiteGame.h"
#include "minigames/vehicle/tanks/TankGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(),        &minigames::HammerGame(),     &minigames::SnowBallGame(),
        &minigames::SumoGame(),           &minigames::MagnetGame(),     &minigames::UfoGame(),
        &minigames::SoccerGame(),         &minigames::BasketballGame(), &minigames::DesertGame(),
        &minigames::DynamiteGame(),       &minigames::SnowGame(),       &minigames::TankBattleGame(),
        &minigames::TankDeathmatchGame(), &minigames::TankFlagGame(),
    };
    return games;
}

}  // namespace app
