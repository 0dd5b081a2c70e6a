#include "app/GameList.h"

#include "minigames/arena/hammer/HammerGame.h"
#include "minigames/arena/knights/KnightsGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(),
        &minigames::HammerGame(),
    };
    return games;
}

}  // namespace app
