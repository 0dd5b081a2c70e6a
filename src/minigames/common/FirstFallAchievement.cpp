/*
 * Marks each flag key once in the settings and counts the new ones, so a repeated fall returns
 * early.
 */
#include "minigames/common/FirstFallAchievement.h"

#include "engine/core/Services.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

namespace {

constexpr int kAchievement = 39;
constexpr int kKeptCount = 2;

}  // namespace

void RecordFirstFall(std::string_view flagKey) {
    if (engine::Settings::GetInt(flagKey) != 0) {
        return;
    }
    const int count = engine::Settings::GetInt("NoobAchieve") + 1;
    engine::Settings::SetInt(flagKey, 1);
    // With 0 or 1 stored, count is 1 or 2 and is saved; with 2 stored it is 3, which unlocks.
    if (count <= kKeptCount) {
        engine::Settings::SetInt("NoobAchieve", count);
    } else if (shell::AchievUnlock::Instance.IsValid()) {
        shell::AchievUnlock::Unlock(kAchievement);
    }
}

}  // namespace minigames
