/*
 * Maps scene names to the settings keys that count rounds played. A single table holds, for each
 * game, its counter key, its picture name and its scenes; All exposes the whole table and
 * KeyForScene searches it. Nothing here reads or writes a counter: callers take the key and do
 * that themselves. Several scenes can share a game, so all maps of one game add up in one counter.
 */
#include "progression/profile/GamePlayCounters.h"

namespace progression {

namespace {

// The table is built on the first call and kept until the program ends, which is why spans and
// views into it can be handed out freely. Its strings are views of literals, so they need no
// owner. A new map must be added to its game's scene list, or KeyForScene will not find it.
const std::vector<PlayedGame>& Games() {
    static const std::vector<PlayedGame> games = {
        {"BoxPlayed", "GameBox", {"BoxGame"}},
        {"ChikkenPlayed", "GameChikken", {"ChikkenGame"}},
        {"BomberPlayed", "GameBomber", {"BomberGame"}},
        {"SnowPlayed", "GameSnow", {"SnowGame"}},
        {"WestPlayed", "GameWest", {"WestGame"}},
        {"PlanePlayed", "GamePlane", {"PlaneGame"}},
        {"WitchPlayed", "GameWitch", {"WitchGame"}},
        {"DinoPlayed", "GameDino", {"DinoGame"}},
        {"CandyPlayed", "GameCandy", {"CandyGame"}},
        {"HammerPlayed", "GameHammer", {"HammerGame"}},
        {"KitchenPlayed", "GameKitchen", {"KitchenGame"}},
        {"VillagePlayed", "GameVillage", {"VillageGame"}},
        {"SnowBallPlayed", "GameSnowBall", {"SnowBallGame"}},
        {"PaintPlayed", "GamePaint", {"PaintGame"}},
        {"ZombiePlayed", "GameZombie", {"ZombieGame"}},
        {"MagnetPlayed", "GameMagnet", {"MagnetGame"}},
        {"PiePlayed", "GamePie", {"PieGame"}},
        {"MusicPlayed", "GameMusic", {"MusicGame"}},
        {"KnightsPlayed", "GameKnights", {"KnightsGame"}},
        {"PoolPlayed", "GamePool", {"PoolGame"}},
        {"PrisonPlayed", "GamePrison", {"PrisonGame"}},
        {"BlockPlayed", "GameBlock", {"BlockGame"}},
        {"RythmPlayed", "GameRythm", {"RythmGame"}},
        {"FishingPlayed", "GameFishing", {"FishingGame"}},
        {"RunPlayed", "GameRun", {"SampleScene", "RunMap2", "RunMap3", "RunMap4"}},
        {"TankPlayed",
         "GameTank",
         {"TankMap1",        "TankMap2",        "TankMap3",        "TankMap4",        "TankMap5",
          "TankMap6",        "TankMap7",        "TankMap8",        "TankMap9",        "TankMap10",
          "TankMap11",       "TankMap12",       "TankMap13",       "TankMap14",       "TankDeathmatch1",
          "TankDeathmatch2", "TankDeathmatch3", "TankDeathmatch4", "TankDeathmatch5", "TankDeathmatch6",
          "TankFlag1",       "TankFlag2",       "TankFlag3",       "TankFlag4",       "TankFlag5",
          "TankFlag6"}},
        {"RacePlayed",
         "GameRace",
         {"RaceMap1", "RaceMap2", "RaceMap3", "RaceMap4", "RaceMap5", "RaceMap6", "RaceMap7", "RaceMap8"}},
        {"GhostPlayed", "GameGhost", {"Ghost", "Ghost2", "Ghost3"}},
        {"BumperPlayed", "GameBumper", {"Bumpercar", "Bumpercar2"}},
        {"SumoPlayed", "GameSumo", {"Sumo", "Sumo2"}},
        {"SeaBattlePlayed", "GameSeaBattle", {"SeaBattle", "SeaBattle2"}},
        {"FunPlayed", "GameFun", {"FunGame", "FunGame2"}},
        {"NinjaPlayed", "GameNinja", {"Ninja", "Ninja2"}},
        {"BasketBallPlayed", "GameBasketBall", {"BasketBall", "BasketBall2"}},
        {"DesertPlayed", "GameDesert", {"DesertGame", "DesertGame2"}},
        {"ColorDashPlayed", "GameColorDash", {"ColorDash", "ColorDash2"}},
        {"BankPlayed", "GameBank", {"BankGame", "BankGame2"}},
        {"BoatPlayed", "GameBoat", {"BoatGame", "BoatGame2"}},
        {"SoccerPlayed", "GameSoccer", {"Soccer", "Soccer2"}},
        {"RocketPlayed", "GameRocket", {"RocketGame", "RocketGame2"}},
    };
    return games;
}

}  // namespace

// Returns a view of the shared table without copying it; the entries keep the order in which they
// are listed above.
std::span<const PlayedGame> GamePlayCounters::All() {
    return Games();
}

// Searches game by game for an exact, case-sensitive match: "RunMap3" and "SampleScene" both give
// "RunPlayed", while "runmap3" gives nothing. The first match wins, so a scene belongs under one
// game only.
std::string_view GamePlayCounters::KeyForScene(std::string_view sceneName) {
    for (const PlayedGame& game : Games()) {
        for (std::string_view scene : game.scenes) {
            if (scene == sceneName) {
                return game.counterKey;
            }
        }
    }
    // Callers must test for the empty view before using the result as a settings key.
    return {};
}

}  // namespace progression
