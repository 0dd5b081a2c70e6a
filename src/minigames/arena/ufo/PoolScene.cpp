/*
 * Puts together the UFO arena: floor, four walls, the trap pads with their cycle, the UFOs and the
 * heart rows. The layout is worked out from the half sizes of the arena, whose middle is the
 * origin, so pads, start corners and walls move together when those change. The round's controller
 * and camera come first because walls, traps and figures are tied to them. The heart rows come
 * last, since they need the finished canvas and the figures that will use them up.
 */
#include "minigames/arena/ufo/PoolScene.h"

#include <array>
#include <cmath>

#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/ufo/PoolGameController.h"
#include "minigames/arena/ufo/PoolGameWalls.h"
#include "minigames/arena/ufo/PoolPlayer.h"
#include "minigames/arena/ufo/PoolTrapController.h"
#include "minigames/arena/ufo/PoolTrapGroupscript.h"
#include "minigames/arena/ufo/PoolTrapScript.h"
#include "minigames/arena/ufo/UfoFigures.h"
#include "minigames/common/RoundScene.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/RoundScreens.h"
#include "shell/seats/PlayerColorCheck.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace minigames {

namespace {

using engine::GameObject;

// Measured to the inner faces of the walls: the open floor is 15.4 by 8.2, and the walls stand
// outside it.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;
constexpr float kWallThickness = 0.5f;
constexpr float kTouchBand = 0.35f;  // how far into the arena a wall notices a UFO

// The trap floor: 5 columns by 3 rows of pads that cover it wall to wall, so no spot is safe
// from every group. The groups are the two colours of a chequerboard; the corners, where the UFOs
// start, light with the first group.
constexpr int kColumns = 5;
// Both counts are odd, which puts all four corner pads at an even column + row and so in group 0;
// an even count would split the corners between the groups.
constexpr int kRows = 3;
constexpr int kGroupCount = 2;
// 15.4 / 5 by 8.2 / 3, so about 3.08 by 2.73.
constexpr glm::vec2 kPadSize{2.0f * kHalfWidth / kColumns, 2.0f * kHalfHeight / kRows};

// Counts from the bottom left: pad (0, 0) is centred at about (-6.16, -2.73), and pad (2, 1) at
// the origin.
glm::vec2 PadCentre(int column, int row) {
    return {-kHalfWidth + kPadSize.x * (static_cast<float>(column) + 0.5f),
            -kHalfHeight + kPadSize.y * (static_cast<float>(row) + 0.5f)};
}

// Where each seat's UFO starts: its corner pad, Red bottom left to Yellow top right.
glm::vec3 StartOf(int seat) {
    // Even seats take the left column and seats 0 and 1 the bottom row, so seat 3 starts on pad
    // (4, 2).
    return {PadCentre(seat % 2 == 0 ? 0 : kColumns - 1, seat < 2 ? 0 : kRows - 1), 0.0f};
}

void BuildFloor() {
    GameObject* floor = GameObject::Create("Ground");
    floor->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "UfoArena", .sortingLayer = "Background"});
}

void BuildWalls(PoolGameController& controller, GameObject& camera) {
    struct Side {
        const char* name;
        glm::vec2 centre;
        glm::vec2 size;
        glm::vec2 inward;
    };
    // Includes the side walls, so the top and bottom walls run 16.4 wide and close the corners,
    // while the side walls fit between them.
    const float w = kHalfWidth + kWallThickness;
    const Side sides[] = {
        {"WallBottom", {0, -kHalfHeight - kWallThickness / 2}, {2 * w, kWallThickness}, {0, 1}},
        {"WallTop", {0, kHalfHeight + kWallThickness / 2}, {2 * w, kWallThickness}, {0, -1}},
        {"WallLeft", {-kHalfWidth - kWallThickness / 2, 0}, {kWallThickness, 2 * kHalfHeight}, {1, 0}},
        {"WallRight", {kHalfWidth + kWallThickness / 2, 0}, {kWallThickness, 2 * kHalfHeight}, {-1, 0}},
    };
    const engine::Color steel = engine::Color::FromBytes(90, 110, 190);
    auto* source = camera.AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
    for (const Side& side : sides) {
        GameObject* wall = GameObject::Create(side.name);
        wall->SetTag("Wall");
        wall->GetTransform().SetPosition({side.centre, 0.0f});
        wall->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        wall->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = side.size});
        // The band thickens the trigger toward the arena only: the bottom wall's is 0.5 + 0.35
        // high and shifted up 0.175, so its outer face stays put and its inner face is 0.35 past
        // the wall.
        const glm::vec2 band = glm::abs(side.inward) * kTouchBand;
        wall->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{
            .size = side.size + band, .offset = side.inward * (kTouchBand / 2), .isTrigger = true});
        auto* sprite = wall->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "UfoWall", .color = steel, .scale = side.size, .sortingOrder = 5});
        auto* script = wall->AddComponent<PoolGameWalls>();
        script->Controller = &controller;
        script->MySprite = sprite;
        // PoolGameWalls reads the sprite's colour only after half a second, so an earlier flash
        // needs this to restore the right one.
        script->FirstColor = steel;
        script->MySource = source;
        script->Sound1 = engine::AudioClips::Get("bounce");
        script->Sound2 = engine::AudioClips::Get("bump");
    }
}

void BuildTraps(GameObject& camera) {
    auto* cycle = camera.AddComponent<PoolTrapController>();
    cycle->Source = camera.AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.5f});
    cycle->HazardSound = engine::AudioClips::Get("alarm");
    cycle->ResetSound = engine::AudioClips::Get("powerdown");
    std::vector<PoolTrapGroupscript*> groups;
    for (int g = 0; g < kGroupCount; ++g) {
        GameObject* holder = GameObject::Create("TrapGroup" + std::to_string(g));
        groups.push_back(holder->AddComponent<PoolTrapGroupscript>());
        cycle->GroupScript.emplace_back(groups.back());
    }
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            PoolTrapScript* trap = MakeTrap(PadCentre(column, row), kPadSize);
            // Pads that share an edge differ by one in column + row, so they fall in different
            // groups.
            groups[static_cast<size_t>((column + row) % kGroupCount)]->PoolScript.emplace_back(trap);
        }
    }
    cycle->CheckSceneData();
}

// A seat's row of five hearts in its corner of the screen, in the seat's colour.
std::vector<engine::ObjectRef> HeartRow(GameObject* canvas, int seat, GameObject*& row) {
    engine::Image* pill =
        shell::ui::MakeImage(canvas, "Hearts" + std::string(shell::kSeatColours[seat]),
                             shell::SeatCornerBox(seat, 200, {320, 88}), shell::ui::Palette::White);
    auto* colour = pill->GetGameObject().AddComponent<shell::PlayerColorCheck>();
    colour->IsUI = true;
    colour->Img = {pill};
    colour->PlayerKey = shell::SeatKey("Color", seat);
    colour->BlackColorCheck = true;
    std::vector<engine::ObjectRef> hearts;
    // Offsets run from 40 to 280 in steps of 60, inside a pill 320 wide, with 8 between icons of
    // 52. The order matters, as TakeHit hides the last icon first.
    for (int i = 0; i < kUfo.hearts; ++i) {
        engine::Image* heart = shell::ui::MakeImage(
            &pill->GetGameObject(), "Heart" + std::to_string(i),
            shell::ui::At({0, 0.5f}, {40.0f + 60.0f * static_cast<float>(i), 0}, {52, 52}),
            engine::Color::FromBytes(235, 40, 60), "UfoHeart");
        hearts.emplace_back(&heart->GetGameObject());
    }
    row = &pill->GetGameObject();
    row->SetActive(false);
    return hearts;
}

}  // namespace

WorldRect PoolArena() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildPoolScene() {
    auto scene = BeginRoundScene<PoolGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(14, 12, 30)},
         .music = "music_tense"});
    PoolGameController& controller = *scene.controller;
    auto* shake = scene.camera->AddComponent<shell::CameraShake>();
    // The pool names must match the ones TakeHit asks for.
    AddPool(*scene.pools, "SmallExplosion", MakeSparks, 8);
    AddPool(*scene.pools, "BigExplosion", MakeBlast, 4);

    BuildFloor();
    BuildWalls(controller, *scene.camera);
    BuildTraps(*scene.camera);

    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* ufo = MakeUfo(seat, bot, controller, *shake);
        ufo->GetTransform().SetPosition(StartOf(seat));
        const glm::vec2 toMiddle = -glm::vec2(StartOf(seat));
        // A bot points along +x and a person's UFO along +y, hence the 90 degrees: from seat 0's
        // corner the way to the middle is about 24 degrees, so a bot gets 24 and a person's UFO
        // -66.
        const float facing = glm::degrees(std::atan2(toMiddle.y, toMiddle.x)) - (bot ? 0.0f : 90.0f);
        ufo->GetTransform().SetEulerAngles({0.0f, 0.0f, facing});
        return ufo;
    });
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "PoolTitle", .hintKey = "PoolHint", .timed = false});

    // The hearts take the place of the score displays.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        GameObject* row = nullptr;
        const std::vector<engine::ObjectRef> hearts = HeartRow(screens.canvas, seat, row);
        controller.UIelements[seat] = row;
        std::vector<engine::ObjectRef> figures = {controller.Player[seat]};
        // AiPlayer has no entry for seat 0, so seat 1's bot is at index 0. A seat's two figures
        // share one heart row.
        if (seat > 0) {
            figures.push_back(controller.AiPlayer[seat - 1]);
        }
        for (const engine::ObjectRef& figure : figures) {
            if (auto* ufo = figure.IsValid() ? figure->GetComponent<PoolPlayer>() : nullptr) {
                ufo->MyHearts = hearts;
                // Checked only here, as MyHearts is empty until the line above.
                ufo->CheckSceneData();
            }
        }
    }
}

}  // namespace minigames
