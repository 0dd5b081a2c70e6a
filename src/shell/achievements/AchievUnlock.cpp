#include "shell/achievements/AchievUnlock.h"

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/Log.h"

namespace shell {

engine::Ref<AchievUnlock> AchievUnlock::Instance;

void AchievUnlock::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

void AchievUnlock::UnlockAchieve() {
    if (AchieveNum < 1 || AchieveNum > kAchievementCount) {
        engine::Log::Error("achievement " + std::to_string(AchieveNum) + " does not exist");
        return;
    }
    const std::string key = "Achive" + std::to_string(AchieveNum);
    // A reward already taken (2) stays taken.
    if (engine::Settings::GetInt(key) == 0) {
        engine::Settings::SetInt(key, 1);
    }
}

}  // namespace shell
