#include "app/SceneList.h"

#include "minigames/arena/knights/KnightsScene.h"
#include "shell/intro/IntroScene.h"
#include "shell/placeholder/PlaceholderScene.h"

namespace app {

void RegisterScenes(engine::SceneRegistry& scenes) {
    scenes.SetPlaceholderBuilder(shell::BuildPlaceholderScene);
    scenes.Register(0, "Intro", shell::BuildIntroScene);
    scenes.RegisterPlaceholder(1, "Menu");
    scenes.Register(2, "KnightsGame", minigames::BuildKnightsScene);
}

}  // namespace app
