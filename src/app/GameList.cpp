#include "app/GameList.h"

#include "minigames/arena/knights/KnightsGame.h"
#include "minigames/arena/magnet/MagnetGame.h"
#include "minigames/arena/ufo/UfoGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(),
        &minigames::MagnetGame(),
        &minigames::UfoGame(),
    };
    return games;
}

}  // namespace app
