/*
 * Assembles the dynamite round: ground and barrels, one thrower per seat facing the campfire, the
 * HUD and the end buttons. BuildDynamiteScene() runs the steps in a fixed order. BeginRoundScene()
 * yields the controller that every later step fills, the seat figures follow, and
 * FinishRoundScene() returns the canvas the pills, fuse clock and buttons hang on. A press then
 * travels from a SeatButton straight to the PlayerButton() of that seat's thrower.
 */
#include "minigames/vehicle/dynamite/DynamiteScene.h"

#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/input/SeatButton.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/dynamite/DesertLevel2Controller.h"
#include "minigames/vehicle/dynamite/DesertPlayerLevel2.h"
#include "minigames/vehicle/dynamite/DynamiteFigures.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"
#include "shell/winners/WinnerDisplays.h"

namespace minigames {

namespace {

using engine::GameObject;
namespace ui = shell::ui;

// The limits lie just inside the painted floor of "ThrowArena", which is 15.8 by 8.4: 7.7 against
// 7.9 sideways and 4.1 against 4.2 upward.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;
// Has to match the centre of the fire painted into "ThrowArena", or the throwers face past it.
constexpr glm::vec2 kFire{0.0f, 0.2f};

void BuildGround() {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "ThrowArena", .sortingLayer = "Background"});
    const glm::vec2 barrels[] = {{-6.6f, 0.2f}, {6.6f, 0.4f}, {-0.4f, 3.5f}, {0.5f, -3.3f}, {-6.2f, -3.3f}};
    for (glm::vec2 at : barrels) {
        GameObject* barrel = GameObject::Create("Barrel", ground);
        barrel->GetTransform().SetLocalPosition({at, 0.0f});
        barrel->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "ThrowBarrel", .sortingLayer = "Background", .sortingOrder = 4});
    }
}

// Where each seat stands: round the campfire, each by its own corner of the screen.
glm::vec2 StandOf(int seat) {
    // Indexed by seat without a range check, so callers must pass 0 to kSeats - 1.
    const glm::vec2 spots[shell::kSeats] = {{-3.6f, -1.9f}, {3.6f, -1.9f}, {-3.6f, 2.3f}, {3.6f, 2.3f}};
    return spots[seat];
}

float FacingFire(glm::vec2 at) {
    const glm::vec2 d = at - kFire;
    // Zero degrees faces +y and angles grow counterclockwise, hence the swapped arguments. Seat 0
    // at (-3.6, -1.9) has d = (-3.6, -2.1), and atan2(-3.6, 2.1) gives about -60 degrees, which
    // points up and right to the fire.
    return glm::degrees(std::atan2(d.x, -d.y));
}

// The restart and menu buttons the round shows itself in a quick game.
GameObject* BuildOwnButtons(GameObject* canvas, DesertLevel2Controller& controller) {
    GameObject* buttons = ui::MakeGroup(canvas, "GameOverButtons", ui::Fill());
    ui::MakeImage(buttons, "Card", ui::Centered({0, -260}, {1000, 220}), ui::Palette::Shade);
    ui::MakeButton(buttons, "RestartButton", ui::Centered({-230, -260}, {420, 130}), ui::Palette::Primary,
                   "ButtonRestart",
                   ui::Call<shell::RoundController>(&controller, &shell::RoundController::RestartButton));
    ui::MakeButton(buttons, "MainMenuButton", ui::Centered({230, -260}, {420, 130}), ui::Palette::Secondary,
                   "ButtonMenu",
                   ui::Call<shell::RoundController>(&controller, &shell::RoundController::MainMenuButton));
    buttons->SetActive(false);
    return buttons;
}

}  // namespace

WorldRect DynamiteGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildDynamiteScene() {
    // The background has the same colour as the cliff rim of the arena sprite, so the view past
    // its edge shows no seam.
    auto scene = BeginRoundScene<DesertLevel2Controller>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(170, 96, 60)},
         .music = "music_tense"});
    DesertLevel2Controller& controller = *scene.controller;
    controller.BombTimerSound = engine::AudioClips::Get("tick");
    controller.CoinsPrefab = shell::CoinsAwardTemplate();
    BuildGround();
    AddSeatFigures(controller, [&](int seat, bool bot) {
        return MakeThrower(seat, bot, controller, StandOf(seat), FacingFire(StandOf(seat)));
    });
    const shell::RoundScreens screens = FinishRoundScene(
        controller, {.titleKey = "ThrowTitle", .hintKey = "ThrowHint", .timed = false, .sticks = false});
    // A person's seat button throws that seat's dynamite.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // A seat may have no button and is then skipped, but its Player entry is dereferenced
        // directly, so this loop has to come after the figures are made.
        auto* button = controller.Buttons[seat].IsValid()
                           ? controller.Buttons[seat]->GetComponent<engine::SeatButton>()
                           : nullptr;
        auto* thrower = controller.Player[seat]->GetComponent<DesertPlayerLevel2>();
        if (button != nullptr && thrower != nullptr) {
            button->onPress.push_back(ui::Call(thrower, &DesertPlayerLevel2::PlayerButton));
        }
    }
    shell::BuildSurvivorPills(screens.canvas, controller);
    // The round is untimed, so the clock's text is free to show the fuse; the dash stands there
    // until something writes to it.
    controller.FuseText = shell::BuildRoundClock(screens.canvas);
    controller.FuseText->SetText("-");
    controller.GameOverButtons = BuildOwnButtons(screens.canvas, controller);
    // Both fields refer to the one hidden group, and the second EndGame slot stays an empty
    // reference.
    controller.EndGame[0] = controller.GameOverButtons;
    controller.EndGame[1] = engine::ObjectRef();
}

}  // namespace minigames
