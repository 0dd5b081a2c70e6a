/*
 * Pays a round's experience into the "CurPoints" setting behind the IsAdd latch; AddPoints itself
 * has no guard, so calling it directly pays again.
 */
#include "progression/ads/ShowAds.h"

#include "engine/core/Services.h"
#include "shell/backup/GameData.h"

namespace progression {

void ShowAds::ShowInter() {
    if (IsAdd) {
        return;
    }
    IsAdd = true;
    AddPoints();
}

void ShowAds::AddPoints() {
    engine::Settings::SetFloat("CurPoints", engine::Settings::GetFloat("CurPoints") + kRoundPoints);
    shell::GameData::SaveIfPresent();
}

}  // namespace progression
