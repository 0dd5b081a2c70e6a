/*
 * Builds the first scene in code: services first, then camera, sound and one canvas holding the
 * consent card and the intro panel. The Intro and IntroLanguage components sit on the canvas
 * before the widgets exist, and each widget is handed to their fields as it is made. The panel,
 * its logos and the card are left hidden, so nothing here decides what the player sees first.
 * Button presses go straight to component methods through small lambdas that hold raw pointers to
 * objects of this scene.
 */
#include "shell/intro/IntroScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Camera.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"
#include "shell/intro/Intro.h"
#include "shell/keys/SettingsKeys.h"
#include "shell/language/IntroLanguage.h"
#include "shell/options/OptionsIntro.h"
#include "shell/seats/ColorManager.h"
#include "shell/ui/UiKit.h"

namespace shell {

namespace {

using engine::GameObject;
using engine::RectTransformDef;
using ui::Palette;

// This sizes the accent array and drives the loop in BuildLogo. A value below the number of
// colours listed there does not compile, while a larger one leaves the extra accents
// value-initialised, so change both together.
constexpr int kLogoVariants = 11;

}  // namespace

// GameData gets its key lists only after AddComponent has returned, so they cannot be relied on
// during that call. The lists arrive expanded: a pattern such as "Color{seat}" is handed over as
// four real key names.
void BuildPersistentServices() {
    GameData* data = GameObject::Create("GameData")->AddComponent<GameData>();
    data->Keys = BackedUpKeys(engine::SettingType::Int);
    data->KeysName = BackedUpKeys(engine::SettingType::String);
    GameObject::Create("OptionsIntro")->AddComponent<OptionsIntro>();
    GameObject::Create("AchievUnlock")->AddComponent<AchievUnlock>();
    GameObject::Create("ColorManager")->AddComponent<ColorManager>();
}

namespace {

// A slow breathing scale, so the logo feels alive while the menu loads.
engine::AnimationClip LogoPulse() {
    using engine::AnimatedProperty;
    using engine::Interpolation;
    // The first and last keys have the same scale, so the loop restarts without a jump. Halfway,
    // at 1 s, the scale is 1.06, which takes the 1240 wide badge to about 1314.
    engine::AnimationClip clip{.name = "LogoPulse", .length = 2.0f, .wrapMode = engine::WrapMode::Loop};
    // Both axes get the same curve, because scaling only one would stretch the logo.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.Curve("", axis,
                   {{0.0f, 1.0f, Interpolation::Smooth},
                    {1.0f, 1.06f, Interpolation::Smooth},
                    {2.0f, 1.0f, Interpolation::Smooth}});
    }
    return clip;
}

// Makes one logo group for each variant and appends its title and its root to two lists of
// IntroLanguage in the same pass. Index i therefore means the same variant in LogoText and in
// Languages, provided both lists were empty before; skipping one of the two appends would shift
// them apart.
void BuildLogo(GameObject* panel, IntroLanguage& language) {
    const engine::Color accents[kLogoVariants] = {Palette::Danger,    Palette::Primary,  Palette::Good,
                                                  Palette::Secondary, Palette::Gold,     Palette::Danger,
                                                  Palette::Secondary, Palette::Primary,  Palette::Good,
                                                  Palette::Gold,      Palette::Secondary};
    for (int variant = 0; variant < kLogoVariants; ++variant) {
        GameObject* logo =
            ui::MakeGroup(panel, "Logo" + std::to_string(variant), ui::Centered({0, 110}, {1400, 420}));
        // Each variant starts hidden, as all of them share the same place on the panel and would
        // otherwise overlap.
        logo->SetActive(false);
        logo->AddComponent<engine::Animation>(
            engine::AnimationDef{.clips = {LogoPulse()}, .autoplay = "LogoPulse"});
        ui::MakeImage(logo, "Badge", ui::Centered({0, 0}, {1240, 300}), accents[variant]);
        // The faint strip stays within the upper half of the badge: centred at 70 and 110 high, it
        // covers 15 to 125, while the badge reaches up to 150.
        ui::MakeImage(logo, "BadgeShine", ui::Centered({0, 70}, {1160, 110}),
                      Palette::White.WithAlpha(0.18f));
        engine::Text* title = ui::MakeText(logo, "Title", ui::Centered({0, 6}, {1180, 260}), "COUCHFEST",
                                           170.0f, Palette::White, engine::TextAnchor::MiddleCenter, true);
        title->SetOutline(Palette::Ink, 6.0f);
        language.LogoText.emplace_back(title);
        for (int bit = 0; bit < 4; ++bit) {
            // The spots straddle the badge's side edges, which lie at 620 either way: the piece at
            // -700 is 180 wide and covers -790 to -610.
            const glm::vec2 spots[4] = {{-700, 150}, {680, 170}, {-660, -160}, {700, -140}};
            ui::MakeImage(logo, "Confetti", ui::Centered(spots[bit], {180, 180}), Palette::White, "Confetti");
        }
        language.Languages.emplace_back(logo);
    }
}

}  // namespace

// Runs once from top to bottom, and the order matters where a later step uses an earlier pointer.
// Both callbacks in the services may be left empty.
void BuildIntroScene(const IntroServices& services) {
    BuildPersistentServices();
    // Calling an empty std::function throws, hence the test here and the one for adverts below.
    if (services.persistent) {
        services.persistent();
    }

    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>(
        engine::CameraDef{.orthographicSize = 5.0f, .background = Palette::Background});
    camera->AddComponent<FPSscript>();

    GameObject* audio = GameObject::Create("Audio");
    auto* introSource = audio->AddComponent<engine::AudioSource>(
        engine::AudioSourceDef{.clip = engine::AudioClips::Get("win_jingle"), .volume = 0.8f});
    // Clicks play through a source of their own, apart from the one that holds the jingle and its
    // volume.
    GameObject* clicks = GameObject::Create("Clicks", audio);
    auto* clickSource = clicks->AddComponent<engine::AudioSource>();

    // Without an advertising callback this is null, and Intro receives that null as its AdManager.
    GameObject* adManager = services.adverts ? services.adverts() : nullptr;

    GameObject* canvas = ui::MakeCanvas("IntroCanvas");
    ui::MakeImage(canvas, "Background", ui::Fill(), Palette::Background, "");
    ui::MakeImage(canvas, "GlowLeft", ui::At({0, 0}, {160, 140}, {900, 900}), Palette::BackgroundLight,
                  "Circle");
    ui::MakeImage(canvas, "GlowRight", ui::At({1, 1}, {-120, -100}, {760, 760}), Palette::BackgroundLight,
                  "Circle");

    auto* language = canvas->AddComponent<IntroLanguage>();
    auto* intro = canvas->AddComponent<Intro>();
    intro->AdManager = adManager;
    intro->IntroSource = introSource;
    intro->Source = clickSource;
    intro->ButtonSound = engine::AudioClips::Get("click");

    GameObject* introPanel = ui::MakeGroup(canvas, "IntroPanel", ui::Fill());
    introPanel->SetActive(false);
    intro->IntroPanel = introPanel;
    // The logos need both the panel as parent and the language component to register with, so this
    // call has to follow the creation of both.
    BuildLogo(introPanel, *language);
    language->LoadingText =
        ui::MakeText(introPanel, "LoadingText", ui::At({0.5f, 0}, {0, 150}, {900, 80}), "LOADING...", 52.0f,
                     Palette::White.WithAlpha(0.85f), engine::TextAnchor::MiddleCenter, true);

    // MakeImage returns the image component, but Intro keeps the whole object, since showing and
    // hiding work on objects.
    intro->PolicyBG = &ui::MakeImage(canvas, "PolicyBG", ui::Fill(), Palette::Shade, "")->GetGameObject();
    intro->PolicyBG->SetActive(false);

    GameObject* card = &ui::MakeImage(canvas, "PolicyPanel", ui::Centered({0, 0}, {1180, 860}), Palette::Card)
                            ->GetGameObject();
    card->SetActive(false);
    intro->PolicyPanel = card;
    ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -90}, {1000, 100}), "ConsentTitle", 68.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    ui::MakeLocalText(card, "AgeQuestion", ui::At({0.5f, 1}, {0, -210}, {1000, 70}), "ConsentAgeQuestion",
                      46.0f, Palette::InkSoft);
    // Whole numbers from 0 to 99. The label beside it starts as a dash, not as the slider's 0, so
    // an untouched slider does not read as an age.
    intro->AgeSlider =
        ui::MakeSlider(card, "AgeSlider", ui::At({0.5f, 1}, {-80, -320}, {760, 72}),
                       engine::SliderDef{.minValue = 0, .maxValue = 99, .value = 0, .wholeNumbers = true});
    intro->AgeText = ui::MakeText(card, "AgeText", ui::At({0.5f, 1}, {420, -320}, {160, 90}), "-", 72.0f,
                                  Palette::Primary, engine::TextAnchor::MiddleCenter, true);

    // The tick box is a button of its own, so its click sound and the confirm button follow it.
    engine::Image* box =
        ui::MakeImage(card, "PolicyTick", ui::At({0, 1}, {140, -470}, {96, 96}), Palette::White);
    box->SetColor(engine::Color::FromBytes(232, 226, 214));
    engine::Image* tick = ui::MakeImage(&box->GetGameObject(), "Tick", ui::Fill(), Palette::Good, "Tick");
    // The tick covers the whole box, so it is taken out of hit testing and presses land on the
    // box, which carries the button.
    tick->SetRaycastTarget(false);
    auto* tickBox = box->GetGameObject().AddComponent<ConfirmButton>();
    tickBox->CorrectImg = &tick->GetGameObject();
    tickBox->Source = clickSource;
    tickBox->ButtonSound = engine::AudioClips::Get("click");
    tickBox->ButtonSoundBack = engine::AudioClips::Get("click_back");
    // The captured pointer stays good as long as the button does, because both components live on
    // the box.
    box->GetGameObject().AddComponent<engine::Button>()->onClick.push_back(
        [tickBox] { tickBox->PressButton(); });
    intro->PolicyTick = tickBox;
    // The pivot on the left middle makes x = 220 the left edge of the text, not its centre. It
    // runs from there to 1100 on the 1180 wide card, level with the tick box.
    ui::MakeLocalText(card, "Accept",
                      RectTransformDef{.anchorMin = {0, 1},
                                       .anchorMax = {0, 1},
                                       .pivot = {0, 0.5f},
                                       .anchoredPosition = {220, -470},
                                       .sizeDelta = {880, 130}},
                      "ConsentAccept", 40.0f, Palette::Ink, engine::TextAnchor::MiddleLeft);

    auto* link = GameObject::Create("PolicyLinkTarget", card)->AddComponent<OpenPolicyURL>();
    engine::Button* policyLink = ui::MakeButton(
        card, "PolicyLink", ui::At({0.5f, 1}, {0, -600}, {1000, 80}), Palette::Card, "ConsentPolicyLink",
        [link] { link->OpenMyURL(); }, 40.0f, Palette::Secondary);
    // Pressed, the link shows its address, which may be long: it shrinks on its line.
    engine::Text* linkText =
        policyLink->GetGameObject().GetTransform().Children().back()->Owner().GetComponent<engine::Text>();
    // This is a copy, so the changes below take effect only when SetStyle hands it back.
    engine::TextStyle linkStyle = linkText->Style();
    linkStyle.wrap = false;
    linkStyle.autoSize = true;
    linkStyle.minFontSize = 18.0f;
    linkText->SetStyle(linkStyle);
    link->LinkText = linkText;
    // Add the underline only after the label has been looked up: that lookup takes the button's
    // last child, and an image added earlier would stand in its place.
    ui::MakeImage(&policyLink->GetGameObject(), "Underline", ui::At({0.5f, 0}, {0, 10}, {420, 6}),
                  Palette::Secondary, "");

    // The confirm caption follows the device language through IntroLanguage, not the strings table.
    engine::Button* yes = ui::MakeButton(card, "YesButton", ui::At({0.5f, 0}, {0, 110}, {560, 130}),
                                         Palette::Primary, "", [intro] { intro->Confirm(); });
    language->YesButtonText = ui::MakeText(&yes->GetGameObject(), "Label", ui::Fill(), "Confirm", 56.0f,
                                           Palette::White, engine::TextAnchor::MiddleCenter, true);
    // The button starts locked, and the tick box receives it as YesButton at the end of this
    // function.
    yes->SetInteractable(false);
    intro->ConfirmButton = yes;
    intro->MissingText = ui::MakeText(card, "MissingText", ui::At({0.5f, 0}, {0, 197}, {1000, 44}), "", 30.0f,
                                      Palette::Danger, engine::TextAnchor::MiddleCenter, true);
    // This link is made last because the tick box is built before the confirm button exists.
    tickBox->YesButton = yes;
}

}  // namespace shell
