/*
 * Builds the two bumper scenes on one camera setup and one arena. Each builder begins a round
 * scene, sets the layer rules, fills the pools, builds the arena into the controller's Sides,
 * places the cars, finishes the screens and finally wires the buttons. The order matters: the
 * lives pills need the canvas that the finished screens provide, and the wiring reads the
 * controller's Buttons and Player entries. The survival scene adds a camera shake, explosions and
 * lives pills, while the light-ball scene adds sparkles.
 */
#include "minigames/vehicle/bumper/BumperScene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/input/SeatButton.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/bumper/BallPlayerscript.h"
#include "minigames/vehicle/bumper/BumperArenaParts.h"
#include "minigames/vehicle/bumper/BumperBall.h"
#include "minigames/vehicle/bumper/BumperCarGameController.h"
#include "minigames/vehicle/bumper/BumperFigures.h"
#include "minigames/vehicle/bumper/BumperLightGameController.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "shell/camera/CameraShake.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/ui/UiKit.h"

namespace minigames {

namespace {

using engine::GameObject;

RoundSceneDef BumperCamera() {
    return {.cameraPosition = {0.0f, 0.0f, -10.0f},
            .camera = {.orthographicSize = 5.4f, .background = engine::Color::FromBytes(16, 14, 30)},
            .music = "music_funky"};
}

// A new ball passes the other balls until it joins play; balls in play meet each other.
void SetUpLayers() {
    engine::Physics2D::IgnoreLayerCollision(kBumperNewBallLayer, kBumperNewBallLayer);
    engine::Physics2D::IgnoreLayerCollision(kBumperNewBallLayer, kBumperBallLayer);
}

// The people's buttons: each press reverses the car.
void WireButtons(shell::RoundController& controller) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // A seat lacking a button or a figure is passed over without an error, so wiring done too
        // early would leave that button dead.
        if (!controller.Buttons[seat].IsValid() || !controller.Player[seat].IsValid()) {
            continue;
        }
        engine::Ref<BallPlayerscript> car = controller.Player[seat]->GetComponent<BallPlayerscript>();
        // The handler keeps a Ref and checks it on every press, since the car may be gone by the
        // time the button is used.
        controller.Buttons[seat]->GetComponent<engine::SeatButton>()->onPress.push_back([car] {
            if (car.IsValid()) {
                car->PressButton();
            }
        });
    }
}

// A seat's lives in its corner of the screen: a heart and the count, on a pill in its colour.
GameObject* LivesPill(GameObject* canvas, int seat, engine::Ref<engine::Text>& text) {
    // Seats 0 to 3 fall on the corners (0,0), (1,0), (0,1) and (1,1).
    const glm::vec2 corner{static_cast<float>(seat % 2), static_cast<float>(seat / 2)};
    const glm::vec2 offset = corner.y == 0 ? glm::vec2(200, 56) : glm::vec2(200, 190);
    // The offset's sign flips on the far edges so that a pill moves into the screen. Seat 1 gets
    // (-200, 56) and seat 3 gets (-200, -190).
    const glm::vec2 inward{corner.x == 0 ? offset.x : -offset.x, corner.y == 0 ? offset.y : -offset.y};
    engine::Image* pill =
        shell::ui::MakeImage(canvas, "Lives" + std::string(shell::kSeatColours[seat]),
                             shell::ui::At(corner, inward, {300, 96}), shell::ui::Palette::White);
    // The pill is made white and takes its seat's colour through this component, which looks it up
    // under the seat's "Color" key.
    auto* colour = pill->GetGameObject().AddComponent<shell::PlayerColorCheck>();
    colour->IsUI = true;
    colour->Img = {pill};
    colour->PlayerKey = shell::SeatKey("Color", seat);
    colour->BlackColorCheck = true;
    shell::ui::MakeImage(&pill->GetGameObject(), "Heart", shell::ui::At({0, 0.5f}, {60, 0}, {64, 64}),
                         shell::ui::Palette::White, "BumperHeart");
    // Hands the label back through the reference parameter, so the controller's CountText entry
    // for this seat points at it. It starts at the full number of lives, 5.
    text = shell::ui::MakeText(&pill->GetGameObject(), "Value",
                               shell::ui::At({0.5f, 0.5f}, {30, 0}, {180, 96}), std::to_string(kBumper.lives),
                               64.0f, shell::ui::Palette::White, engine::TextAnchor::MiddleCenter, true);
    text->SetOutline(shell::ui::Palette::Ink, 4.0f);
    // Starts hidden; the caller stores the returned object in UIelements, through which the
    // controller can show it.
    pill->GetGameObject().SetActive(false);
    return &pill->GetGameObject();
}

void PlaceCars(shell::RoundController& controller) {
    // The flag passed with the seat is ignored because people and bots get the same car.
    AddSeatFigures(controller, [](int seat, bool) { return MakeBumperCar(seat); });
}

}  // namespace

WorldRect BumperArena() {
    // Half a unit beyond the goal lines on every side: 4.3 + 0.5 = 4.8, so the rectangle runs from
    // -4.8 to 4.8 both ways.
    const float reach = kBumper.halfSize + 0.5f;
    return {-reach, -reach, reach, reach};
}

void BuildBumperCar() {
    auto scene = BeginRoundScene<BumperCarGameController>(BumperCamera());
    BumperCarGameController& controller = *scene.controller;
    controller.CameraShake = scene.camera->AddComponent<shell::CameraShake>();
    SetUpLayers();
    // The lambda refers to the controller object itself, not to a local, so it may still be called
    // after this function returns, as long as the controller lives.
    AddPool(
        *scene.pools, "Ball", [&controller] { return MakeMetalBall(controller); }, 8);
    AddPool(
        *scene.pools, "Explosion",
        [] {
            return MakePooledBurst("Explosion", {.sprite = "BumperSparkle",
                                                 .count = 24,
                                                 .speed = engine::FloatRange::Between(1.5f, 4.0f),
                                                 .from = engine::Color::FromBytes(255, 220, 90),
                                                 .to = engine::Color::FromBytes(255, 80, 40, 0)});
        },
        2);
    BuildBumperArena(controller.Sides, false);
    PlaceCars(controller);
    const shell::RoundScreens screens = FinishRoundScene(
        controller,
        {.titleKey = "BumpercarTitle", .hintKey = "BumpercarHint", .timed = false, .sticks = false});
    // Must follow FinishRoundScene, which returns the canvas the pills are placed on.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        controller.UIelements[seat] = LivesPill(screens.canvas, seat, controller.CountText[seat]);
    }
    WireButtons(controller);
}

void BuildBumperLight() {
    auto scene = BeginRoundScene<BumperLightGameController>(BumperCamera());
    BumperLightGameController& controller = *scene.controller;
    SetUpLayers();
    // Eight balls although at most four are counted: a ball that reached a goal stops counting at
    // once but stays active for another 2.5 seconds, during which its successor can already be
    // launched.
    AddPool(
        *scene.pools, "Ball", [&controller] { return MakeLightBall(controller); }, 8);
    // Light balls ask for a burst on each collision that has a contact point, so this pool is
    // larger than the explosions' two. The bursts are small and last at most 0.3 seconds.
    AddPool(
        *scene.pools, "Sparkles",
        [] {
            return MakePooledBurst("Sparkles", {.sprite = "BumperSparkle",
                                                .count = 6,
                                                .lifetime = engine::FloatRange::Between(0.15f, 0.3f),
                                                .size = engine::FloatRange::Between(0.1f, 0.22f),
                                                .from = engine::Color::White(),
                                                .to = engine::Color::FromBytes(255, 240, 160, 0)});
        },
        12);
    BuildBumperArena(controller.Sides, true);
    PlaceCars(controller);
    FinishRoundScene(controller,
                     {.titleKey = "Bumpercar2Title", .hintKey = "Bumpercar2Hint", .sticks = false});
    WireButtons(controller);
}

}  // namespace minigames
