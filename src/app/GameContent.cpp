#include "app/GameContent.h"

#include "app/GameList.h"
#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "modes/board/BoardSprites.h"
#include "modes/tournament/StandingsSprites.h"
#include "progression/endpanel/ProgressionSprites.h"
#include "progression/leaderboard/LeaderboardSprites.h"
#include "progression/rewards/RewardSprites.h"
#include "progression/shop/MenuShop.h"
#include "shell/effects/SeatEffects.h"
#include "shell/menu/MenuSprites.h"
#include "shell/seats/HatSprites.h"
#include "shell/ui/ShellSprites.h"

namespace app {

namespace {

// What only the scenes around the games draw; a round has its own sets and the seats' dress.
constexpr engine::SpriteLibrary::Registrar kMenuSideSprites[] = {
    modes::RegisterStandingsSprites,
    progression::RegisterShopSprites,
    modes::RegisterBoardSprites,
    progression::RegisterRewardSprites,
    progression::LeaderboardSprites::Register,
};

}  // namespace

void RegisterGameContent(engine::Engine& engine) {
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.Layers().Define({"Background", "Default", "sd", "PlayerWin", "Foreground"});
    shell::RegisterShellSprites(render.Sprites());
    progression::RegisterProgressionSprites(render.Sprites());
    shell::RegisterMenuSprites(render.Sprites());  // the seat figure is drawn in rounds too
    shell::RegisterHatSprites(render.Sprites());
    shell::RegisterEffectSprites(render.Sprites());
    for (engine::SpriteLibrary::Registrar registrar : kMenuSideSprites) {
        render.Sprites().Defer(registrar);
    }
    // A game's drawings are made when one of its scenes is built (or something looks one up);
    // games of one family share their set (the three tank modes, say), made once.
    for (const minigames::MiniGame* game : BuiltGames()) {
        render.Sprites().Defer(game->registerSprites);
    }
    RegisterScenes(engine.Scenes());
}

void RealizeMenuSideSprites() {
    for (engine::SpriteLibrary::Registrar registrar : kMenuSideSprites) {
        engine::RenderSystem::Get().Sprites().Realize(registrar);
    }
}

}  // namespace app
