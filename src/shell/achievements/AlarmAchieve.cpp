/*
 * Tests for the alarm achievement; Updatealarm reads AlarmCount without raising it, so the count
 * must be current before the call.
 */
#include "shell/achievements/AlarmAchieve.h"

#include "engine/core/Services.h"
#include "shell/achievements/AchievUnlock.h"

namespace shell {

void AlarmAchieve::Updatealarm() {
    if (engine::Settings::GetInt("Achive14") == 0 && engine::Settings::GetInt("PlayerNumers") == 1 &&
        AlarmCount == kAlarms) {
        AchievUnlock::Unlock(kAchievement);
    }
}

}  // namespace shell
