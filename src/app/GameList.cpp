#include "app/GameList.h"

#include "minigames/arena/basketball/BasketballGame.h"
#include "minigames/arena/knights/KnightsGame.h"
#include "minigames/arena/soccer/SoccerGame.h"
#include "minigames/vehicle/tanks/TankGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(),    &minigames::SoccerGame(),         &minigames::BasketballGame(),
        &minigames::TankBattleGame(), &minigames::TankDeathmatchGame(),
    };
    return games;
}

}  // namespace app
