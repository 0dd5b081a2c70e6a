#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace shell {

class AchievementsGroup;

// One card of the achievements screen. Its state is its achievement's key: 0 locked, 1 reward
// waiting (the take button shows), 2 reward taken. A tap folds or unfolds its description; taking
// the reward pays the coins, marks the key 2, writes the backup and sorts the list again.
class AchievementsScript : public engine::Component {
public:
    static constexpr glm::vec2 kFoldedSize{1490.0f, 180.0f};
    static constexpr glm::vec2 kUnfoldedSize{1490.0f, 280.0f};

    std::string AchieveKey;  // the progress counter, or empty
    int NeedProgressCount = 1;
    int MyCount = 0;
    engine::ObjectRef Bar;
    // Refreshes the profile's coin lines after a payment.
    std::function<void()> UpdateCoins;
    bool IsTest = false;
    std::string KeyName;  // "Achive1" ... "Achive42"
    int AchieveNum = 0;
    engine::Ref<engine::Image> MyImg;
    const engine::Color CloseColor = engine::Color::FromBytes(95, 0, 200, 255);
    const engine::Color OpenColor = engine::Color::FromBytes(125, 75, 220, 255);
    engine::ObjectRef MyOutline;
    engine::Ref<shell::AchievementsGroup> AchievementsGroup;
    int MoneyCount = 0;
    engine::Ref<engine::Text> MoneyText;
    engine::Ref<engine::Image> MoneyIcon;
    std::vector<engine::ObjectRef> LockedObjects;
    std::vector<engine::ObjectRef> ActiveObjects;
    std::vector<engine::ObjectRef> UnlockedObjects;
    engine::Ref<engine::RectTransform> tran;
    engine::ObjectRef WhiteObject;
    engine::Ref<engine::RectTransform> Whitetran;
    std::vector<std::string> Arrows;  // folded, unfolded
    engine::Ref<engine::Image> ArrowImg;
    engine::ObjectRef Description;
    engine::Ref<engine::Text> ProgressText;  // "3 / 8" beside the bar
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr AchieveSound;
    int index = 0;

    void OnEnable() override;

    void AchivmentButton();
    void GetAchieve();
    void CloseAchive();

private:
    engine::Routine OpenAfterOthersFold();
    void Unfold();
    void Fold();
    void ShowProgress();
    void HideWhite();
    void Play(const engine::AudioClipPtr& clip, float pitch);
};

}  // namespace shell
