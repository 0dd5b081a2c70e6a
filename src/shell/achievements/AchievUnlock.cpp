/*
 * Records unlocked achievements in the settings and plays their banners one at a time.
 * UnlockAchieve saves first, then either shows the banner or queues its number; the clip's end
 * event calls BannerDone, which hides the banner and starts the next. shown_ and waiting_ carry
 * that state between calls.
 */
#include "shell/achievements/AchievUnlock.h"

#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/platform/Assert.h"
#include "shell/achievements/AchievementBanners.h"

namespace shell {

engine::Ref<AchievUnlock> AchievUnlock::Instance;

void AchievUnlock::Awake() {
    Instance = this;
    engine::DontDestroyOnLoad(&GetGameObject());
}

void AchievUnlock::Unlock(int number) {
    // With no running instance the unlock is dropped and nothing is saved.
    if (Instance.IsValid()) {
        Instance->AchieveNum = number;
        Instance->UnlockAchieve();
    }
}

void AchievUnlock::UnlockAchieve() {
    ENGINE_ASSERT(AchieveNum >= 1 && AchieveNum <= kAchievementCount, "achievements are numbered 1 to 42");
    const std::string key = Key(AchieveNum);
    if (engine::Settings::GetInt(key) != 2) {
        engine::Settings::SetInt(key, 1);
    }
    // A banner in the middle of its clip finishes first.
    if (shown_ != 0 && Anim.IsValid() && Anim->IsPlaying(kClipName)) {
        waiting_.push_back(AchieveNum);
        return;
    }
    ShowBanner(AchieveNum);
}

void AchievUnlock::ShowBanner(int number) {
    // Forty-two banners of text are built only when the first one is wanted: most runs never
    // show one, and headless runs show nothing at all.
    if (AchieveGroup.empty()) {
        // Must come before the uses below, since it also fills Source, AchieveSound and Anim.
        BuildAchievementBanners(*this);
    }
    for (const engine::ObjectRef& banner : AchieveGroup) {
        if (banner.IsValid()) {
            banner->SetActive(false);
        }
    }
    if (static_cast<size_t>(number) <= AchieveGroup.size() && AchieveGroup[number - 1].IsValid()) {
        AchieveGroup[number - 1]->SetActive(true);
    }
    shown_ = number;
    if (Source.IsValid() && AchieveSound) {
        Source->PlayOneShot(AchieveSound);
    }
    if (Anim.IsValid()) {
        Anim->Restart(kClipName);
    }
}

void AchievUnlock::BannerDone() {
    if (shown_ != 0 && static_cast<size_t>(shown_) <= AchieveGroup.size() &&
        AchieveGroup[shown_ - 1].IsValid()) {
        AchieveGroup[shown_ - 1]->SetActive(false);
    }
    // Cleared before the queue is read, so an empty queue leaves no banner marked as shown. If 5
    // and 7 wait behind 3, this call hides 3 and shows 5, while 7 stays queued.
    shown_ = 0;
    if (!waiting_.empty()) {
        const int next = waiting_.front();
        waiting_.pop_front();
        ShowBanner(next);
    }
}

}  // namespace shell
