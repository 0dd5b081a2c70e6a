/*
 * Keeps the table of mini-games that registration walks. RegisterGameContent defers each row's
 * registerSprites, and RegisterScenes goes through the rows' scene names and build functions to
 * fill the slots that kScenes leaves without a builder. Build indices come from kScenes, so moving
 * a row here does not renumber a scene. A scene name in a row must also stand in kScenes, or the
 * assert in RegisterScenes fails.
 */
#include "app/GameList.h"

#include "minigames/arena/basketball/BasketballGame.h"
#include "minigames/arena/hammer/HammerGame.h"
#include "minigames/arena/knights/KnightsGame.h"
#include "minigames/arena/magnet/MagnetGame.h"
#include "minigames/arena/snowball/SnowBallGame.h"
#include "minigames/arena/soccer/SoccerGame.h"
#include "minigames/arena/sumo/SumoGame.h"
#include "minigames/arena/ufo/UfoGame.h"
#include "minigames/shooting/bomber/BomberGame.h"
#include "minigames/shooting/ninja/NinjaGame.h"
#include "minigames/shooting/paint/PaintGame.h"
#include "minigames/shooting/plane/PlaneGame.h"
#include "minigames/shooting/rocket/RocketGame.h"
#include "minigames/shooting/sea/SeaGame.h"
#include "minigames/shooting/western/WestGame.h"
#include "minigames/shooting/zombie/ZombieGame.h"
#include "minigames/vehicle/boat/BoatGame.h"
#include "minigames/vehicle/bumper/BumperGame.h"
#include "minigames/vehicle/desert/DesertGame.h"
#include "minigames/vehicle/desert/SnowGame.h"
#include "minigames/vehicle/dynamite/DynamiteGame.h"
#include "minigames/vehicle/race/RaceGame.h"
#include "minigames/vehicle/runner/RunnerGame.h"
#include "minigames/vehicle/tanks/TankGame.h"

namespace app {

const std::vector<const minigames::MiniGame*>& BuiltGames() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. The rows are plain addresses that the vector does not own, and callers follow
    // them directly, so none may be null. When two rows name the same scene, GameBuilder takes the
    // earlier one.
    static const std::vector<const minigames::MiniGame*> games{
        &minigames::KnightsGame(),
        &minigames::HammerGame(),
        &minigames::SnowBallGame(),
        &minigames::SumoGame(),
        &minigames::MagnetGame(),
        &minigames::UfoGame(),
        &minigames::SoccerGame(),
        &minigames::BasketballGame(),
        &minigames::DesertGame(),
        &minigames::DynamiteGame(),
        &minigames::SnowGame(),
        &minigames::TankBattleGame(),
        &minigames::TankDeathmatchGame(),
        &minigames::PaintGame(),
        &minigames::BomberGame(),
        &minigames::ZombieGame(),
        &minigames::RaceGame(),
        &minigames::BoatGame(),
        &minigames::BumperGame(),
        &minigames::RunnerGame(),
        &minigames::RocketGame(),
        &minigames::NinjaGame(),
        &minigames::WestGame(),
        &minigames::PlaneGame(),
        &minigames::SeaGame(),
        &minigames::TankFlagGame(),
    };
    return games;
}

}  // namespace app
