#include "progression/ads/AdManager.h"

#include "engine/core/Objects.h"
#include "engine/core/Services.h"

namespace progression {

engine::Ref<AdManager> AdManager::Instance;

void AdManager::Start() {
    PlayerAge = engine::Settings::GetInt("PlayerAge");
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

}  // namespace progression
