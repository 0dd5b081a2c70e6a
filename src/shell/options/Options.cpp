/*
 * Runs the sound and music sliders and builds the panel that holds them. A moved slider calls
 * SetSoundLevel or SetMusicLevel, which set the mixer and save the level, and Start puts the saved
 * levels back into the sliders. BuildOptionsPanel creates the Options component first and then
 * fills in its references while it makes the widgets. Each reference is checked before use, so a
 * panel without some of these parts still works.
 */
#include "shell/options/Options.h"

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Services.h"
#include "shell/options/OptionsIntro.h"
#include "shell/options/Volume.h"
#include "shell/ui/UiKit.h"

namespace shell {

namespace {
// A slider this close to its bottom shows the "none" icon. Compared as a float: a slider set to
// 0.003 must show it, and 0.003f widened to double is a hair above 0.003.
constexpr float kNoneLevel = 0.003f;
}  // namespace

void Options::Awake() {
    Source = GetComponent<engine::AudioSource>();
}

// The saved levels go in without notifying, because the sliders' handlers would otherwise set the
// mixer and write the same values back to the settings.
void Options::Start() {
    if (SoundSlider.IsValid()) {
        SoundSlider->SetValueWithoutNotify(engine::Settings::GetFloat("SoundV"));
    }
    if (MusicSlider.IsValid()) {
        MusicSlider->SetValueWithoutNotify(engine::Settings::GetFloat("MusicV"));
    }
}

// The icons follow the sliders' current values on each update and not their change events, so they
// are also right after Start, which raises no event.
void Options::Update() {
    if (SoundNone.IsValid() && SoundSlider.IsValid()) {
        SoundNone->SetActive(SoundSlider->Value() <= kNoneLevel);
    }
    if (MusicNone.IsValid() && MusicSlider.IsValid()) {
        MusicNone->SetActive(MusicSlider->Value() <= kNoneLevel);
    }
}

// The mixer gets decibels, but the settings keep the plain slider position, so that Start can hand
// it back to the slider without converting.
void Options::SetSoundLevel(float soundLevel) {
    engine::AudioMixer::Main().SetFloat("SoundVolume", SliderToDecibels(soundLevel));
    engine::Settings::SetFloat("SoundV", soundLevel);
}

void Options::SetMusicLevel(float musicLevel) {
    engine::AudioMixer::Main().SetFloat("MusicVolume", SliderToDecibels(musicLevel));
    engine::Settings::SetFloat("MusicV", musicLevel);
}

void Options::OpenOption() {
    if (OptionsPanel.IsValid()) {
        OptionsPanel->SetActive(true);
    }
    if (Source.IsValid() && ButtonSound) {
        Source->PlayOneShot(ButtonSound);
    }
}

void Options::CloseOptionsPanel() {
    if (OptionsPanel.IsValid()) {
        OptionsPanel->SetActive(false);
    }
    if (Source.IsValid() && ButtonBackSound) {
        Source->PlayOneShot(ButtonBackSound);
    }
}

Options* BuildOptionsPanel(engine::GameObject* canvas) {
    using engine::GameObject;
    using ui::Palette;
    // The component and its audio source sit on this host, and only the panel below it is switched
    // on and off. That way the closing sound can play on after the panel is hidden.
    GameObject* host = ui::MakeGroup(canvas, "Options", ui::Fill());
    host->AddComponent<engine::AudioSource>();
    auto* options = host->AddComponent<Options>();
    options->ButtonSound = engine::AudioClips::Get("click");
    options->ButtonBackSound = engine::AudioClips::Get("click_back");

    GameObject* panel = &ui::MakeImage(host, "OptionsPanel", ui::Fill(), Palette::Shade, "")->GetGameObject();
    options->OptionsPanel = panel;
    GameObject* card = &ui::MakeImage(panel, "OptionsCard", ui::Centered({0, 0}, {1100, 760}), Palette::Card)
                            ->GetGameObject();
    ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -90}, {900, 100}), "OptionsTitle", 68.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);

    struct Row {
        const char* key;
        const char* slider;
        const char* none;
        float y;
    };
    const Row rows[] = {{"OptionsSound", "SoundSlider", "SoundNone", -250},
                        {"OptionsMusic", "MusicSlider", "MusicNone", -410}};
    // Each row is measured from the card's left edge: the label takes 90 to 350, the slider 360 to
    // 920 and the icon 950 to 1030, within a card 1100 wide. Only y differs between rows.
    for (const Row& row : rows) {
        ui::MakeLocalText(card, std::string(row.key) + "Label",
                          engine::RectTransformDef{.anchorMin = {0, 1},
                                                   .anchorMax = {0, 1},
                                                   .pivot = {0, 0.5f},
                                                   .anchoredPosition = {90, row.y},
                                                   .sizeDelta = {260, 80}},
                          row.key, 46.0f, Palette::Ink, engine::TextAnchor::MiddleLeft, true);
        engine::Slider* slider = ui::MakeSlider(card, row.slider, ui::At({0, 1}, {640, row.y}, {560, 72}),
                                                engine::SliderDef{.minValue = 0, .maxValue = 1, .value = 1});
        GameObject* icon = &ui::MakeImage(card, row.none, ui::At({0, 1}, {990, row.y}, {80, 80}),
                                          Palette::Danger, "SpeakerOff")
                                ->GetGameObject();
        icon->SetActive(false);
        // The string_view compares the text and not the pointers. Any row with another slider name
        // would be wired to the music level.
        if (std::string_view(row.slider) == "SoundSlider") {
            options->SoundSlider = slider;
            options->SoundNone = icon;
            slider->onValueChanged.push_back([options](float value) { options->SetSoundLevel(value); });
        } else {
            options->MusicSlider = slider;
            options->MusicNone = icon;
            slider->onValueChanged.push_back([options](float value) { options->SetMusicLevel(value); });
        }
    }
    // The mute pair works on the persistent sound settings.
    ui::MakeButton(
        card, "SoundOffButton", ui::At({0.5f, 0}, {-230, 210}, {400, 110}), Palette::Danger,
        "OptionsSoundOff",
        [] {
            // The instance is looked up at the click and not while building, so it need not exist
            // yet when the panel is made.
            if (OptionsIntro::Instance.IsValid()) {
                OptionsIntro::Instance->OffAllSound();
            }
        },
        40.0f);
    ui::MakeButton(
        card, "SoundOnButton", ui::At({0.5f, 0}, {230, 210}, {400, 110}), Palette::Good, "OptionsSoundOn",
        [] {
            if (OptionsIntro::Instance.IsValid()) {
                OptionsIntro::Instance->OnAllSound();
            }
        },
        40.0f);
    ui::MakeButton(
        card, "OptionsClose", ui::At({0.5f, 0}, {0, 70}, {360, 100}), Palette::Secondary, "ButtonClose",
        [options] { options->CloseOptionsPanel(); }, 44.0f);
    // Hidden until OpenOption. The returned component gives the caller something to connect an
    // opening button to.
    panel->SetActive(false);
    return options;
}

}  // namespace shell
