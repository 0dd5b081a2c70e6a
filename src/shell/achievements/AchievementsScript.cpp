/*
 * Runs one achievement card: it shows the stored state when enabled, folds and unfolds on taps,
 * and pays the reward. AchieveNum holds the achievement's state and index whether the card is
 * unfolded; the two change independently. A tap goes through the group, which folds the cards
 * before this one opens. Taking the reward changes the settings first, then the backup, then the
 * card's look and its place in the list.
 */
#include "shell/achievements/AchievementsScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "shell/achievements/AchievementsGroup.h"
#include "shell/backup/GameData.h"

namespace shell {

using engine::Settings;

namespace {

void Show(const engine::ObjectRef& object, bool shown) {
    if (object.IsValid()) {
        object->SetActive(shown);
    }
}

// An index past the end is ignored, so a list may be shorter than the script expects.
void ShowAt(const std::vector<engine::ObjectRef>& objects, size_t index, bool shown) {
    if (index < objects.size()) {
        Show(objects[index], shown);
    }
}

void ShowAll(const std::vector<engine::ObjectRef>& objects, bool shown) {
    for (const engine::ObjectRef& object : objects) {
        Show(object, shown);
    }
}

// Alpha 83 of 255 fades the price to about a third once it has been paid.
constexpr engine::Color kSpentIcon = engine::Color::FromBytes(255, 255, 255, 83);
constexpr engine::Color kSpentText = engine::Color::FromBytes(255, 223, 83, 83);

}  // namespace

// Changes start from the look the builder gave the card, so state 0 needs no branch: lock and grey
// medal are already on. IsTest shows the card as state 1 whatever the settings hold.
void AchievementsScript::OnEnable() {
    MyImg = GetComponent<engine::Image>();
    if (Source.IsValid()) {
        Source->SetVolume(0.65f);
    }
    if (MoneyText.IsValid()) {
        MoneyText->SetText(std::to_string(MoneyCount));
    }
    if (IsTest) {
        AchieveNum = 1;
        ShowAt(LockedObjects, 1, false);
        ShowAll(ActiveObjects, true);
    } else {
        AchieveNum = Settings::GetInt(KeyName);
        if (AchieveNum == 2) {
            ShowAt(ActiveObjects, 0, true);
            ShowAt(ActiveObjects, 1, false);
            ShowAt(LockedObjects, 1, false);
            if (MoneyIcon.IsValid()) {
                MoneyIcon->SetColor(kSpentIcon);
            }
            if (MoneyText.IsValid()) {
                MoneyText->SetColor(kSpentText);
            }
            ShowAll(UnlockedObjects, true);
        } else if (AchieveNum == 1) {
            ShowAt(LockedObjects, 1, false);
            ShowAll(ActiveObjects, true);
        }
    }
    tran = GetComponent<engine::RectTransform>();
    ShowProgress();
}

// Shows the counter against its target while the achievement is locked: 3 of 8 gives a bar scale
// of 0.375 and "3 / 8", and a count of 12 is cut to a full bar and "8 / 8". Once unlocked, the
// counter is no longer read and the card shows 1 / 1. That overwrites NeedProgressCount, so the
// original target is gone from the card.
void AchievementsScript::ShowProgress() {
    if (AchieveKey.empty()) {
        NeedProgressCount = 1;
        MyCount = AchieveNum != 0 ? 1 : 0;
    } else if (AchieveNum != 0) {
        NeedProgressCount = 1;
        MyCount = 1;
    } else {
        MyCount = Settings::GetInt(AchieveKey);
    }
    if (NeedProgressCount > 0 && Bar.IsValid()) {
        const float fraction =
            std::clamp(static_cast<float>(MyCount) / static_cast<float>(NeedProgressCount), 0.0f, 1.0f);
        engine::Transform& bar = Bar->GetTransform();
        const glm::vec3 scale = bar.LocalScale();
        bar.SetLocalScale({fraction, scale.y, scale.z});
    }
    if (ProgressText.IsValid()) {
        const int shown = std::clamp(MyCount, 0, std::max(NeedProgressCount, 0));
        ProgressText->SetText(std::to_string(shown) + " / " + std::to_string(NeedProgressCount));
    }
}

void AchievementsScript::AchivmentButton() {
    if (index == 0) {
        Play(ButtonSound, 1.3f);
        if (AchievementsGroup.IsValid()) {
            AchievementsGroup->CloseAchivments();
        }
        // CloseAchivments folds this card too, so the unfolding has to come after it; index stays
        // 0 until then.
        StartCoroutine(OpenAfterOthersFold());
    } else {
        Play(ButtonSound, 1.15f);
        Fold();
    }
}

engine::Routine AchievementsScript::OpenAfterOthersFold() {
    co_await engine::WaitForSeconds(0.05f);
    Unfold();
}

void AchievementsScript::Unfold() {
    index = 1;
    Show(MyOutline, true);
    Show(Description, true);
    if (tran.IsValid()) {
        tran->SetSizeDelta(kUnfoldedSize);
    }
    if (Whitetran.IsValid()) {
        Whitetran->SetSizeDelta(kUnfoldedSize);
    }
    if (ArrowImg.IsValid() && Arrows.size() > 1) {
        ArrowImg->SetSprite(Arrows[1]);
    }
    if (MyImg.IsValid()) {
        MyImg->SetColor(OpenColor);
    }
}

// Runs on cards that are already folded as well, through CloseAchive, so it must stay harmless to
// repeat.
void AchievementsScript::Fold() {
    index = 0;
    Show(MyOutline, false);
    Show(Description, false);
    if (tran.IsValid()) {
        tran->SetSizeDelta(kFoldedSize);
    }
    if (Whitetran.IsValid()) {
        Whitetran->SetSizeDelta(kFoldedSize);
    }
    if (ArrowImg.IsValid() && !Arrows.empty()) {
        ArrowImg->SetSprite(Arrows[0]);
    }
    if (MyImg.IsValid()) {
        MyImg->SetColor(CloseColor);
    }
}

void AchievementsScript::CloseAchive() {
    Fold();
}

// Expects state 1, the one state in which the take button shows. Coins is written before
// UpdateCoins runs, so the refreshed display can read the new total.
void AchievementsScript::GetAchieve() {
    Settings::SetInt("Coins", Settings::GetInt("Coins") + MoneyCount);
    Settings::SetInt("EarnedCoins", Settings::GetInt("EarnedCoins") + MoneyCount);
    if (UpdateCoins) {
        UpdateCoins();
    }
    // The key is marked before the save, so the backup never sees the payment with the reward
    // still waiting.
    Settings::SetInt(KeyName, 2);
    GameData::SaveIfPresent();
    if (MoneyIcon.IsValid()) {
        MoneyIcon->SetColor(kSpentIcon);
    }
    if (MoneyText.IsValid()) {
        MoneyText->SetColor(kSpentText);
    }
    // Has to be set before ShowProgress and GetPos, which both read it.
    AchieveNum = 2;
    Play(AchieveSound, 1.15f);
    Show(WhiteObject, true);
    Invoke(&AchievementsScript::HideWhite, 0.5f);
    ShowAll(LockedObjects, false);
    ShowAt(ActiveObjects, 1, false);
    ShowAll(UnlockedObjects, true);
    ShowProgress();
    if (AchievementsGroup.IsValid()) {
        AchievementsGroup->GetPos();
    }
}

void AchievementsScript::HideWhite() {
    Show(WhiteObject, false);
}

// The source is shared by the cards, so the pitch is set again before each sound.
void AchievementsScript::Play(const engine::AudioClipPtr& clip, float pitch) {
    if (Source.IsValid() && clip) {
        Source->SetPitch(pitch);
        Source->PlayOneShot(clip);
    }
}

}  // namespace shell
