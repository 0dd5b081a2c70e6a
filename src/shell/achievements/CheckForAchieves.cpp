#include "shell/achievements/CheckForAchieves.h"

#include "engine/core/Services.h"
#include "shell/achievements/AchievUnlock.h"

namespace shell {

namespace {

// The keys of `keys` that are owned, in order, into `owned`; true when all of them are.
bool Owned(const std::vector<std::string>& keys, std::vector<std::string>& owned) {
    owned.clear();
    for (const std::string& key : keys) {
        if (engine::Settings::GetInt(key) == 1) {
            owned.push_back(key);
        }
    }
    return !owned.empty() && owned.size() == keys.size();
}

}  // namespace

// The lists are made when the object is created rather than when it starts, because the menu can
// ask for a check in the very frame it opens.
void CheckForAchieves::Awake() {
    FillKeys();
}

void CheckForAchieves::FillKeys() {
    if (keysFilled_) {
        return;
    }
    keysFilled_ = true;
    // Colours 1-4 are everyone's from the start and have no key.
    for (int n = 5; n <= ColorsCount; ++n) {
        ColorKeys.push_back("Color" + std::to_string(n));
    }
    for (int n = 1; n <= HatsCount; ++n) {
        HatKeys.push_back("Hats" + std::to_string(n));
    }
    for (int n = 1; n <= EffectsCount; ++n) {
        EffectKeys.push_back("Part" + std::to_string(n));
    }
}

void CheckForAchieves::CheckColor() {
    FillKeys();
    if (Owned(ColorKeys, ColorClosedKeys) && engine::Settings::GetInt(AchievUnlock::Key(6)) == 0) {
        AchievUnlock::Unlock(6);
    }
    engine::Settings::SetInt("ColorAchieve", static_cast<int>(ColorClosedKeys.size()) + 4);
}

void CheckForAchieves::CheckHats() {
    FillKeys();
    if (Owned(HatKeys, HatClosedKeys) && engine::Settings::GetInt(AchievUnlock::Key(7)) == 0) {
        AchievUnlock::Unlock(7);
    }
    engine::Settings::SetInt("HatsAchieve", static_cast<int>(HatClosedKeys.size()));
}

void CheckForAchieves::CheckEffects() {
    FillKeys();
    if (Owned(EffectKeys, EffectClosedKeys) && engine::Settings::GetInt(AchievUnlock::Key(26)) == 0) {
        engine::Settings::SetInt(AchievUnlock::Key(26), 1);
        AchievUnlock::Unlock(26);
    }
    engine::Settings::SetInt("EffectsAchieve", static_cast<int>(EffectClosedKeys.size()));
}

}  // namespace shell
