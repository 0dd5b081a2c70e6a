#include "app/SceneList.h"

namespace app {

void RegisterScenes(engine::SceneRegistry& scenes) {
    scenes.RegisterPlaceholder(0, "Intro");
    scenes.RegisterPlaceholder(1, "Menu");
}

}  // namespace app
