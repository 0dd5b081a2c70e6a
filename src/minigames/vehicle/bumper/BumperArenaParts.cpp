/*
 * Builds the square arena centred on the origin and wires its pieces into the lists of
 * BumperSides. Each side is laid out as if it were the bottom one and then turned into place, so
 * one set of measurements serves four seats. Goal lines and walls are stored by seat through index
 * tables, while launch points, and lamps where wanted, are appended in the order they are made.
 * Walls and lamps start switched off, ready for the rules to switch on.
 */
#include "minigames/vehicle/bumper/BumperArenaParts.h"

#include <array>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/vehicle/bumper/BumperBall.h"
#include "minigames/vehicle/bumper/BumperSides.h"
#include "minigames/vehicle/bumper/BumperTuning.h"
#include "minigames/vehicle/bumper/Turntable.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// Indexed by seat: Red, Blue, Green, Yellow. Going round the square, Green's left side comes last,
// which is why 270 stands before 180.
constexpr std::array<float, shell::kSeats> kTurn = {0.0f, 90.0f, 270.0f, 180.0f};
// The spelling and order must match the list in SeatOfGoalTag, which turns a tag back into a seat
// number.
constexpr std::array<const char*, shell::kSeats> kGoalTags = {"RedTeam", "BlueTeam", "GreenTeam",
                                                              "YellowTeam"};
// The goal lines' and the walls' orders in their lists, by seat.
constexpr std::array<size_t, shell::kSeats> kLineOf = {0, 1, 3, 2};
// The two lists differ: Green, seat 2, has its wall at index 2 but its goal line at index 3.
constexpr std::array<size_t, shell::kSeats> kWallOf = {0, 1, 2, 3};
constexpr float kGoalDepth = 0.5f;
constexpr float kWallThickness = 0.3f;
// Balls bounce off everything without losing speed; the rules set their speeds themselves.
constexpr engine::PhysicsMaterial2D kBouncy{.friction = 0.0f, .bounciness = 1.0f};

glm::quat Turn(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Makes a fixed, bouncing rectangle. The same size goes to the collider and to the sprite's scale,
// so changing it keeps what is seen and what is hit together.
GameObject* Block(const std::string& name, glm::vec2 at, float turn, glm::vec2 size, const char* sprite,
                  int order) {
    GameObject* block = GameObject::Create(name);
    block->SetLayer(kBumperArenaLayer);
    block->GetTransform().SetPosition({at, 0.0f});
    block->GetTransform().SetRotation(Turn(turn));
    block->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    block->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = size, .material = kBouncy});
    block->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = sprite, .scale = size, .sortingOrder = order});
    return block;
}

void BuildSide(BumperSides& sides, int seat) {
    const float turn = SideTurn(seat);
    // The goal is what remains of the side between the two corner blocks: a half size of 5 and a
    // corner size of 1 would give a mouth of 8.
    const float mouth = 2.0f * (kBumper.halfSize - kBumper.cornerSize);
    GameObject* line = GameObject::Create("Goal" + std::string(shell::kSeatColours[seat]));
    line->SetLayer(kBumperArenaLayer);
    // Moving the centre out by half the depth, 0.25, puts the strip's inner edge exactly on the
    // arena's border.
    line->GetTransform().SetPosition({OnSide(seat, {0.0f, -kBumper.halfSize - kGoalDepth / 2}), 0.0f});
    line->GetTransform().SetRotation(Turn(turn));
    auto* strip = line->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BumperGoal", .scale = {mouth, kGoalDepth}, .sortingOrder = 1});
    shell::DressInSeatColour(*line, seat, {strip});
    // The trigger gets no position or turn of its own, so it rests on its parent line, and its
    // size matches the strip's. The seat is told from the tag on this child, not from the line.
    GameObject* trigger = GameObject::Create("Trigger", line);
    trigger->SetTag(kGoalTags[static_cast<size_t>(seat)]);
    trigger->SetLayer(kBumperArenaLayer);
    trigger->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {mouth, kGoalDepth}, .isTrigger = true});
    sides.PlayerLines[kLineOf[static_cast<size_t>(seat)]] = line;

    // The wall runs along the whole side, behind the corner blocks as well, so no gap is left at
    // the ends of the mouth. It stays off while the seat is in play, since balls must be able to
    // reach the goal.
    GameObject* wall = Block("Wall" + std::string(shell::kSeatColours[seat]),
                             OnSide(seat, {0.0f, -kBumper.halfSize - kWallThickness / 2}), turn,
                             {2.0f * kBumper.halfSize, kWallThickness}, "BumperWall", 6);
    wall->SetActive(false);
    sides.WallLines[kWallOf[static_cast<size_t>(seat)]] = wall;
}

}  // namespace

// A seat number out of range, such as -1 or 4, falls back to Red's side with no turn.
float SideTurn(int seat) {
    return kTurn[static_cast<size_t>(seat < 0 || seat >= shell::kSeats ? 0 : seat)];
}

// Turns the point counter-clockwise about the origin, so it relies on the arena being centred
// there. For Blue, at 90 degrees, (1, -5) becomes (5, 1): 5 below the centre turns into 5 to the
// right, and along the side turns into up.
glm::vec2 OnSide(int seat, glm::vec2 local) {
    const float angle = glm::radians(SideTurn(seat));
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return {c * local.x - s * local.y, s * local.x + c * local.y};
}

void BuildBumperArena(BumperSides& sides, bool lamps) {
    GameObject* floor = GameObject::Create("Ground");
    floor->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BumperFloor", .sortingLayer = "Background"});
    // Half a block in from the border makes the outer edges flush with it: a half size of 5 and a
    // corner size of 1 would give 4.5, a block from 4 to 5.
    const float corner = kBumper.halfSize - kBumper.cornerSize / 2;
    for (glm::vec2 at : {glm::vec2(-corner, -corner), glm::vec2(corner, -corner), glm::vec2(-corner, corner),
                         glm::vec2(corner, corner)}) {
        // The block fills its corner square; its chevron points into the arena.
        GameObject* block =
            Block("Corner", at, 0.0f, {kBumper.cornerSize, kBumper.cornerSize}, "BumperBlock", 5);
        GameObject* mark = GameObject::Create("Chevron", block);
        // atan2 gives the direction from the corner to the centre, and the 90 degrees come off
        // because the unturned chevron points up. At the lower left corner that is 45 - 90 = -45,
        // which tips it to the upper right.
        mark->GetTransform().SetRotation(Turn(glm::degrees(std::atan2(-at.y, -at.x)) - 90.0f));
        mark->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "BumperChevron", .scale = {kBumper.cornerSize, kBumper.cornerSize}, .sortingOrder = 6});
    }
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        BuildSide(sides, seat);
    }
    // Four launch points on the turning disc in the middle, each sending its ball outwards at a
    // slant; as the disc turns, the balls leave in every direction.
    GameObject* disc = GameObject::Create("Turntable");
    disc->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "BumperDisc", .scale = {2.6f, 2.6f}, .sortingLayer = "Background", .sortingOrder = 1});
    disc->AddComponent<Turntable>()->DegreesPerSecond = kBumper.discTurn;
    for (int i = 0; i < 4; ++i) {
        // A point's turn is 75 degrees less than its angle round the disc, so the four share one
        // slant: -30 at 45, 60 at 135 and so on.
        const float turn = -30.0f + 90.0f * static_cast<float>(i);
        const float angle = glm::radians(45.0f + 90.0f * static_cast<float>(i));
        GameObject* point = GameObject::Create("BallSpawn" + std::to_string(i + 1), disc);
        // Position and turn are local to the disc, so the points travel round and change their aim
        // as it rotates.
        point->GetTransform().SetLocalPosition({0.7f * std::cos(angle), 0.7f * std::sin(angle), 0.0f});
        point->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, turn});
        point->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "BumperMark", .scale = {0.8f, 0.8f}, .sortingLayer = "Background", .sortingOrder = 2});
        sides.BallTransform.emplace_back(point);
        // A lamp is appended in the same pass as its launch point, which keeps the two lists in
        // step: lamp i belongs to point i. Without lamps the second list gets nothing.
        if (lamps) {
            GameObject* lamp = GameObject::Create("IronLight", point);
            lamp->AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = "BumperLamp", .scale = {1.1f, 1.1f}, .sortingOrder = 3});
            lamp->SetActive(false);
            sides.IronLight.emplace_back(lamp);
        }
    }
}

}  // namespace minigames
