/*
 * Builds the whole boat race scene from a loaded course: water, walls, finish, boats, screens and
 * button wiring. The controller is created first because the boats point to it, and the finish
 * line comes before the boats because they measure against its transform. Pills and clock follow
 * once the screens supply a canvas. During play, a button press goes to BoatPlayer, which moves
 * the boat and reports back to the controller.
 */
#include "minigames/vehicle/boat/BoatScene.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/core/GameObject.h"
#include "engine/input/SeatButton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/boat/BoatCourse.h"
#include "minigames/vehicle/boat/BoatGameController.h"
#include "minigames/vehicle/boat/BoatPlayer.h"
#include "minigames/vehicle/boat/BoatTuning.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::Color;
using engine::GameObject;

// Half the height of the open water. The banks, start line and finish are all placed or sized from
// it, so they change together.
constexpr float kWaterHalfHeight = 4.0f;

// Makes an object with one sprite at a position local to its parent, or in the world when the
// parent is null. The scale goes to the renderer and not to the transform, so it does not stretch
// children.
GameObject* Sprite(GameObject* parent, const char* name, const std::string& sprite, glm::vec2 at, int order,
                   Color colour = Color::White(), glm::vec2 scale = {1.0f, 1.0f},
                   const char* layer = "Default") {
    GameObject* object = GameObject::Create(name, parent);
    object->GetTransform().SetLocalPosition({at, 0.0f});
    object->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = sprite, .color = colour, .scale = scale, .sortingLayer = layer, .sortingOrder = order});
    return object;
}

// The paddle dips on one side, then the other.
engine::AnimationClip StrokeClip() {
    // BoatPlayer::Stroke restarts the clip by this name, so the two strings must match. At 0.45 s
    // it ends before the 0.51 s cooldown does, and the paddle is back at rest for the next stroke.
    engine::AnimationClip clip{.name = "BoatPlayerAnimation", .length = 0.45f};
    // The curves find their targets by child name: MakeBoat must keep calling these children
    // Paddle and Rower.
    clip.Curve("Paddle", AnimatedProperty::RotationZ,
               {{0.0f, 0.0f, engine::Interpolation::Smooth}, {0.15f, 35.0f}, {0.3f, -35.0f}, {0.45f, 0.0f}});
    clip.Curve("Rower", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.2f, 0.85f}, {0.45f, 1.0f}});
    return clip;
}

// Assembles one seat's boat: body and collider, wake, the drawn parts, the seat's colours and hat,
// then the BoatPlayer that ties them to the race. Parts are laid out with the nose along local y,
// and the turn of the whole figure points them down the course.
GameObject* MakeBoat(int seat, bool bot, const BoatCourse& course, engine::Transform* finishLine,
                     BoatGameController& controller) {
    GameObject* boat = shell::MakeSeatFigure(seat, 0);
    boat->GetTransform().SetPosition({course.startX, course.lanes[static_cast<size_t>(seat)], 0.0f});
    // The boat's nose, its up axis, points along the course.
    boat->GetTransform().SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1)));
    // There is no gravity in this top view, so drag alone slows a boat between strokes. Rotation
    // is frozen because strokes push along the up axis, and a bump that turned the boat would send
    // it off its lane.
    boat->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = course.mass, .linearDrag = course.drag, .gravityScale = 0.0f, .freezeRotation = true});
    // The size is in the boat's own axes, so after the turn the 1.24 lies along the course and the
    // bow is 0.62 ahead of the centre.
    boat->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.46f, 1.24f}});
    GameObject* wake = GameObject::Create("Wake", boat);
    // Near the stern, since the hull's collider ends at -0.62 on this axis.
    wake->GetTransform().SetLocalPosition({0.0f, -0.6f, 0.0f});
    wake->AddComponent<engine::TrailRenderer>(
        engine::TrailRendererDef{.time = 0.8f,
                                 .startWidth = 0.4f,
                                 .endWidth = 0.05f,
                                 .startColor = Color::White().WithAlpha(0.5f),
                                 .endColor = Color::White().WithAlpha(0.0f),
                                 .sortingOrder = 4});
    GameObject* hull = Sprite(boat, "Hull", "BoatHull", {0, 0}, 10);
    Sprite(boat, "Paddle", "BoatPaddle", {0, 0.05f}, 11);
    GameObject* rower = Sprite(boat, "Rower", "BoatRower", {0, 0.05f}, 12);
    // Hull and rower take the seat's colour; the paddle is left out and stays as drawn.
    shell::DressInSeatColour(
        *boat, seat,
        {hull->GetComponent<engine::SpriteRenderer>(), rower->GetComponent<engine::SpriteRenderer>()});
    // The hat hangs on the rower, so it follows the rower's squash during a stroke, and its order
    // of 14 draws it above the rower's 12.
    shell::DressSeatFigure(
        boat, seat, {.hatParent = rower, .hatPosition = {0.0f, -0.02f}, .hatSize = 0.32f, .hatOrder = 14});
    auto* anim = boat->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {StrokeClip()}});
    boat->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 1.0f});
    auto* player = boat->AddComponent<BoatPlayer>();
    player->MyId = seat;
    player->IsAiPlayer = bot;
    player->Speed = course.speed;
    // A plain pointer, so the finish line object has to outlive the boats.
    player->FinishLine = finishLine;
    player->BoatSound = {engine::AudioClips::Get("splash"), engine::AudioClips::Get("whoosh")};
    player->Anim = anim;
    player->Race = &controller;
    return boat;
}

// Draws the scenery on the Background layer, with rising orders for water, banks, ropes and then
// buoys and props. Nothing made here has a collider, so boats pass over rocks and buoys.
void BuildWater(const BoatCourse& course) {
    const bool lake = course.water == "lake";
    Sprite(nullptr, "Water", lake ? "BoatWaterLake" : "BoatWaterRiver", {0, 0}, 0, Color::White(), {1, 1},
           "Background");
    const Color bank = lake ? Color::FromBytes(66, 120, 70) : Color::FromBytes(104, 176, 84);
    // Centred half a unit outside the water's edge, at 4.5 and -4.5. The lower bank is the same
    // drawing turned half round.
    Sprite(nullptr, "BankTop", "BoatBank", {0, kWaterHalfHeight + 0.5f}, 1, bank, {1, 1}, "Background");
    Sprite(nullptr, "BankBottom", "BoatBank", {0, -kWaterHalfHeight - 0.5f}, 1, bank, {1, 1}, "Background")
        ->GetTransform()
        .SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    // Ropes with buoys between the lanes.
    std::array<float, 4> lanes = course.lanes;
    // Lanes are stored by seat, not by position, so a copy is sorted to find neighbours. The
    // defaults become -2.7, -0.9, 0.9, 2.7, which puts the ropes at -1.8, 0 and 1.8.
    std::sort(lanes.begin(), lanes.end());
    // The 1.6 is 0.8 beyond each end, the same stretch the buoys cover. The default course gives a
    // length of 16.6 centred on -0.1.
    const float length = course.finishLineX - course.startX + 1.6f;
    const float middle = (course.finishLineX + course.startX) * 0.5f;
    for (size_t i = 0; i + 1 < lanes.size(); ++i) {
        const float y = (lanes[i] + lanes[i + 1]) * 0.5f;
        Sprite(nullptr, "Rope", "BoatRope", {middle, y}, 2, Color::White(), {length, 1.0f}, "Background");
        for (float x = course.startX - 0.8f; x <= course.finishLineX + 0.8f; x += 0.9f) {
            const bool red = static_cast<int>((x - course.startX) / 0.9f) % 2 == 0;
            Sprite(nullptr, "Buoy", "BoatBuoy", {x, y}, 3,
                   red ? Color::FromBytes(226, 64, 64) : Color::White(), {1, 1}, "Background");
        }
    }
    Sprite(nullptr, "StartLine", "BoatRope", {course.startX - 0.75f, 0}, 2, Color::White(),
           {0.06f, 2.0f * kWaterHalfHeight}, "Background")
        ->GetTransform()
        .SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1)));
    for (const BoatProp& prop : course.props) {
        const char* sprite = prop.kind == BoatProp::Kind::Rock   ? "BoatRock"
                             : prop.kind == BoatProp::Kind::Reed ? "BoatReed"
                             : prop.kind == BoatProp::Kind::Duck ? "BoatDuck"
                                                                 : "BoatLily";
        Sprite(nullptr, "Prop", sprite, prop.at, 3, Color::White(), {1, 1}, "Background");
    }
}

// A press of a person's seat button is one stroke of their boat.
void WireButtons(shell::RoundController& controller) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (!controller.Buttons[seat].IsValid() || !controller.Player[seat].IsValid()) {
            continue;
        }
        // The handler holds a Ref and tests it at each press, so a boat that has since gone is
        // skipped. No test for bots is needed here, because PlayerButton refuses them.
        engine::Ref<BoatPlayer> boat = controller.Player[seat]->GetComponent<BoatPlayer>();
        controller.Buttons[seat]->GetComponent<engine::SeatButton>()->onPress.push_back([boat] {
            if (boat.IsValid()) {
                boat->PlayerButton();
            }
        });
    }
}

}  // namespace

// The play rectangle, centred on the origin. The same half sizes limit where a map may place its
// props.
WorldRect BoatArena() {
    return {-kBoatHalfWidth, -kBoatHalfHeight, kBoatHalfWidth, kBoatHalfHeight};
}

// The scene name serves as the map's file name, and a faulty map still builds a race because
// LoadBoatCourse falls back to defaults.
void BuildBoatRace(const std::string& scene) {
    const BoatCourse course = LoadBoatCourse(scene);
    auto round = BeginRoundScene<BoatGameController>(
        {.camera = {.orthographicSize = HalfHeightClearOfHud(kBoatHalfHeight),
                    .background = Color::FromBytes(90, 150, 80)},
         .music = "music_funky"});
    BoatGameController& controller = *round.controller;
    BuildWater(course);
    // The walls stand 0.05 inside the arena's edges.
    MakeArenaWalls("Walls", "", {kBoatHalfWidth - 0.05f, kBoatHalfHeight - 0.05f});
    // This object only marks where distances are measured to and carries the flags. The trigger
    // below is separate, because a map may give the two different x values.
    GameObject* finishLine = GameObject::Create("FinishLine");
    finishLine->GetTransform().SetPosition({course.finishLineX, 0.0f, 0.0f});
    Sprite(finishLine, "Flags", "BoatFinish", {0, 0}, 2, Color::White(), {0.35f, 2.0f * kWaterHalfHeight},
           "Background");
    GameObject* finish = GameObject::Create("Finish");
    // BoatPlayer recognises the finish by this tag alone.
    finish->SetTag("Finish");
    finish->GetTransform().SetPosition({course.finishX, 0.0f, 0.0f});
    finish->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // A bow touches the trigger while the boat's centre is still about 0.77 short of finishX: 0.15
    // for half the trigger and 0.62 for half the boat. With both finish values equal, the winner's
    // distance is therefore small but not zero.
    finish->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {0.3f, 2.0f * kWaterHalfHeight}, .isTrigger = true});
    AddSeatFigures(controller, [&](int seat, bool bot) {
        return MakeBoat(seat, bot, course, &finishLine->GetTransform(), controller);
    });
    shell::RoundScreens screens = FinishRoundScene(
        controller, {.titleKey = "BoatTitle", .hintKey = "BoatHint", .timed = false, .sticks = false});
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        engine::Ref<engine::Text> text;
        controller.UIelements[static_cast<size_t>(seat)] = shell::BuildSeatPill(screens.canvas, seat, text);
        // A first value for every seat, 15 on the default course. LateUpdate then overwrites it
        // for the seats that have a boat.
        text->SetText(std::to_string(static_cast<int>(course.finishLineX - course.startX)));
        controller.DistanceText[static_cast<size_t>(seat)] = text;
    }
    controller.ClockText = shell::BuildRoundClock(screens.canvas);
    // Comes last because it passes over any seat whose button or figure is not set yet.
    WireButtons(controller);
}

}  // namespace minigames
