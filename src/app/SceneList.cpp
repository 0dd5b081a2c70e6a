#include "app/SceneList.h"

#include <string_view>

#include "app/GameContent.h"
#include "app/GameList.h"
#include "app/PersistentServices.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assert.h"
#include "engine/render/RenderSystem.h"
#include "modes/board/BoardScene.h"
#include "modes/board/DeleteBoardGameKeys.h"
#include "modes/tournament/TournamentPanels.h"
#include "modes/tournament/TournamentScene.h"
#include "progression/leaderboard/LeaderboardScreen.h"
#include "progression/rewards/RewardScreens.h"
#include "progression/shop/MenuShop.h"
#include "shell/menu/MenuScene.h"
#include "shell/placeholder/PlaceholderScene.h"

namespace app {

namespace {

void BuildMenu() {
    shell::BuildMenuScene(modes::MenuTournamentPanels(),
                          progression::LeaderboardScreen::WithLeaderboard(
                              progression::RewardScreens::WithRewards(progression::MenuShopPanels())));
    // A board game entered from the menu always starts afresh.
    engine::GameObject::Create("BoardReset")->AddComponent<modes::DeleteBoardGameKeys>();
}

void BuildIntro() {
    BuildIntroScene();
    progression::RewardScreens::AddToIntro();
}

struct SceneSlot {
    const char* name;
    void (*builder)();  // the mini-games' builders come from their own rows (BuiltGames)
};

// In build order: the intro and the menu, the scenes the tournaments and the board game go
// through, then the mini-games group by group, each in the order of its games.
constexpr SceneSlot kScenes[] = {
    {"Intro", BuildIntro},
    {"Menu", BuildMenu},
    // Tournament standings and the two board maps.
    {"TournamentScene", modes::BuildTournamentScene},
    {"BoardGame", modes::BuildBoardGameScene},
    {"BoardGame2", modes::BuildBoardGame2Scene},
    // Arena and ball games.
    {"Soccer", nullptr},
    {"Soccer2", nullptr},
    {"BasketBall", nullptr},
    {"BasketBall2", nullptr},
    {"PoolGame", nullptr},
    {"MagnetGame", nullptr},
    {"Sumo", nullptr},
    {"Sumo2", nullptr},
    {"HammerGame", nullptr},
    {"KnightsGame", nullptr},
    {"SnowBallGame", nullptr},
    // Vehicle games: tanks (last standing, deathmatch, flag), race, runner, bumper cars, boats,
    // dynamite and snow.
    {"TankMap1", nullptr},
    {"TankMap2", nullptr},
    {"TankMap3", nullptr},
    {"TankMap4", nullptr},
    {"TankMap5", nullptr},
    {"TankMap6", nullptr},
    {"TankMap7", nullptr},
    {"TankMap8", nullptr},
    {"TankMap9", nullptr},
    {"TankMap10", nullptr},
    {"TankMap11", nullptr},
    {"TankMap12", nullptr},
    {"TankMap13", nullptr},
    {"TankMap14", nullptr},
    {"TankDeathmatch1", nullptr},
    {"TankDeathmatch2", nullptr},
    {"TankDeathmatch3", nullptr},
    {"TankDeathmatch4", nullptr},
    {"TankDeathmatch5", nullptr},
    {"TankDeathmatch6", nullptr},
    {"TankFlag1", nullptr},
    {"TankFlag2", nullptr},
    {"TankFlag3", nullptr},
    {"TankFlag4", nullptr},
    {"TankFlag5", nullptr},
    {"TankFlag6", nullptr},
    {"RaceMap1", nullptr},
    {"RaceMap2", nullptr},
    {"RaceMap3", nullptr},
    {"RaceMap4", nullptr},
    {"RaceMap5", nullptr},
    {"RaceMap6", nullptr},
    {"RaceMap7", nullptr},
    {"RaceMap8", nullptr},
    {"SampleScene", nullptr},
    {"RunMap2", nullptr},
    {"RunMap3", nullptr},
    {"RunMap4", nullptr},
    {"Bumpercar", nullptr},
    {"Bumpercar2", nullptr},
    {"BoatGame", nullptr},
    {"BoatGame2", nullptr},
    {"DesertGame", nullptr},
    {"DesertGame2", nullptr},
    {"SnowGame", nullptr},
    // Shooting games.
    {"SeaBattle", nullptr},
    {"SeaBattle2", nullptr},
    {"RocketGame", nullptr},
    {"RocketGame2", nullptr},
    {"PlaneGame", nullptr},
    {"WestGame", nullptr},
    {"BomberGame", nullptr},
    {"ZombieGame", nullptr},
    {"PaintGame", nullptr},
    {"Ninja", nullptr},
    {"Ninja2", nullptr},
    // Arcade games.
    {"ChikkenGame", nullptr},
    {"BankGame", nullptr},
    {"BankGame2", nullptr},
    {"BoxGame", nullptr},
    {"DinoGame", nullptr},
    {"CandyGame", nullptr},
    {"Ghost", nullptr},
    {"Ghost2", nullptr},
    {"Ghost3", nullptr},
    {"ColorDash", nullptr},
    {"ColorDash2", nullptr},
    {"PieGame", nullptr},
    {"BlockGame", nullptr},
    {"PrisonGame", nullptr},
    {"WitchGame", nullptr},
    // Skill and timing games.
    {"RythmGame", nullptr},
    {"FishingGame", nullptr},
    {"KitchenGame", nullptr},
    {"VillageGame", nullptr},
    {"MusicGame", nullptr},
    {"FunGame", nullptr},
    {"FunGame2", nullptr},
};

// The builder a built game gives the scene, which makes the game's drawings first; or none.
engine::SceneBuilder GameBuilder(std::string_view name) {
    for (const minigames::MiniGame* game : BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            if (scene.name == name) {
                return [build = scene.build, sprites = game->registerSprites] {
                    engine::RenderSystem::Get().Sprites().Realize(sprites);
                    build();
                };
            }
        }
    }
    return {};
}

// A scene around the games makes their drawings before it is built.
engine::SceneBuilder MenuSideBuilder(void (*build)()) {
    return [build] {
        RealizeMenuSideSprites();
        build();
    };
}

bool Listed(std::string_view name) {
    for (const SceneSlot& slot : kScenes) {
        if (slot.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RegisterScenes(engine::SceneRegistry& scenes) {
    for (const minigames::MiniGame* game : BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            ENGINE_ASSERT(Listed(scene.name), "a built game's scene has no place in the scene list");
        }
    }
    scenes.SetPlaceholderBuilder(shell::BuildPlaceholderScene);
    int buildIndex = 0;
    for (const SceneSlot& slot : kScenes) {
        engine::SceneBuilder builder =
            slot.builder != nullptr ? MenuSideBuilder(slot.builder) : GameBuilder(slot.name);
        if (builder) {
            scenes.Register(buildIndex, slot.name, builder);
        } else {
            scenes.RegisterPlaceholder(buildIndex, slot.name);
        }
        ++buildIndex;
    }
}

}  // namespace app
