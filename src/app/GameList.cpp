#include "app/GameList.h"

#include "minigames/arena/knights/KnightsGame.h"
#include "minigames/arena/magnet/MagnetGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(),
        &minigames::MagnetGame(),
    };
    return games;
}

}  // namespace app
