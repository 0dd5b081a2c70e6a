#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "progression/rewards/CoolDown.h"

namespace progression {

// Once per start of the program: arms the daily reward's panel to open by itself on the first
// menu visit, and sets the streak back to its first day when the program was last started more
// than 36 hours ago. It waits for the backup's restore, which would otherwise undo it, then goes.
class IntroReward : public engine::Component {
public:
    static constexpr float kWaitTime = 129'600'000.0f;

    CoolDown Wait{"CheckDeactivateTime", kWaitTime};
    bool IsActive = false;
    bool Done = false;

    void Awake() override;
    void Start() override;

    bool IsCheastReddy() const { return Wait.IsReady(); }
    void RestartTime() { Wait.Restart(); }
    // The start-up work itself (once the restore is over).
    void Run();

    // A persistent object with the component, for the intro scene.
    static void Create();

private:
    engine::Routine AfterRestore();
};

}  // namespace progression
