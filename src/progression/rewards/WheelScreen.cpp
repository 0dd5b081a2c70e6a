/*
 * Builds the wheel's entry button, its spin overlay and its win screen, and hands their parts to
 * one FortuneWheelManager. The manager sits on a separate logic object that stays active, so it
 * can work while the screens are hidden. It is created first because the buttons bind their clicks
 * to its methods.
 */
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/ui/Image.h"
#include "progression/rewards/FortuneWheelManager.h"
#include "progression/rewards/RewardScreens.h"
#include "shell/ui/UiKit.h"

namespace progression {

using engine::GameObject;
using shell::ui::Palette;
namespace ui = shell::ui;

namespace {

constexpr engine::Color kTrim = engine::Color::FromBytes(22, 14, 48);

}  // namespace

void RewardScreens::BuildWheel(GameObject* main, GameObject* corner) {
    GameObject* logic = Logic("FortuneWheel");
    auto* wheel = logic->AddComponent<FortuneWheelManager>();
    // This source is looked up, not added, so it relies on Logic() having put one on the object.
    wheel->Source = logic->GetComponent<engine::AudioSource>();
    GameObject* spinSound = ui::MakeGroup(logic, "SpinSound", ui::Fill());
    // The spin sound gets a source of its own, so that looping applies to it alone and not to the
    // clicks played through Source.
    wheel->CircleSource = Sound(spinSound);
    wheel->CircleSource->SetLoop(true);
    wheel->ButtonSound = engine::AudioClips::Get("click");
    wheel->ButtonBackSound = engine::AudioClips::Get("click_back");
    wheel->SpinSound = engine::AudioClips::Get("spin");
    wheel->CashSound = engine::AudioClips::Get("cash");

    // Shown only while a turn is due, so the wheel screen opens only then.
    engine::Button* entry = EntryButton(corner, "SpinBonusButton", {0, 1}, {360, -105}, "RewardWheel",
                                        "WheelTitle", ui::Call(wheel, &FortuneWheelManager::OpenSpinCanvas));
    // Only the Icon child turns, which keeps the caption below it level. The lookup relies on
    // EntryButton naming its picture "Icon".
    entry->GetGameObject().GetTransform().Find("Icon")->Owner().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Spin(6.0f)}, .autoplay = "Spin"});
    entry->GetGameObject().SetActive(false);
    wheel->SpinBonusButton = &entry->GetGameObject();

    GameObject* canvas = Overlay(main, "SpinCanvas");
    wheel->SpinCanvas = canvas;
    Caption(canvas, "Title", ui::Centered({0, 460}, {1100, 120}), "WheelTitle", 84.0f)
        ->SetOutline(kTrim, 6.0f);
    CloseButton(canvas, "CloseSpinCanvas", {760, 440},
                ui::Call(wheel, &FortuneWheelManager::CloseSpinCanvas));
    // The rim is 720 across and the wheel over it 684, which leaves an 18-unit gold ring showing.
    // As a sibling of the wheel, it does not turn with it.
    ui::MakeImage(canvas, "Rim", ui::Centered({0, -50}, {720, 720}), Palette::Gold, "Circle")
        ->SetRaycastTarget(false);
    engine::Image* circle =
        ui::MakeImage(canvas, "Circle", ui::Centered({0, -50}, {684, 684}), Palette::White, "RewardWheel");
    circle->SetRaycastTarget(false);
    wheel->Circle = &circle->GetGameObject();
    // The prizes ride on the wheel, each in the middle of its sector, reading outward.
    for (size_t k = 0; k < FortuneWheelManager::kSectorAngles.size(); ++k) {
        const float angle = FortuneWheelManager::kSectorAngles[k];
        // Sector angles count from the top, hence the added 90. An angle of 22.5 puts the label at
        // about (-88, 212), inside the coloured slices, which reach about 301 units out.
        const float radians = glm::radians(90.0f + angle);
        engine::Text* prize =
            ui::MakeText(&circle->GetGameObject(), "Prize" + std::to_string(k),
                         ui::Centered({230.0f * std::cos(radians), 230.0f * std::sin(radians)}, {200, 80}),
                         std::to_string(FortuneWheelManager::kPrizes[k]), 54.0f, Palette::White,
                         engine::TextAnchor::MiddleCenter, true);
        prize->SetOutline(kTrim, 5.0f);
        // Turning the label by the same angle points its up direction away from the hub.
        prize->GetGameObject().GetTransform().SetLocalEulerAngles({0, 0, angle});
    }
    // The pointer is added after the wheel to lie over it. Its tip falls near y = 250, about where
    // the coloured slices end at the top.
    ui::MakeImage(canvas, "Pointer", ui::Centered({0, 300}, {100, 110}), Palette::White, "RewardPointer")
        ->SetRaycastTarget(false);
    engine::Button* go = WideButton(canvas, "TurnWheel", ui::Centered({0, -470}, {440, 120}), Palette::Good,
                                    "WheelSpin", ui::Call(wheel, &FortuneWheelManager::TurnWheel));
    wheel->GoButton = &go->GetGameObject();
    // The greyed copy takes the same rect as the live button, so swapping the two looks like one
    // button changing state. The live one starts visible.
    wheel->DisableGoButton =
        GreyedCopy(canvas, "TurnWheelOff", ui::Centered({0, -470}, {440, 120}), "WheelSpin");
    wheel->DisableGoButton->SetActive(false);

    // The win screen hangs from the main screen and not from the spin overlay, so hiding the
    // overlay does not hide it.
    CoinsWon won = CoinsWonScreen(main, "CoinsWinCanvas");
    wheel->CoinsWinCanvas = won.root;
    // CoinsWonScreen takes no handlers, so the clicks are attached to the buttons it returns.
    won.x2->onClick.emplace_back(ui::Call(wheel, &FortuneWheelManager::BonusButton));
    won.close->onClick.emplace_back(ui::Call(wheel, &FortuneWheelManager::CloseGiftCanvas));
    wheel->X2Button = &won.x2->GetGameObject();
    wheel->DisabledButton = won.x2Disabled;
    WireCount(wheel->Count, logic, won.coins);
}

}  // namespace progression
