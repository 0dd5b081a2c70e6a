/*
 * Builds the reward screens in code and ties them to the menu. WithRewards wraps the menu's
 * profile builder: that runs first, then the reward builders, and ConnectProfile last, since it
 * looks up components the others have made. Controllers live under a shared RewardLogic object
 * while their visible panels belong to the menu. The remaining functions are the common pieces,
 * such as buttons, captions, overlays, sounds and looping clips, which CoinsWonScreen puts
 * together into the screen for won coins.
 */
#include "progression/rewards/RewardScreens.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/ui/Image.h"
#include "progression/profile/ProfileScript.h"
#include "progression/rewards/CheckRate.h"
#include "progression/rewards/CoinCountUp.h"
#include "progression/rewards/FortuneWheelManager.h"
#include "progression/rewards/FreeCoinsScript.h"
#include "progression/rewards/GetFreeCoins.h"
#include "progression/rewards/GiftCoinsPrefab.h"
#include "progression/rewards/GiftCoinsSpawner.h"
#include "progression/rewards/GiftController.h"
#include "progression/rewards/IntroReward.h"
#include "progression/rewards/MenuReward.h"
#include "progression/rewards/OpenGiftSound.h"
#include "progression/rewards/UiBody.h"
#include "shell/ui/UiKit.h"

namespace progression {

using engine::GameObject;
using engine::RectTransformDef;
using shell::ui::Palette;
namespace ui = shell::ui;

namespace {

// The dark outline shared by captions, titles and button labels.
constexpr engine::Color kTrim = engine::Color::FromBytes(22, 14, 48);

engine::Image* Picture(GameObject* parent, std::string name, const RectTransformDef& rect, std::string sprite,
                       engine::Color colour = Palette::White) {
    engine::Image* image = ui::MakeImage(parent, std::move(name), rect, colour, std::move(sprite));
    image->SetPreserveAspect(true);
    // Icons lie on top of buttons, and must not catch the taps meant for them.
    image->SetRaycastTarget(false);
    return image;
}

// One coin of a fountain: a gold coin that tilts, flies up and falls away.
GameObject* MakeThrownCoin(GameObject* parent) {
    engine::Image* coin = Picture(parent, "ThrownCoin", ui::Centered({0, -60}, {70, 70}), "Coin");
    // The body is added first because GiftCoinsPrefab acts on it through rb. A random spin of
    // either sign keeps the coins from turning alike.
    auto* body = coin->GetGameObject().AddComponent<UiBody>();
    body->spin = engine::Random::Range(-360.0f, 360.0f);
    auto* kick = coin->GetGameObject().AddComponent<GiftCoinsPrefab>();
    kick->rb = body;
    return &coin->GetGameObject();
}

}  // namespace

shell::MenuProgressionPanels RewardScreens::WithRewards(shell::MenuProgressionPanels panels) {
    // Copied out before panels.profile is replaced, so the new function can call the old one. It
    // may be empty, in which case there is no coin update to return.
    auto profile = panels.profile;
    panels.profile = [profile](GameObject* main) -> std::function<void()> {
        // Taken before the profile adds its panels. With 4 children before and 2 panels added,
        // index 4 puts the corners below those panels, which move to 5 and 6.
        const int before = main->GetTransform().ChildCount();
        std::function<void()> updateCoins = profile ? profile(main) : nullptr;
        // The entry buttons go under the profile's panels, the reward screens above them.
        GameObject* corners = ui::MakeGroup(main, "RewardCorners", ui::Fill());
        corners->GetTransform().SetSiblingIndex(before);
        BuildDaily(main, corners);
        BuildWheel(main, corners);
        BuildChest(main, corners);
        BuildFreeCoins(main, corners);
        BuildSocial(corners);
        BuildRatePrompt(main);
        // Has to follow the builders: a controller made after this call would keep an empty
        // Profile.
        ConnectProfile(main);
        return updateCoins;
    };
    return panels;
}

void RewardScreens::AddToIntro() {
    IntroReward::Create();
    // One step of the rate prompt's counter per start of the program, not per menu visit.
    GameObject::Create("CheckRate")->AddComponent<CheckRate>();
}

GameObject* RewardScreens::Logic(std::string name) {
    // The first caller creates the root and later ones share it. It is not a child of the menu, so
    // hiding a panel there does not switch off the controllers.
    GameObject* root = GameObject::Find("RewardLogic");
    if (root == nullptr) {
        root = GameObject::Create("RewardLogic");
    }
    GameObject* logic = GameObject::Create(std::move(name));
    logic->GetTransform().SetParent(&root->GetTransform(), false);
    // WireCount later picks up this source from the logic object.
    Sound(logic);
    return logic;
}

void RewardScreens::ConnectProfile(GameObject* main) {
    auto* profile = main->GetComponentInChildren<ProfileScript>(true);
    GameObject* logic = GameObject::Find("RewardLogic");
    // Controllers are then left without a profile; MenuReward, for one, still stores its coins and
    // only skips the refresh.
    if (profile == nullptr || logic == nullptr) {
        return;
    }
    // The profile is found under the menu, but the controllers are under RewardLogic, so the
    // searches below start from there.
    main = logic;
    if (auto* daily = main->GetComponentInChildren<MenuReward>(true)) {
        daily->Profile = profile;
    }
    if (auto* wheel = main->GetComponentInChildren<FortuneWheelManager>(true)) {
        wheel->Profile = profile;
    }
    if (auto* gifts = main->GetComponentInChildren<GiftController>(true)) {
        gifts->Profile = profile;
    }
    if (auto* free = main->GetComponentInChildren<GetFreeCoins>(true)) {
        free->Profile = profile;
    }
}

GameObject* RewardScreens::Overlay(GameObject* parent, std::string name) {
    engine::Image* shade =
        ui::MakeImage(parent, std::move(name), ui::Fill(), Palette::Background.WithAlpha(0.88f), "");
    // Built hidden; a controller shows it when its moment comes.
    shade->GetGameObject().SetActive(false);
    return &shade->GetGameObject();
}

engine::Button* RewardScreens::EntryButton(GameObject* parent, std::string name, glm::vec2 anchor,
                                           glm::vec2 position, std::string sprite,
                                           std::string_view captionKey, std::function<void()> onClick) {
    // The button's own label stays empty because the caption is a separate text that hangs at the
    // lower edge, below the icon.
    engine::Button* button = ui::MakeButton(parent, std::move(name), ui::At(anchor, position, {190, 190}),
                                            Palette::BackgroundLight, "", std::move(onClick));
    button->GetGameObject().GetComponent<engine::Image>()->SetSprite("Circle");
    Picture(&button->GetGameObject(), "Icon", ui::Centered({0, 8}, {150, 150}), std::move(sprite));
    engine::Text* caption = Caption(&button->GetGameObject(), "Caption",
                                    ui::At({0.5f, 0}, {0, -12}, {200, 70}), captionKey, 32.0f);
    caption->SetOutline(kTrim, 4.0f);
    // "Tägliche Belohnung" and its like go on two lines rather than shrink out of reading.
    engine::TextStyle style = caption->Style();
    style.wrap = true;
    style.minFontSize = 20.0f;
    caption->SetStyle(style);
    return button;
}

engine::Text* RewardScreens::Caption(GameObject* parent, std::string name, const RectTransformDef& rect,
                                     std::string_view key, float size) {
    engine::Text* text = ui::MakeLocalText(parent, std::move(name), rect, key, size, Palette::White,
                                           engine::TextAnchor::MiddleCenter, true);
    engine::TextStyle style = text->Style();
    // One line that shrinks to fit, down to half its size: a 96 title may go to 48, so a long
    // translation stays within its rectangle.
    style.wrap = false;
    style.autoSize = true;
    style.minFontSize = size * 0.5f;
    text->SetStyle(style);
    return text;
}

engine::Button* RewardScreens::WideButton(GameObject* parent, std::string name, const RectTransformDef& rect,
                                          engine::Color colour, std::string_view key,
                                          std::function<void()> onClick) {
    engine::Button* button = ui::MakeButton(parent, std::move(name), rect, colour, key, std::move(onClick));
    // The label is a child made by MakeButton and found by name; the button is left as it is when
    // there is none.
    if (auto* label = button->GetGameObject().GetTransform().Find("Label")) {
        auto* text = label->Owner().GetComponent<engine::Text>();
        engine::TextStyle style = text->Style();
        style.wrap = false;
        style.autoSize = true;
        style.minFontSize = 22.0f;
        style.outlineColor = kTrim;
        style.outlineWidth = 3.0f;
        text->SetStyle(style);
    }
    return button;
}

engine::Button* RewardScreens::CloseButton(GameObject* parent, std::string name, glm::vec2 position,
                                           std::function<void()> onClick) {
    engine::Button* button = ui::MakeButton(parent, std::move(name), ui::Centered(position, {110, 110}),
                                            Palette::Danger, "", std::move(onClick));
    button->GetGameObject().GetComponent<engine::Image>()->SetSprite("Circle");
    button->SetCancel(true);
    // The cross is literal text, not a translation key, so it is the same in each language.
    ui::MakeText(&button->GetGameObject(), "Cross", ui::Fill(), "X", 56.0f, Palette::White,
                 engine::TextAnchor::MiddleCenter, true);
    return button;
}

// A plain image with no click handler, made to stand in the same rectangle as a live button so
// that a controller can show one or the other.
GameObject* RewardScreens::GreyedCopy(GameObject* parent, std::string name, const RectTransformDef& rect,
                                      std::string_view key) {
    engine::Image* face = ui::MakeImage(parent, std::move(name), rect, Palette::Muted);
    // The label keeps a margin of 15 at the sides and 10 above and below: a 400 by 130 face leaves
    // it 370 by 110.
    engine::Text* label = Caption(&face->GetGameObject(), "Label",
                                  ui::Centered({0, 0}, rect.sizeDelta - glm::vec2(30, 20)), key, 44.0f);
    label->SetColor(Palette::White.WithAlpha(0.8f));
    return &face->GetGameObject();
}

engine::AudioSource* RewardScreens::Sound(GameObject* object) {
    // Each call adds another source, so sounds that need their own volume or pitch get separate
    // ones.
    auto* source = object->AddComponent<engine::AudioSource>();
    return source;
}

// Expects owner to carry an AudioSource already, as objects from Logic do; count.Source takes
// whatever is found there.
void RewardScreens::WireCount(CoinCountUp& count, GameObject* owner, engine::Text* coinsText) {
    auto* ticks = ui::MakeGroup(owner, "CoinTicks", ui::Fill());
    // The ticks have their own source on a child, so MenuReward can lower their volume to 0.12
    // without making its button sounds quieter.
    count.Coinssource = Sound(ticks);
    count.Source = owner->GetComponent<engine::AudioSource>();
    count.CoinSound = engine::AudioClips::Get("coin");
    count.BonusSound = engine::AudioClips::Get("coin_bonus");
    count.CoinsText = coinsText;
}

engine::AnimationClip RewardScreens::Spin(float seconds) {
    engine::AnimationClip clip{.name = "Spin", .length = seconds, .wrapMode = engine::WrapMode::Loop};
    // Linear keys keep the speed even, and -360 looks the same as 0, so the loop has no visible
    // jump. At 12 seconds a turn this is 30 degrees a second.
    clip.Curve(
        "", engine::AnimatedProperty::RotationZ,
        {{0.0f, 0.0f, engine::Interpolation::Linear}, {seconds, -360.0f, engine::Interpolation::Linear}});
    return clip;
}

engine::AnimationClip RewardScreens::Pulse(float amount, float seconds) {
    using engine::AnimatedProperty;
    using engine::Interpolation;
    engine::AnimationClip clip{.name = "Pulse", .length = seconds, .wrapMode = engine::WrapMode::Loop};
    // The same curve on both axes keeps the proportions. An amount of 0.1 goes from 1 to 1.1 at
    // half time and back to 1, where the next loop starts.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.Curve("", axis,
                   {{0.0f, 1.0f, Interpolation::Smooth},
                    {seconds * 0.5f, 1.0f + amount, Interpolation::Smooth},
                    {seconds, 1.0f, Interpolation::Smooth}});
    }
    return clip;
}

// Returns the parts a controller needs. Both buttons are made with empty handlers, so the caller
// has to connect them, and the root starts hidden.
RewardScreens::CoinsWon RewardScreens::CoinsWonScreen(GameObject* parent, std::string name) {
    CoinsWon won;
    won.root = Overlay(parent, std::move(name));
    engine::Image* rays = Picture(won.root, "Rays", ui::Centered({0, 60}, {900, 900}), "RewardRays",
                                  Palette::Gold.WithAlpha(0.8f));
    rays->GetGameObject().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Spin(12.0f)}, .autoplay = "Spin"});
    // The thrown coins fly behind the title and the number.
    GameObject* thrown = ui::MakeGroup(won.root, "ThrownCoins", ui::Fill());
    engine::Text* title =
        Caption(won.root, "WonTitle", ui::Centered({0, 390}, {1100, 130}), "RewardYouWon", 96.0f);
    title->SetOutline(kTrim, 6.0f);
    Picture(won.root, "WonCoin", ui::Centered({0, 120}, {260, 260}), "Coin");
    won.coins = ui::MakeText(won.root, "WonCoins", ui::Centered({0, -70}, {700, 140}), "0", 120.0f,
                             Palette::Gold, engine::TextAnchor::MiddleCenter, true);
    won.coins->SetOutline(kTrim, 7.0f);
    GameObject* spawner = ui::MakeGroup(thrown, "CoinFountain", ui::Centered({0, 120}, {10, 10}));
    auto* fountain = spawner->AddComponent<GiftCoinsSpawner>();
    // The template's function runs long after this one has returned, once per coin, so it captures
    // its own reference to the layer by value.
    const engine::ObjectRef layer = thrown;
    fountain->CoinsPrefab = engine::Template{"ThrownCoin", [layer] {
                                                 return MakeThrownCoin(layer.Get());
                                             }};
    // A separate source lets the fountain's coins play at a quarter volume while the whoosh on the
    // root keeps its own.
    fountain->Source = Sound(spawner);
    fountain->Source->SetVolume(0.25f);
    fountain->CoinsSound = engine::AudioClips::Get("coin");
    // Sits on the root itself, so its OnEnable, and with it the pair of sounds, follows each
    // showing of the screen.
    auto* whoosh = won.root->AddComponent<OpenGiftSound>();
    whoosh->Source = Sound(won.root);
    whoosh->WooshSound = engine::AudioClips::Get("whoosh");
    // Names start with the root's name, so a screen called Gift gets GiftX2, and several such
    // screens keep their buttons apart.
    won.x2 = WideButton(won.root, won.root->Name() + "X2", ui::Centered({-230, -260}, {400, 130}),
                        Palette::Good, "LevelUpDouble", {});
    Picture(&won.x2->GetGameObject(), "Video", ui::At({0, 0.5f}, {-10, 50}, {80, 60}), "RewardVideo");
    // Same place and size as the live button, so swapping them when no video is ready does not
    // shift the layout.
    won.x2Disabled = GreyedCopy(won.root, won.root->Name() + "X2Off", ui::Centered({-230, -260}, {400, 130}),
                                "LevelUpDouble");
    won.close = WideButton(won.root, won.root->Name() + "Collect", ui::Centered({230, -260}, {400, 130}),
                           Palette::Primary, "RewardCollect", {});
    return won;
}

}  // namespace progression
