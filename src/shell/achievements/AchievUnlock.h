#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {

// The persistent achievement service: a caller checks its own condition, sets AchieveNum (1-42)
// and calls UnlockAchieve, which stores "Achive" + the number as 1 and slides that achievement's
// banner in over whatever scene is running, with a sound. Unlocks that come while a banner shows
// wait their turn. A reward already taken (2) stays taken.
class AchievUnlock : public engine::Component {
public:
    static engine::Ref<AchievUnlock> Instance;
    static constexpr int kAchievementCount = 42;
    static constexpr const char* kClipName = "AchieveUnlockAnimation";

    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr AchieveSound;
    engine::Ref<engine::Animation> Anim;
    // Element n - 1 is the banner of achievement n; built by the service when the first banner is
    // shown, unless the scene gives them.
    std::vector<engine::ObjectRef> AchieveGroup;
    int AchieveNum = 0;

    void Awake() override;
    void UnlockAchieve();
    // Unlocks achievement `number` through the running instance, when there is one.
    static void Unlock(int number);

    // The banner clip calls this when it has slid out again.
    void BannerDone();

    // The achievement whose banner shows (0: none) and how many wait behind it.
    int ShownAchievement() const { return shown_; }
    int Waiting() const { return static_cast<int>(waiting_.size()); }

    static std::string Key(int number) { return "Achive" + std::to_string(number); }

private:
    void ShowBanner(int number);

    std::deque<int> waiting_;
    int shown_ = 0;
};

}  // namespace shell
