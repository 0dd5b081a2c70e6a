/*
 * Runs the opening screen and its helpers. Awake reads the stored consent; Start then goes
 * straight to the intro panel or opens the policy panel, where Update keeps the confirm button in
 * step with the age slider and the tick box until Confirm stores age and consent. Both ways end in
 * CountTo, which loads the next scene. Of the helper components, Intro consults only the tick box,
 * through IsTicked.
 */
#include "shell/intro/Intro.h"

#include <charconv>
#include <cmath>

#include "engine/core/DisplaySettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Services.h"
#include "shell/config/GameConfig.h"
#include "shell/language/IntroLanguage.h"
#include "shell/text/StringTable.h"

namespace shell {

std::string NumberText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the range up to end. It
    // picks the shortest text that reads back as the same float, which fits easily in 32
    // characters.
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string("0");
}

void Intro::Awake() {
    PolicyCount = engine::Settings::GetInt("PolicyPlayer");
}

void Intro::Start() {
    if (PolicyCount != 0) {
        ShowIntroPanel();
        return;
    }
    if (PolicyBG.IsValid()) {
        PolicyBG->SetActive(true);
    }
    if (PolicyPanel.IsValid()) {
        PolicyPanel->SetActive(true);
    }
}

// Used when consent was already stored. Confirm carries out the same steps itself, so a change to
// what the intro switches on belongs in both.
void Intro::ShowIntroPanel() {
    if (AdManager.IsValid()) {
        AdManager->SetActive(true);
    }
    if (IntroPanel.IsValid()) {
        IntroPanel->SetActive(true);
    }
    if (IntroSource.IsValid()) {
        IntroSource->Play();
    }
    StartCoroutine(CountTo());
}

bool Intro::CanConfirm() const {
    // Without a tick box the policy counts as ticked, whereas without a slider there is no way to
    // confirm.
    const bool ticked = !PolicyTick.IsValid() || PolicyTick->IsTicked();
    return AgeSlider.IsValid() && AgeSlider->Value() > 0.0f && ticked;
}

void Intro::Update() {
    // PolicyCount keeps the value read in Awake even after Confirm, so confirmed_ is what ends the
    // updates in the run in which consent is given.
    if (PolicyCount != 0 || confirmed_ || !AgeSlider.IsValid()) {
        return;
    }
    const float value = AgeSlider->Value();
    if (value == 0.0f) {
        if (AgeText.IsValid()) {
            AgeText->SetText("-");
        }
    } else {
        PlayerAge = static_cast<int>(std::trunc(value));
        if (AgeText.IsValid()) {
            AgeText->SetText(NumberText(value));
        }
    }
    // Both the age and the ticked policy box are needed, whichever changed last.
    if (ConfirmButton.IsValid()) {
        ConfirmButton->SetInteractable(CanConfirm());
    }
    if (MissingText.IsValid()) {
        const bool ticked = !PolicyTick.IsValid() || PolicyTick->IsTicked();
        const int language = IntroLanguageRowFor(engine::Device::Language()).languageIndex;
        // Only one message shows at a time, the age before the tick; null clears the text.
        const char* missing = value == 0.0f ? "ConsentMissingAge" : (ticked ? nullptr : "ConsentMissingTick");
        MissingText->SetText(missing != nullptr ? StringTable::Game().Get(missing, language) : "");
    }
}

void Intro::Confirm() {
    if (confirmed_ || !CanConfirm()) {
        return;
    }
    // Set before anything is stored or started, so a second press returns above and cannot begin
    // another countdown.
    confirmed_ = true;
    PlayerAge = static_cast<int>(std::trunc(AgeSlider->Value()));
    engine::Settings::SetInt("PlayerAge", PlayerAge);
    if (AdManager.IsValid()) {
        AdManager->SetActive(true);
    }
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
    // Awake reads this value on the next start, and Start then skips the policy panel.
    engine::Settings::SetInt("PolicyPlayer", 1);
    if (PolicyBG.IsValid()) {
        PolicyBG->SetActive(false);
    }
    if (PolicyPanel.IsValid()) {
        PolicyPanel->SetActive(false);
    }
    if (IntroPanel.IsValid()) {
        IntroPanel->SetActive(true);
    }
    if (IntroSource.IsValid()) {
        IntroSource->Play();
    }
    StartCoroutine(CountTo());
}

engine::Routine Intro::CountTo() {
    // Only this coroutine waits; the panel and its sound carry on meanwhile.
    co_await engine::WaitForSeconds(kMenuDelay);
    engine::SceneManager::LoadScene(1);
}

// Num starts at 0, which means ticked, so the first press clears the tick and disables YesButton,
// and the next press restores both.
void ConfirmButton::PressButton() {
    if (Num == 0) {
        Num = 1;
        if (CorrectImg.IsValid()) {
            CorrectImg->SetActive(false);
        }
        if (Source.IsValid() && ButtonSoundBack) {
            Source->PlayOneShot(ButtonSoundBack);
        }
        if (YesButton.IsValid()) {
            YesButton->SetInteractable(false);
        }
    } else {
        if (CorrectImg.IsValid()) {
            CorrectImg->SetActive(true);
        }
        if (YesButton.IsValid()) {
            YesButton->SetInteractable(true);
        }
        if (Source.IsValid() && ButtonSound) {
            Source->PlayOneShot(ButtonSound);
        }
        Num = 0;
    }
}

void OpenPolicyURL::Start() {
    MyURL = GameConfig::Get().privacyPolicyUrl;
}

void OpenPolicyURL::OpenMyURL() {
    // With no address configured, a press does nothing and LinkText keeps its text.
    if (MyURL.empty()) {
        return;
    }
    engine::Device::OpenUrl(MyURL);
    if (LinkText.IsValid()) {
        LinkText->SetText(MyURL);
    }
}

void FPSscript::Awake() {
    // The 2D renderer casts no shadows, so the shadow settings have nothing to set.
    engine::DisplaySettings& display = engine::DisplaySettings::Get();
    // A target rate paces the frames only while vertical sync is off, so the two settings belong
    // together.
    display.SetTargetFrameRate(60);
    display.SetVSyncCount(0);
    display.SetAntiAliasing(0);
}

}  // namespace shell
