#include "app/GameContent.h"

#include "app/SceneList.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"
#include "shell/menu/MenuSprites.h"
#include "shell/ui/ShellSprites.h"

namespace app {

void RegisterGameContent(engine::Engine& engine) {
    (void)engine;
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.Layers().Define({"Background", "Default", "sd", "PlayerWin", "Foreground"});
    shell::RegisterShellSprites(render.Sprites());
    shell::RegisterMenuSprites(render.Sprites());
    RegisterScenes(engine.Scenes());
}

}  // namespace app
