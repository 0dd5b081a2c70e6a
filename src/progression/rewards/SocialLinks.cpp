/*
 * Picks one of two community buttons from the stored language, and gives each its own configured
 * page to open.
 */
#include "progression/rewards/SocialLinks.h"

#include "engine/core/Services.h"
#include "progression/rewards/RewardShow.h"
#include "shell/config/GameConfig.h"

namespace progression {

void SocialLinks::Start() {
    LangNum = engine::Settings::GetString("Language");
    // The match is exact, so any other value, an empty one included, shows the second button.
    const bool russian = LangNum == "Russian";
    RewardShow::Show(SocialButtons[0], russian);
    RewardShow::Show(SocialButtons[1], !russian);
}

void SocialLinks::OpenSocialPage1() {
    engine::Device::OpenUrl(shell::GameConfig::Get().socialPageRussianUrl);
}

void SocialLinks::OpenSocialPage2() {
    engine::Device::OpenUrl(shell::GameConfig::Get().socialPageUrl);
}

}  // namespace progression
