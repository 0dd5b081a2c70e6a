/*
 * Assembles the duel's scene in code: arena, figures, screens, magazine rows and buttons. The
 * order in BuildWestScene matters, because the rows and the buttons are tied to figures found
 * through the controller, and the rows also need the canvas that FinishRoundScene returns. Tags
 * tie the props to the rest of the game: a bot's middle sight ray, for one, counts an object
 * tagged Ground. The half extents of the ground shape both the border walls and the rectangle from
 * WestGround.
 */
#include "minigames/shooting/western/WestScene.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/SeatButton.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/western/WestFigures.h"
#include "minigames/shooting/western/WestGameController.h"
#include "minigames/shooting/western/WestPlayer.h"
#include "shell/round/RoundScreens.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace minigames {

namespace {

using engine::GameObject;

// Half extents of the open ground, 15.4 by 8.2 units in full. Walls follow a change here, but
// cover and scenery stand at literal positions and have to be moved by hand.
constexpr float kHalfWidth = 7.7f;
constexpr float kHalfHeight = 4.1f;

// Where each seat starts on the circle: Red bottom left, Blue bottom right, Green top left,
// Yellow top right.
constexpr float kStartAngle[shell::kSeats] = {225.0f, 315.0f, 135.0f, 45.0f};

// Leaves the collider to the caller, since walls, crates and barrels differ in shape. A null
// sprite makes an invisible prop, as the border needs.
GameObject* StaticProp(const char* name, const char* tag, const char* sprite, glm::vec2 at, float angle) {
    GameObject* prop = GameObject::Create(name);
    prop->SetTag(tag);
    prop->SetLayer(kWestPropLayer);
    prop->GetTransform().SetPosition({at, 0.0f});
    prop->GetTransform().SetEulerAngles({0.0f, 0.0f, angle});
    prop->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    if (sprite != nullptr) {
        prop->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = 8});
    }
    return prop;
}

void BuildArena() {
    GameObject* ground = GameObject::Create("Sand");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "WestArena", .sortingLayer = "Background"});
    // The border stops every bullet, with a ricochet: thick enough that no bullet flies through
    // it between two physics steps.
    const glm::vec2 border[] = {{0.0f, kHalfHeight + 1.0f},
                                {0.0f, -kHalfHeight - 1.0f},
                                {kHalfWidth + 1.0f, 0.0f},
                                {-kHalfWidth - 1.0f, 0.0f}};
    // Entries 0 and 1 are top and bottom. A wall's centre lies 1 unit outside the edge and the
    // wall is 2 thick, so its inner face falls on 4.1 or 7.7. The extra 4 units of length close
    // the corners: a top wall 19.4 wide reaches 9.7, the outer face of the side walls.
    for (int i = 0; i < 4; ++i) {
        GameObject* wall = StaticProp("Border", "Finish", nullptr, border[i], 0.0f);
        wall->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = i < 2 ? glm::vec2(2.0f * kHalfWidth + 4.0f, 2.0f)
                                                 : glm::vec2(2.0f, 2.0f * kHalfHeight + 4.0f)});
        wall->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    }
    // Cover in the middle breaks at the first bullet: crates and barrels between the duellists.
    const glm::vec2 crates[] = {{1.6f, 0.0f}, {-1.6f, 0.0f}, {0.0f, 1.6f}, {0.0f, -1.6f}};
    // Even entries are crates, odd ones barrels, turned by 0, 15, 30 and 45 degrees. A crate's
    // corner reaches at most about 2.17 from the centre, short of 2.58, where a figure of radius
    // 0.52 on the 3.1 circle begins.
    for (int i = 0; i < 4; ++i) {
        GameObject* cover =
            StaticProp(i % 2 == 0 ? "Crate" : "Barrel", "Ground", i % 2 == 0 ? "WestCrate" : "WestBarrel",
                       crates[i], 15.0f * static_cast<float>(i));
        if (i % 2 == 0) {
            cover->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.8f, 0.8f}});
        } else {
            cover->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.4f});
        }
    }
    // Cacti and rocks outside the circle stop bullets for good.
    const glm::vec2 scenery[] = {{-5.6f, 2.6f},  {5.7f, -2.5f},  {-5.9f, -2.2f}, {5.6f, 2.8f},
                                 {-2.6f, 3.85f}, {2.6f, -3.85f}, {-6.4f, 0.3f},  {6.4f, 0.0f}};
    for (int i = 0; i < 8; ++i) {
        // Cacti are drawn upright and stay so; the rocks at entries 1, 3, 5 and 7 turn by 40, 120,
        // 200 and 280 degrees, so one drawing looks different each time.
        const bool cactus = i % 2 == 0;
        GameObject* prop =
            StaticProp(cactus ? "Cactus" : "Rock", "Finish", cactus ? "WestCactus" : "WestRock", scenery[i],
                       cactus ? 0.0f : 40.0f * static_cast<float>(i));
        prop->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = cactus ? 0.4f : 0.45f});
        prop->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
    }
}

// A row of five cartridges by each seat's pill; the seat's gunslinger shows what it has left.
void BuildMagazines(WestGameController& controller, GameObject* canvas) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // In the seat's band, just inside its pill.
        GameObject* row = shell::ui::MakeGroup(canvas, "Bullets" + std::string(shell::kSeatColours[seat]),
                                               shell::SeatCornerBox(seat, 390, {300, 70}));
        std::array<engine::ObjectRef, 5> icons;
        for (int icon = 0; icon < 5; ++icon) {
            engine::Image* image = shell::ui::MakeImage(
                row, "Bullet" + std::to_string(icon + 1),
                shell::ui::At({0.5f, 0.5f}, {-104.0f + 52.0f * static_cast<float>(icon), 0.0f}, {34, 64}),
                engine::Color::White(), "WestBulletIcon");
            // The pictures take no pointer hits, so they cannot block a control beneath them.
            image->SetRaycastTarget(false);
            icons[static_cast<size_t>(icon)] = &image->GetGameObject();
        }
        row->SetActive(false);
        controller.SeatDisplays[static_cast<size_t>(seat)] = row;
        // Seat 0 has no bot, so bots sit one index lower: seat 3 uses AiPlayer[2]. A seat's person
        // and bot share the same icons.
        for (engine::GameObject* figure :
             {controller.Player[seat].Get(), seat > 0 ? controller.AiPlayer[seat - 1].Get() : nullptr}) {
            if (auto* player = figure != nullptr ? figure->GetComponent<WestPlayer>() : nullptr) {
                player->Bullets = icons;
            }
        }
    }
}

// A person's seat button fires that seat's pistols.
void WireButtons(WestGameController& controller) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        auto* button = controller.Buttons[seat].IsValid()
                           ? controller.Buttons[seat]->GetComponent<engine::SeatButton>()
                           : nullptr;
        engine::Ref<WestPlayer> player = controller.Player[seat]->GetComponent<WestPlayer>();
        if (button != nullptr) {
            // A figure is destroyed when it falls, while its button can still be pressed, so the
            // handler keeps a Ref and checks it at each press.
            button->onPress.push_back([player] {
                if (player.IsValid()) {
                    player->PressButton();
                }
            });
        }
    }
}

}  // namespace

WorldRect WestGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildWestScene() {
    // The background has the colour of the ground drawing's outer rim, so the picture runs on past
    // its edge without a seam.
    auto scene = BeginRoundScene<WestGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(184, 120, 70)},
         .music = "music_tense"});
    WestGameController& controller = *scene.controller;
    // The two bullets of a volley leave close together and could otherwise strike each other.
    engine::Physics2D::IgnoreLayerCollision(kWestBulletLayer, kWestBulletLayer);
    BuildArena();
    AddSeatFigures(controller, [&](int seat, bool bot) {
        return MakeGunslinger(seat, bot, controller, kStartAngle[seat]);
    });
    const shell::RoundScreens screens = FinishRoundScene(
        controller, {.titleKey = "WestTitle", .hintKey = "WestHint", .timed = false, .sticks = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
    BuildMagazines(controller, screens.canvas);
    WireButtons(controller);
}

}  // namespace minigames
