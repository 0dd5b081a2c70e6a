#include "app/SceneList.h"

namespace app {

void RegisterScenes() {}

}  // namespace app
