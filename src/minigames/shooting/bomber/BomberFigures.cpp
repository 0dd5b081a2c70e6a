/*
 * Assembles the round's objects in code: the floor with its markers, the figures, the hazard
 * groups, the blasts and the scorch, plus the tile patterns the groups are built from. The pieces
 * meet through shared names and numbers: clip paths must match child names, the "Box" tag is what
 * BombPlayer tests for, and the markers' layer is the one a bot's sensor looks at. Make the floor
 * first, because cells and blasts are handed a reference to it. Patterns count from the middle
 * tile and become floor indexes in MakeHazardGroup.
 */
#include "minigames/shooting/bomber/BomberFigures.h"

#include <cstdlib>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/common/WalkClips.h"
#include "minigames/shooting/bomber/BombPlayer.h"
#include "minigames/shooting/bomber/BomberBlast.h"
#include "minigames/shooting/bomber/BomberFloor.h"
#include "minigames/shooting/bomber/HazardAnimationScript.h"
#include "minigames/shooting/bomber/HazardGroupScript.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// Seat 2 gets 8 + 2 = 10. Seats up to 11 stay below BomberFloor::kSafeLayer (20), the layer the
// bots' sensors look at.
constexpr int kFigureLayerBase = 8;

// The warning: the cell grows in over 0.4 s, then pulses until it goes off.
AnimationClip WarnIn() {
    AnimationClip clip{.name = "HazardAnimation", .length = 0.4f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        clip.Curve("Warning", axis, {{0.0f, 0.2f, Interpolation::Smooth}, {0.4f, 1.0f}});
    }
    // Ends at the alpha WarnLoop starts from, 0.75, so going from one clip to the other shows no
    // jump.
    clip.Curve("Warning", AnimatedProperty::ColorA, {{0.0f, 0.0f}, {0.4f, 0.75f}});
    return clip;
}

AnimationClip WarnLoop() {
    AnimationClip clip{.name = "HazardLoopAnimation", .length = 0.5f, .wrapMode = engine::WrapMode::Loop};
    clip.Curve("Warning", AnimatedProperty::ColorA,
               {{0.0f, 0.75f, Interpolation::Smooth}, {0.25f, 0.35f, Interpolation::Smooth}, {0.5f, 0.75f}});
    return clip;
}

GameObject* MakeCell(glm::vec2 at, const engine::Ref<BomberFloor>& floor) {
    GameObject* cell = GameObject::Create("HazardCell");
    cell->GetTransform().SetPosition({at, 0.0f});
    // Both clips address this child by its name; renaming it would leave their curves without a
    // target. It starts at alpha 0, so the cell is invisible until WarnIn plays.
    GameObject* warning = GameObject::Create("Warning", cell);
    warning->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "BomberWarning", .color = engine::Color::White().WithAlpha(0.0f), .sortingOrder = 2});
    cell->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {WarnIn(), WarnLoop()}});
    cell->AddComponent<HazardAnimationScript>()->Floor = floor;
    return cell;
}

}  // namespace

BomberFloor* MakeBomberFloor() {
    GameObject* ground = GameObject::Create("Floor");
    ground->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BomberFloor", .sortingLayer = "Background"});
    auto* floor = ground->AddComponent<BomberFloor>();
    // BomberFloor looks markers up by tile index, so they have to be appended in index order, one
    // for each tile.
    for (int tile = 0; tile < kBomber.columns * kBomber.rows; ++tile) {
        GameObject* marker = GameObject::Create("SafeSpot", ground);
        marker->SetLayer(BomberFloor::kSafeLayer);
        marker->GetTransform().SetPosition({BomberFloor::CentreOf(tile), 0.0f});
        marker->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = 0.2f, .isTrigger = true});
        floor->markers.emplace_back(marker);
    }
    return floor;
}

GameObject* MakeBomberFigure(int seat, bool bot, glm::vec2 at) {
    GameObject* figure = shell::MakeSeatFigure(seat, kFigureLayerBase + seat);
    figure->GetTransform().SetPosition({at, 0.0f});
    // Seen from above there is no fall, so gravity is off. Drag slows a bot once its force stops,
    // and the frozen rotation keeps collisions from turning a figure whose heading BombPlayer
    // sets.
    figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 2.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.38f});
    figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    figure->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = WalkClips("Facing/Body", 9.0f, 0.94f)});
    // A bot faces along its right axis, a person along its up axis: the drawing turns to match.
    GameObject* facing = GameObject::Create("Facing", figure);
    // The turn sits on a parent of the drawing because the walk clips write Body's own RotationZ
    // and would overwrite it. For a bot, -90 degrees brings a drawing that points up round to the
    // right axis.
    facing->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, bot ? -90.0f : 0.0f});
    GameObject* drawing = GameObject::Create("Body", facing);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BomberFigure", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, -0.02f}, .hatSize = 0.55f});

    // IsSMove is left false here, so the figure stands until the controller switches it on.
    auto* player = figure->AddComponent<BombPlayer>();
    player->IsAIPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->DiePrefab = engine::Template{"BomberScorch", MakeBomberScorch};
    if (bot) {
        auto* sensor = figure->AddComponent<shell::GameObjectSens>();
        sensor->checkRadius = 16.0f;
        // The mask has only bit 20 set, the markers' layer, so a tile whose marker BomberFloor has
        // switched off drops out of the bot's choice.
        sensor->CheckLayers = 1u << BomberFloor::kSafeLayer;
        player->Sence = sensor;
    }
    return figure;
}

GameObject* MakeHazardGroup(const HazardPattern& pattern, engine::Ref<BomberFloor> floor) {
    GameObject* group = GameObject::Create("HazardGroup");
    auto* source = group->AddComponent<engine::AudioSource>();
    auto* script = group->AddComponent<HazardGroupScript>();
    script->Source = source;
    script->WarningSound = engine::AudioClips::Get("alarm");
    script->ExplosionSound = engine::AudioClips::Get("explosion");
    for (const auto& [column, row] : pattern) {
        // Moves the origin from the middle tile to the bottom left one. On a floor of 7 by 5, (0,
        // 0) gives (0 + 2) * 7 + 0 + 3 = 17 and (-3, -2) gives 0. CentreOf does not check its
        // range, so a pattern must stay on the floor.
        const int tile = (row + kBomber.rows / 2) * kBomber.columns + column + kBomber.columns / 2;
        GameObject* cell = MakeCell(BomberFloor::CentreOf(tile), floor);
        // As children the cells move and vanish with the group, which is what OnGameOver destroys.
        cell->GetTransform().SetParent(&group->GetTransform());
        script->Hazard.emplace_back(cell);
    }
    return group;
}

GameObject* MakeBomberBlast(engine::Ref<BomberFloor> floor) {
    GameObject* blast = GameObject::Create("Explosion");
    // Tag and trigger together make the blast deadly: BombPlayer reacts in OnTriggerEnter2D and
    // ignores other tags.
    blast->SetTag("Box");
    blast->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {kBomber.blastSize, kBomber.blastSize}, .isTrigger = true});
    blast->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BomberBlast", .sortingOrder = 20});
    GameObject* fire = GameObject::Create("Fire", blast);
    fire->AddComponent<engine::ParticleSystem>(
        BurstParticles({.sprite = "BomberPuff",
                        .count = 10,
                        .lifetime = engine::FloatRange::Between(0.25f, 0.45f),
                        .speed = engine::FloatRange::Between(1.0f, 2.6f),
                        .size = engine::FloatRange::Between(0.3f, 0.6f),
                        .from = engine::Color::FromBytes(255, 220, 90),
                        .to = engine::Color::FromBytes(240, 90, 30),
                        .radius = 0.5f,
                        .sortingOrder = 22}));
    auto* script = blast->AddComponent<BomberBlast>();
    script->Floor = std::move(floor);
    // BomberBlast's own default is 0, with which Finish would be due at once after a hand-out.
    script->life = kBomber.blastLife;
    return blast;
}

GameObject* MakeBomberScorch() {
    GameObject* scorch = GameObject::Create("Scorch");
    scorch->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "BomberScorch", .sortingLayer = "Background", .sortingOrder = 3});
    GameObject* smoke = GameObject::Create("Smoke", scorch);
    smoke->AddComponent<engine::ParticleSystem>(
        BurstParticles({.sprite = "BomberPuff",
                        .count = 14,
                        .speed = engine::FloatRange::Between(0.6f, 1.8f),
                        .from = engine::Color::FromBytes(90, 80, 80, 220),
                        .to = engine::Color::FromBytes(160, 150, 140, 160),
                        .sortingOrder = 24,
                        .duration = 0.8f}));
    return scorch;
}

HazardPattern FirstHazardPattern() {
    HazardPattern row;
    for (int column = -3; column <= 3; ++column) {
        row.emplace_back(column, 0);
    }
    return row;
}

// Between them the patterns cover every tile, so nobody can stand still for ever.
std::vector<HazardPattern> HazardPatterns() {
    // The nine slots are filled by number below, so another pattern needs a larger size here. One
    // tile can land in several: (0, 0) goes to 0, 2 and 8, and (-3, -2) to 1, 3 and 6.
    std::vector<HazardPattern> patterns(9);
    for (int row = -2; row <= 2; ++row) {
        for (int column = -3; column <= 3; ++column) {
            const bool border = std::abs(row) == 2 || std::abs(column) == 3;
            if (column == 0) {
                patterns[0].emplace_back(column, row);  // the middle column
            }
            if (border) {
                patterns[1].emplace_back(column, row);  // the edge all round
            }
            // The sum runs from 3 to 13, so the remainder is never negative. This either-or alone
            // already covers the floor: 17 light and 18 dark tiles.
            if ((row + column + 8) % 2 == 0) {
                patterns[2].emplace_back(column, row);  // the light squares
            } else {
                patterns[3].emplace_back(column, row);  // the dark squares
            }
            if (std::abs(row) == 1) {
                patterns[4].emplace_back(column, row);  // two rows either side of the middle
            }
            // Ten column tiles plus (-1, 0) and (1, 0); the middle tile fits neither test.
            if (std::abs(column) == 2 || (std::abs(column) == 1 && row == 0)) {
                patterns[5].emplace_back(column, row);  // two columns and a bridge
            }
            // Column 0 belongs to neither half, so each has 3 * 5 = 15 tiles.
            if (column < 0) {
                patterns[6].emplace_back(column, row);  // the left half
            }
            if (column > 0) {
                patterns[7].emplace_back(column, row);  // the right half
            }
            if (std::abs(column) <= 1 && std::abs(row) <= 1) {
                patterns[8].emplace_back(column, row);  // the middle block
            }
        }
    }
    return patterns;
}

}  // namespace minigames
