#include "progression/time/WorldTimeAPI.h"

#include "engine/core/Objects.h"

namespace progression {

engine::Ref<WorldTimeAPI> WorldTimeAPI::Instance;

void WorldTimeAPI::Awake() {
    if (Instance.IsValid() && Instance.Get() != this) {
        engine::Destroy(&GetGameObject());
        return;
    }
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

}  // namespace progression
