#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// The persistent achievement service: a caller sets AchieveNum (1-42) and calls UnlockAchieve,
// which stores "Achive" + the number as 1.
class AchievUnlock : public engine::Component {
public:
    static engine::Ref<AchievUnlock> Instance;
    static constexpr int kAchievementCount = 42;

    int AchieveNum = 0;

    void Awake() override;
    void UnlockAchieve();
};

}  // namespace shell
