#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace shell {

class ConfirmButton;

// The first screen of every run. On the first start it asks for the player's age and for consent
// to the privacy policy; once consent exists it switches the advertising service on, shows the
// intro panel with its sound, and four seconds later loads the menu.
class Intro : public engine::Component {
public:
    engine::ObjectRef AdManager;
    engine::ObjectRef IntroPanel;
    engine::ObjectRef PolicyBG;
    engine::ObjectRef PolicyPanel;
    engine::Ref<engine::AudioSource> IntroSource;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::Ref<engine::Slider> AgeSlider;
    engine::Ref<engine::Text> AgeText;
    int PlayerAge = 0;
    engine::Ref<engine::Button> ConfirmButton;
    // The policy tick box; consent needs it ticked as well as an age.
    engine::Ref<shell::ConfirmButton> PolicyTick;
    // Says what is still missing before Confirm works (the age, the tick), in the device language.
    engine::Ref<engine::Text> MissingText;

    static constexpr float kMenuDelay = 4.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Confirm();
    bool CanConfirm() const;

private:
    engine::Routine CountTo();
    void ShowIntroPanel();

    int PolicyCount = 0;
    bool confirmed_ = false;
};

// The consent tick box: it shows its tick and drives the confirm button.
class ConfirmButton : public engine::Component {
public:
    engine::ObjectRef CorrectImg;
    engine::Ref<engine::Button> YesButton;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr ButtonSoundBack;

    void PressButton();
    bool IsTicked() const { return Num == 0; }

private:
    int Num = 0;  // 0 ticked, 1 not
};

// The privacy-policy link.
class OpenPolicyURL : public engine::Component {
public:
    // Shows where the page is once pressed, so it can be found when no browser opens.
    engine::Ref<engine::Text> LinkText;

    void Start() override;
    void OpenMyURL();

private:
    std::string MyURL;
};

// Applies the display settings: 60 frames per second, no vertical sync, no anti-aliasing.
class FPSscript : public engine::Component {
public:
    void Awake() override;
};

// The default text form of a real number: "12" for a whole value, "12.7" otherwise.
std::string NumberText(float value);

}  // namespace shell
