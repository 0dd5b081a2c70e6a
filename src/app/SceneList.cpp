#include "app/SceneList.h"

#include "shell/intro/IntroScene.h"

namespace app {

void RegisterScenes(engine::SceneRegistry& scenes) {
    scenes.Register(0, "Intro", shell::BuildIntroScene);
    scenes.RegisterPlaceholder(1, "Menu");
}

}  // namespace app
