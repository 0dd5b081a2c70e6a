#include "app/GameContent.h"

#include <algorithm>
#include <vector>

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

void RegisterGameContent(engine::Engine& engine) {
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.Layers().Define({"Background", "Default", "sd", "PlayerWin", "Foreground"});
    shell::RegisterShellSprites(render.Sprites());
    progression::RegisterProgressionSprites(render.Sprites());
    shell::RegisterMenuSprites(render.Sprites());
    modes::RegisterStandingsSprites(render.Sprites());
    shell::RegisterHatSprites(render.Sprites());
    shell::RegisterEffectSprites(render.Sprites());
    progression::RegisterShopSprites(render.Sprites());
    modes::RegisterBoardSprites(render.Sprites());
    progression::RegisterRewardSprites(render.Sprites());
    progression::LeaderboardSprites::Register(render.Sprites());
    // Games of one family share their drawings (the three tank modes, say): each set is made once.
    std::vector<void (*)(engine::SpriteLibrary&)> registered;
    for (const minigames::MiniGame* game : BuiltGames()) {
        if (game->registerSprites != nullptr &&
            std::find(registered.begin(), registered.end(), game->registerSprites) == registered.end()) {
            registered.push_back(game->registerSprites);
            game->registerSprites(render.Sprites());
        }
    }
    RegisterScenes(engine.Scenes());
}

}  // namespace app
