/*
 * Builds the winner display of every seat on a canvas, plus a template for the floating coin
 * award. Each display is a swinging figure with crown and badge above a name label, wired to the
 * components that credit the score and colour the badge. Displays are made switched off and
 * returned in seat order; switching one on is what starts its components, so the credit waits
 * until a winner is shown.
 */
#include "shell/winners/WinnerDisplays.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/render/TextRenderer.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/ui/UiKit.h"
#include "shell/winners/DestroyByTime.h"
#include "shell/winners/PlayerWinNameRotation.h"
#include "shell/winners/SetCoinsInGame.h"
#include "shell/winners/SetPlayerScore.h"

namespace shell {

namespace {

using engine::GameObject;
using ui::Palette;

// Displays are 400 wide, so 40 units stay free between neighbours.
constexpr float kSeatSpacing = 440.0f;

// Swings 6 degrees to either side; the first and last keys are equal and the last lies at the
// clip's length, so the loop has no jump.
engine::AnimationClip WinnerSwing() {
    using engine::Interpolation;
    engine::AnimationClip clip{.name = "WinnerSwing", .length = 2.4f, .wrapMode = engine::WrapMode::Loop};
    clip.Curve("", engine::AnimatedProperty::RotationZ,
               {{0.0f, -6.0f, Interpolation::Smooth},
                {1.2f, 6.0f, Interpolation::Smooth},
                {2.4f, -6.0f, Interpolation::Smooth}});
    return clip;
}

GameObject* BuildDisplay(GameObject* canvas, int seat) {
    const std::string colour(kSeatColours[static_cast<size_t>(seat)]);
    // SetPlayerScore compares these names to find the seat, so they must match its list: seat 0
    // has no number, seat 2 is PlayerWin3.
    const std::string name = seat == 0 ? "PlayerWin" : "PlayerWin" + std::to_string(seat + 1);
    // Centres four seats around x 0: -660, -220, 220 and 660.
    const float x = (static_cast<float>(seat) - 1.5f) * kSeatSpacing;
    // Under the round's end banner, which must stay readable over the crowns.
    GameObject* display = ui::MakeGroup(canvas, name, ui::Centered({x, -60}, {400, 560}));

    GameObject* figure = ui::MakeGroup(display, "Figure", ui::At({0.5f, 1}, {0, -230}, {320, 380}));
    figure->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {WinnerSwing()}, .autoplay = "WinnerSwing"});
    ui::MakeImage(figure, "Crown", ui::At({0.5f, 1}, {0, -40}, {200, 110}), Palette::Gold, "Triangle")
        ->SetRaycastTarget(false);
    engine::Image* badge =
        ui::MakeImage(figure, "Badge", ui::At({0.5f, 0}, {0, 140}, {280, 280}), Palette::White, "Circle");
    badge->SetRaycastTarget(false);
    ui::MakeLocalText(&badge->GetGameObject(), "Title", ui::Centered({0, 0}, {250, 110}), "WinnerTitle",
                      50.0f, Palette::White, engine::TextAnchor::MiddleCenter, true)
        ->SetOutline(Palette::Ink, 3.0f);

    // A sibling of the figure, not its child, so it takes the tilt once instead of swinging along.
    GameObject* label = ui::MakeGroup(display, "NameLabel", ui::At({0.5f, 0}, {0, 70}, {400, 110}));
    label->AddComponent<PlayerWinNameRotation>()->AnimTransform = figure;
    // Made before the name, so it is drawn beneath it, 5 units to the right and down.
    engine::Text* shadow = ui::MakeText(label, "NameShadow", ui::Centered({5, -5}, {400, 110}), "", 58.0f,
                                        Palette::Ink.WithAlpha(0.6f), engine::TextAnchor::MiddleCenter, true);
    engine::Text* shown = ui::MakeText(label, "Name", ui::Fill(), "", 58.0f, Palette::White,
                                       engine::TextAnchor::MiddleCenter, true);
    shown->SetOutline(Palette::White, 5.0f);

    display->AddComponent<SetPlayerScore>();
    auto* colouring = display->AddComponent<PlayerColorCheck>();
    colouring->PlayerKey = "Color" + colour;
    colouring->IsUI = true;
    colouring->BlackColorCheck = true;
    colouring->Img = {badge};
    colouring->IsPlayerWin = true;
    colouring->TextName1 = shown;
    colouring->TextName2 = shadow;
    // Left on, each seat's display would start and credit its score, winner or not.
    display->SetActive(false);
    return display;
}

}  // namespace

std::array<engine::ObjectRef, kSeats> BuildWinnerDisplays(GameObject* canvas) {
    std::array<engine::ObjectRef, kSeats> displays;
    for (int seat = 0; seat < kSeats; ++seat) {
        displays[static_cast<size_t>(seat)] = BuildDisplay(canvas, seat);
    }
    return displays;
}

engine::Template CoinsAwardTemplate() {
    return engine::Template{"CoinsAward", [] {
                                GameObject* award = GameObject::Create("CoinsAward");
                                engine::TextRendererDef def;
                                def.style.fontSize = 0.8f;
                                def.style.bold = true;
                                def.style.color = Palette::Gold;
                                def.style.outlineColor = Palette::Ink;
                                def.style.outlineWidth = 0.06f;
                                def.sortingLayer = "PlayerWin";
                                auto* text = award->AddComponent<engine::TextRenderer>(def);
                                award->AddComponent<SetCoinsInGame>()->CoinsText = text;
                                // IsPool stays false, so the award is destroyed, not switched off,
                                // after its 2 seconds.
                                award->AddComponent<DestroyByTime>()->LifeTime = 2.0f;
                                return award;
                            }};
}

}  // namespace shell
