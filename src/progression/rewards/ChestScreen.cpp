/*
 * Builds four pieces of the menu's rewards: the gift chest, the free-coins offers, the rate prompt
 * and the social buttons. Each builder makes a logic object, puts a controller component on it,
 * then creates the widgets and stores them in the controller's fields. Buttons call back into that
 * controller, so after building, control lies there and not here. Widgets that depend on the
 * controller's state are mostly created hidden and left for it to show.
 */
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/ui/Image.h"
#include "progression/rewards/FreeCoinsScript.h"
#include "progression/rewards/GetFreeCoins.h"
#include "progression/rewards/RateScript.h"
#include "progression/rewards/RewardScreens.h"
#include "progression/rewards/SocialLinks.h"
#include "progression/rewards/TimeController.h"
#include "shell/ui/UiKit.h"

namespace progression {

using engine::GameObject;
using shell::ui::Palette;
namespace ui = shell::ui;

namespace {

constexpr engine::Color kTrim = engine::Color::FromBytes(22, 14, 48);

// One loop rests for 1.6 s, then swings to 9, -9 and 5 degrees within 0.8 s. The first and last
// keys are both 0, so the loop restarts without a jump.
engine::AnimationClip Wobble() {
    using engine::AnimatedProperty;
    using engine::Interpolation;
    engine::AnimationClip clip{.name = "Wobble", .length = 2.4f, .wrapMode = engine::WrapMode::Loop};
    clip.Curve("", AnimatedProperty::RotationZ,
               {{0.0f, 0.0f, Interpolation::Smooth},
                {1.6f, 0.0f, Interpolation::Smooth},
                {1.8f, 9.0f, Interpolation::Smooth},
                {2.0f, -9.0f, Interpolation::Smooth},
                {2.2f, 5.0f, Interpolation::Smooth},
                {2.4f, 0.0f, Interpolation::Smooth}});
    return clip;
}

}  // namespace

// The shut chest and the gift button are built in one place, so the controller can swap one for
// the other without anything moving. The coins screen goes on main, apart from the corner widgets.
void RewardScreens::BuildChest(GameObject* main, GameObject* corner) {
    GameObject* logic = Logic("GiftChest");
    auto* chest = logic->AddComponent<TimeController>();
    chest->Source = logic->GetComponent<engine::AudioSource>();
    chest->ButtonSound = engine::AudioClips::Get("open");
    chest->CashSound = engine::AudioClips::Get("cash");

    // The shut chest's place: a dim chest with the countdown until it is ready again.
    GameObject* place = ui::MakeGroup(corner, "ChestPlace", ui::At({1, 1}, {-140, -105}, {190, 190}));
    // The dim picture and the countdown share this group, so switching the group switches both.
    GameObject* shut = ui::MakeGroup(place, "ChestShut", ui::Fill());
    chest->Shut = shut;
    // The picture takes no raycasts, so it cannot catch a tap meant for something else.
    ui::MakeImage(shut, "Shut", ui::Centered({0, 8}, {140, 140}), Palette::White.WithAlpha(0.35f),
                  "RewardChest")
        ->SetRaycastTarget(false);
    engine::Text* timer = ui::MakeText(shut, "GiftTimer", ui::At({0.5f, 0}, {0, -6}, {200, 50}), "", 30.0f,
                                       Palette::White, engine::TextAnchor::MiddleCenter, true);
    timer->SetOutline(kTrim, 4.0f);
    // This is a local copy of the style; the changes take effect only through SetStyle below.
    // Without wrapping, and with the size free to shrink to 18, the countdown stays on one line in
    // its 200 unit box.
    engine::TextStyle timerStyle = timer->Style();
    timerStyle.wrap = false;
    timerStyle.autoSize = true;
    timerStyle.minFontSize = 18.0f;
    timer->SetStyle(timerStyle);
    chest->GiftTimer = timer;
    engine::Button* gift = EntryButton(place, "GiftButton", {0.5f, 0.5f}, {0, 0}, "RewardChest", "ChestTitle",
                                       ui::Call(chest, &TimeController::GiftButton));
    // The wobble sits on the icon child, so the button itself and its tap area stay still. The
    // result of Find is used unchecked, so EntryButton has to supply a child named Icon.
    gift->GetGameObject().GetTransform().Find("Icon")->Owner().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Wobble()}, .autoplay = "Wobble"});
    // Hidden until the controller shows it through Gift.
    gift->GetGameObject().SetActive(false);
    chest->Gift = &gift->GetGameObject();

    CoinsWon won = CoinsWonScreen(main, "GiftCanvas");
    chest->GiftCanvas = won.root;
    // CoinsWonScreen is used for several rewards and does not know its owner, so the handlers for
    // doubling and closing are attached here.
    won.x2->onClick.emplace_back(ui::Call(chest, &TimeController::BonusButton));
    won.close->onClick.emplace_back(ui::Call(chest, &TimeController::CloseGiftCanvas));
    chest->X2Button = &won.x2->GetGameObject();
    chest->DisabledButton = won.x2Disabled;
    WireCount(chest->Count, logic, won.coins);
}

// Two separate offers are built here, each with its own controller and logic object: the panel
// opened from the corner, run by GetFreeCoins, and the single button under the chest, run by
// FreeCoinsScript. They share no state in this builder.
void RewardScreens::BuildFreeCoins(GameObject* main, GameObject* corner) {
    GameObject* logic = Logic("FreeCoinsPanel");
    auto* panelLogic = logic->AddComponent<GetFreeCoins>();
    panelLogic->Source = logic->GetComponent<engine::AudioSource>();
    panelLogic->CashSound = engine::AudioClips::Get("cash");
    panelLogic->ButtonSound = engine::AudioClips::Get("click");
    panelLogic->ButtonBackSound = engine::AudioClips::Get("click_back");
    // Anchored to the same corner and at the same height as the chest, 230 units to its left.
    EntryButton(corner, "OpenFreeCoins", {1, 1}, {-370, -105}, "Coin", "FreeCoinsTitle",
                ui::Call(panelLogic, &GetFreeCoins::OpenPanel));

    GameObject* panel = Overlay(main, "FreeCoinsPanel");
    panelLogic->FreeCoinsPanel = panel;
    ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1100, 640}), Palette::BackgroundLight);
    Caption(panel, "Title", ui::Centered({0, 220}, {900, 110}), "FreeCoinsTitle", 76.0f)
        ->SetOutline(kTrim, 5.0f);
    CloseButton(panel, "ClosePanel", {500, 270}, ui::Call(panelLogic, &GetFreeCoins::ClosePanel));
    ui::MakeImage(panel, "Coin", ui::Centered({-330, 20}, {200, 200}), Palette::White, "Coin")
        ->SetRaycastTarget(false);
    engine::Text* info =
        ui::MakeLocalText(panel, "Info", ui::Centered({110, 20}, {640, 200}), "FreeCoinsInfo", 46.0f,
                          Palette::White, engine::TextAnchor::MiddleLeft, true);
    // The text may shrink to 26 so that a longer translation still fits the box beside the coin.
    engine::TextStyle style = info->Style();
    style.autoSize = true;
    style.minFontSize = 26.0f;
    info->SetStyle(style);
    // Centred on the same point as the watch button built next. While that button is hidden, this
    // caption is what the player sees there.
    Caption(panel, "Later", ui::Centered({0, -210}, {700, 90}), "FreeCoinsLater", 44.0f);
    engine::Button* watch =
        WideButton(panel, "WatchVideo", ui::Centered({0, -210}, {520, 130}), Palette::Good, "FreeCoinsWatch",
                   ui::Call(panelLogic, &GetFreeCoins::WatchVideo));
    // A child of the button, so it appears and disappears with it.
    ui::MakeImage(&watch->GetGameObject(), "Video", ui::At({0, 0.5f}, {-10, 50}, {80, 60}), Palette::White,
                  "RewardVideo")
        ->SetRaycastTarget(false);
    watch->GetGameObject().SetActive(false);
    panelLogic->FreeCoinsButton = &watch->GetGameObject();

    // The twin: one button under the chest that lights up when its own wait is over.
    GameObject* buttonLogic = Logic("FreeCoinsButton");
    auto* twin = buttonLogic->AddComponent<FreeCoinsScript>();
    twin->Source = buttonLogic->GetComponent<engine::AudioSource>();
    twin->CashSound = engine::AudioClips::Get("cash");
    twin->ButtonSound = engine::AudioClips::Get("click");
    // Between the chest's caption and the board-game card, touching neither.
    const engine::RectTransformDef rect = ui::At({1, 1}, {-250, -302}, {380, 100});
    // The offer and its greyed copy use the same rect, so changing from one to the other does not
    // shift the layout. If one is moved, the other follows.
    engine::Button* offer = WideButton(corner, "FreeCoinsGift", rect, Palette::Good, "FreeCoinsWatch",
                                       ui::Call(twin, &FreeCoinsScript::GiftButton));
    offer->GetGameObject().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Pulse(0.05f, 0.9f)}, .autoplay = "Pulse"});
    offer->GetGameObject().SetActive(false);
    // In this controller X2Button holds the offer button itself, and DisabledButton its greyed
    // copy.
    twin->X2Button = &offer->GetGameObject();
    twin->DisabledButton = GreyedCopy(corner, "FreeCoinsGiftOff", rect, "FreeCoinsWatch");
}

// The prompt is built with its alternatives stacked: two texts in one place and two refusal
// buttons in another, all hidden. RateScript has to show the ones it wants; only the rate button
// is left visible from the start.
void RewardScreens::BuildRatePrompt(GameObject* main) {
    GameObject* logic = Logic("RatePrompt");
    auto* rate = logic->AddComponent<RateScript>();
    rate->Source = logic->GetComponent<engine::AudioSource>();
    rate->ButtonSound = engine::AudioClips::Get("click");
    rate->ButtonBack = engine::AudioClips::Get("click_back");
    rate->OpenPanelSound = engine::AudioClips::Get("open");
    GameObject* panel = Overlay(main, "RatePanel");
    rate->RatePanel = panel;
    ui::MakeImage(panel, "Card", ui::Centered({0, 0}, {1100, 640}), Palette::BackgroundLight);
    Caption(panel, "Title", ui::Centered({0, 210}, {950, 110}), "RateTitle", 76.0f)->SetOutline(kTrim, 5.0f);
    // The stars stand 120 apart around the middle: x is -240, -120, 0, 120 and 240.
    for (int i = 0; i < 5; ++i) {
        ui::MakeImage(panel, "Star" + std::to_string(i),
                      ui::Centered({-240.0f + 120.0f * static_cast<float>(i), 80}, {100, 100}), Palette::Gold,
                      "RewardSparkle")
            ->SetRaycastTarget(false);
    }
    // Each key serves as both the object's name and its string key, and is paired with the list
    // that receives the text. The lists are reached by pointer so that the objects land in the
    // controller's own Text1 and Text2.
    for (const auto& [key, list] :
         {std::pair{"RateText1", &rate->Text1}, std::pair{"RateText2", &rate->Text2}}) {
        engine::Text* text = ui::MakeLocalText(panel, key, ui::Centered({0, -50}, {950, 130}), key, 44.0f,
                                               Palette::White, engine::TextAnchor::MiddleCenter, false);
        engine::TextStyle style = text->Style();
        style.autoSize = true;
        style.minFontSize = 24.0f;
        text->SetStyle(style);
        text->GetGameObject().SetActive(false);
        list->emplace_back(&text->GetGameObject());
    }
    WideButton(panel, "RateNow", ui::Centered({220, -220}, {400, 120}), Palette::Good, "RateNow",
               ui::Call(rate, &RateScript::RateNow));
    // Later and no share this position, so showing both at once would put one on top of the other.
    engine::Button* later = WideButton(panel, "RateLater", ui::Centered({-220, -220}, {400, 120}),
                                       Palette::Secondary, "RateLater", ui::Call(rate, &RateScript::Later));
    later->GetGameObject().SetActive(false);
    rate->LaterButton = &later->GetGameObject();
    engine::Button* no = WideButton(panel, "RateNo", ui::Centered({-220, -220}, {400, 120}), Palette::Muted,
                                    "EndPanelNoThanks", ui::Call(rate, &RateScript::NoThanks));
    no->GetGameObject().SetActive(false);
    rate->NoButton = &no->GetGameObject();
}

void RewardScreens::BuildSocial(GameObject* corner) {
    GameObject* logic = Logic("SocialLinks");
    auto* links = logic->AddComponent<SocialLinks>();
    // The handlers are in the same order as SocialButtons: index 0 opens page 1 and index 1 opens
    // page 2. Changing one order without the other would make a button open the wrong page.
    void (SocialLinks::*handlers[])() = {&SocialLinks::OpenSocialPage1, &SocialLinks::OpenSocialPage2};
    for (int i = 0; i < 2; ++i) {
        // Both buttons get the same rect and start hidden, so only one of them should be shown at
        // a time.
        engine::Button* button =
            WideButton(corner, "SocialPage" + std::to_string(i + 1), ui::At({1, 0}, {-105, 140}, {190, 150}),
                       Palette::Secondary, "", ui::Call(links, handlers[i]));
        ui::MakeImage(&button->GetGameObject(), "Icon", ui::Centered({0, 18}, {80, 80}), Palette::White,
                      "SeatFigure")
            ->SetRaycastTarget(false);
        Caption(&button->GetGameObject(), "Caption", ui::At({0.5f, 0}, {0, 26}, {190, 40}), "SocialButton",
                28.0f);
        button->GetGameObject().SetActive(false);
        // The at call throws if SocialButtons has fewer places than the loop has buttons.
        links->SocialButtons.at(static_cast<size_t>(i)) = &button->GetGameObject();
    }
}

}  // namespace progression
