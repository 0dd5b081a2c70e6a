/*
 * Shows the rate panel from Start when RateCount is 2 and stores the player's answer through its
 * three buttons. Later puts the counter back to 1, so the prompt can come due again, while RateNow
 * and NoThanks move it to 3, past the value tested here. RandomCount separately remembers that the
 * first version was shown.
 */
#include "progression/rewards/RateScript.h"

#include "engine/core/Services.h"
#include "progression/rewards/RewardShow.h"
#include "shell/backup/GameData.h"
#include "shell/config/GameConfig.h"

namespace progression {

void RateScript::Start() {
    RateURL = shell::GameConfig::Get().storePageUrl;
    RateCount = engine::Settings::GetInt("RateCount");
    RandomCount = engine::Settings::GetInt("RandomCount");
    if (RateCount != 2) {
        return;
    }
    // Anything but 1 is the first showing, so the panel always has its text and a way out.
    if (RandomCount != 1) {
        for (const engine::ObjectRef& text : Text1) {
            RewardShow::Show(text, true);
        }
        // Stored on showing, not on an answer, so leaving the program with the panel open still
        // brings the second version next time.
        engine::Settings::SetInt("RandomCount", 1);
        RewardShow::Show(LaterButton, true);
    } else {
        for (const engine::ObjectRef& text : Text2) {
            RewardShow::Show(text, true);
        }
        RewardShow::Show(NoButton, true);
    }
    RewardShow::Play(Source, OpenPanelSound);
    RewardShow::Show(RatePanel, true);
}

void RateScript::Later() {
    engine::Settings::SetInt("RateCount", 1);
    engine::Settings::Save();
    RewardShow::Play(Source, ButtonBack);
    RewardShow::Show(RatePanel, false);
    shell::GameData::SaveIfPresent();
}

void RateScript::RateNow() {
    // Set before the page opens, so the answer is recorded even if the player does not come back.
    engine::Settings::SetInt("RateCount", 3);
    RewardShow::Play(Source, ButtonSound);
    RewardShow::Show(RatePanel, false);
    engine::Device::OpenUrl(RateURL);
    shell::GameData::SaveIfPresent();
}

void RateScript::NoThanks() {
    RewardShow::Play(Source, ButtonBack);
    engine::Settings::SetInt("RateCount", 3);
    RewardShow::Show(RatePanel, false);
    shell::GameData::SaveIfPresent();
}

}  // namespace progression
