/*
 * Builds the three tank scenes in code: last standing, deathmatch and capture the flag. Each
 * builder loads its map and starts the round through BeginTankScene, which also sets the collision
 * layers and raises the arena, then places the tanks, adds what its mode needs, finishes the
 * screens and last of all fills the shell rows and wires the buttons. That order matters, because
 * the later steps read what the earlier ones stored: the tanks in the controller's Player array,
 * the canvas from the screens and the TankShellRows on the camera. Tags, layers and team numbers
 * set here are what TankPlayer tests during play.
 */
#include "minigames/vehicle/tanks/TankScene.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/SeatButton.h"
#include "engine/pathfinding/GridGraph.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/vehicle/tanks/FlagGameController.h"
#include "minigames/vehicle/tanks/FlagIdScript.h"
#include "minigames/vehicle/tanks/TankDeathmatchController.h"
#include "minigames/vehicle/tanks/TankFigures.h"
#include "minigames/vehicle/tanks/TankGameController.h"
#include "minigames/vehicle/tanks/TankHitController.h"
#include "minigames/vehicle/tanks/TankPlayer.h"
#include "minigames/vehicle/tanks/TankShellRows.h"
#include "minigames/vehicle/tanks/TankTuning.h"
#include "minigames/vehicle/tanks/TurrelScript.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/RoundScreens.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace minigames {

namespace {

using engine::GameObject;

// Degrees counter-clockwise about z. Since a tank's front is its local x axis, 0 faces right and
// 90 faces up.
glm::quat Facing(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Gives a fixed body without a shape, on the default layer and without a tag; callers add the
// collider, layer and tag they need.
GameObject* StaticBody(const std::string& name, glm::vec2 at, float angle) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetPosition({at, 0.0f});
    object->GetTransform().SetRotation(Facing(angle));
    object->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    return object;
}

// Own shells pass their tank; zones and boxes meet only what needs them.
void SetUpLayers() {
    // A shot takes the layer of the tank that fired it, so a layer that ignores itself is what
    // lets shells pass their own tank. Tanks of different seats keep meeting each other.
    for (int layer : kTankLayers) {
        engine::Physics2D::IgnoreLayerCollision(layer, layer);
        engine::Physics2D::IgnoreLayerCollision(layer, kTankZoneLayer);
    }
    // Goes through all 32 layers and leaves the zone layer meeting nothing but itself. Anything
    // meant to touch a drop zone or a finish strip therefore has to be on that layer too.
    for (int layer = 0; layer < 32; ++layer) {
        if (layer != kTankZoneLayer) {
            engine::Physics2D::IgnoreLayerCollision(kTankZoneLayer, layer);
        }
    }
    // Pick-ups pass through walls and one another but still meet the tank layers, which flags,
    // bases and boxes need for their triggers.
    engine::Physics2D::IgnoreLayerCollision(kTankPickupLayer, kTankWallLayer);
    engine::Physics2D::IgnoreLayerCollision(kTankPickupLayer, kTankPickupLayer);
}

const char* BlockSprite(TankMapBlock::Look look) {
    switch (look) {
        case TankMapBlock::Look::Crate:
            return "TankCrate";
        case TankMapBlock::Look::Rock:
            return "TankRock";
        case TankMapBlock::Look::Water:
            return "TankWater";
        // Bricks stand in for every look without a case of its own, so a new look shows as bricks
        // until it gets one.
        default:
            return "TankBrick";
    }
}

void BuildArena(const TankMap& map) {
    // Sand is the fallback: a ground name that matches none of the three below gives it without an
    // error.
    std::string ground = "TankGroundSand";
    if (map.ground == "grass") {
        ground = "TankGroundGrass";
    } else if (map.ground == "snow") {
        ground = "TankGroundSnow";
    } else if (map.ground == "stone") {
        ground = "TankGroundStone";
    }
    GameObject* floor = GameObject::Create("Ground");
    floor->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = ground, .sortingLayer = "Background"});
    const float w = kTanks.arenaHalfWidth;
    const float h = kTanks.arenaHalfHeight;
    GameObject* walls = StaticBody("Walls", {0.0f, 0.0f}, 0.0f);
    walls->SetLayer(kTankWallLayer);
    // A closed line of four corners, joined from the last back to the first. It is hollow, so
    // tanks can move inside it, which a box of the same size would not allow.
    walls->AddComponent<engine::EdgeCollider2D>(
        engine::EdgeColliderDef{.points = {{-w, -h}, {w, -h}, {w, h}, {-w, h}}, .loop = true});
    for (const TankMapBlock& block : map.blocks) {
        GameObject* wall = StaticBody("Block", block.at, block.angle);
        wall->SetLayer(kTankWallLayer);
        // The same size feeds the collider and the picture, so what is seen is what stops a tank.
        wall->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = block.size});
        wall->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = BlockSprite(block.look), .scale = block.size, .sortingOrder = 3});
        // As a child of the block the shadow turns with it, and its offset turns too. A block of 2
        // by 1 gets a shadow of 2.2 by 1.1, drawn one order below the blocks.
        GameObject* shade = GameObject::Create("Shadow", wall);
        shade->GetTransform().SetLocalPosition({-0.08f, -0.08f, 0.0f});
        shade->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "TankShadow",
                                      .color = engine::Color::FromBytes(0, 0, 0, 60),
                                      .scale = block.size * 1.1f,
                                      .sortingOrder = 2});
    }
    // The base stays unturned and solid while the gun is a child of its own, so aiming never
    // rotates the collider. The loop variable must stay a reference: the turret's number is its
    // distance from the start of the vector, which a copy would not give. The first one becomes
    // Turret1.
    for (const TankMapTurret& spec : map.turrets) {
        GameObject* turret =
            StaticBody("Turret" + std::to_string(&spec - map.turrets.data() + 1), spec.point.at, 0.0f);
        turret->SetLayer(kTankWallLayer);
        turret->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = {0.8f, 0.8f}});
        turret->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "TankTurretBase", .sortingOrder = 4});
        GameObject* gun = GameObject::Create("Gun", turret);
        gun->GetTransform().SetRotation(Facing(spec.point.angle));
        gun->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "TankTurretGun", .sortingOrder = 5});
        GameObject* muzzle = GameObject::Create("Muzzle", gun);
        // The base reaches 0.4 to each side and about 0.57 to its corners, so at 0.7 the shot
        // starts outside the turret's own box whichever way the gun points.
        muzzle->GetTransform().SetLocalPosition({0.7f, 0.0f, 0.0f});
        auto* script = gun->AddComponent<TurrelScript>();
        script->IsNeedRotation = spec.aims;
        script->ShootTime = spec.every;
        script->TeamID = spec.team;
        script->LaserPrefab = TurretShotTemplate();
        script->LaserTransform = {muzzle};
        // Only a turret that aims gets a sensor; for the others CheckTarget stays unset.
        if (spec.aims) {
            GameObject* sensor = GameObject::Create("CheckTarget", gun);
            auto* sens = sensor->AddComponent<shell::GameObjectSens>();
            sens->checkRadius = 6.0f;
            // Cleared first, so that the mask ends up with the four seats' tank layers and nothing
            // else.
            sens->CheckLayers = 0;
            for (int layer : kTankLayers) {
                sens->CheckLayers |= 1u << layer;
            }
            script->CheckTarget = sens;
        }
        // From here on the gun bears its turret's name, so looking it up as "Gun" later would not
        // find it.
        gun->SetName(turret->Name());
    }
}

// A row of five shell icons by each seat's corner.
void BuildShellRows(shell::RoundController& controller, GameObject* canvas, TankShellRows& rows,
                    bool belowPills) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // In the seat's band: in its corner, or just inside its score pill.
        GameObject* row =
            shell::ui::MakeGroup(canvas, "Bullets" + std::string(shell::kSeatColours[seat]),
                                 shell::SeatCornerBox(seat, belowPills ? 510.0f : 200.0f, {300, 70}));
        for (int icon = 0; icon < TankShellRows::kIcons; ++icon) {
            // The offsets run -104, -52, 0, 52, 104, which centres five icons in the 300 wide row.
            // Another number of icons needs another starting offset.
            engine::Image* image = shell::ui::MakeImage(
                row, "Shell" + std::to_string(icon + 1),
                shell::ui::At({0.5f, 0.5f}, {-104.0f + 52.0f * static_cast<float>(icon), 0.0f}, {40, 62}),
                engine::Color::White(), "TankShellIcon");
            rows.Icons[static_cast<size_t>(seat)][static_cast<size_t>(icon)] = &image->GetGameObject();
        }
        // Rows start hidden, for seats in play as well; the controller gets them to show.
        row->SetActive(false);
        controller.SeatDisplays[static_cast<size_t>(seat)] = row;
    }
}

// The people's one buttons: press stops the turn, release turns again and fires.
void WireButtons(shell::RoundController& controller) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        if (!controller.Buttons[seat].IsValid() || !controller.Player[seat].IsValid()) {
            continue;
        }
        auto* button = controller.Buttons[seat]->GetComponent<engine::SeatButton>();
        // The handlers hold a checked reference instead of a bare pointer, because a button can
        // outlive its tank.
        engine::Ref<TankPlayer> tank = controller.Player[seat]->GetComponent<TankPlayer>();
        button->onPress.push_back([tank] {
            if (tank.IsValid()) {
                tank->ButtonDown();
            }
        });
        button->onRelease.push_back([tank] {
            if (tank.IsValid()) {
                // The release comes before the click, so the tank is already back to turning when
                // it reverses and fires. ButtonUp also works while the controls are locked;
                // ButtonClick then does nothing.
                tank->ButtonUp();
                tank->ButtonClick();
            }
        });
    }
}

// Does the part the three modes share. The map comes back through the parameter because the round
// takes the return value, and callers still need its spawns, zones and bases.
template <class Controller>
RoundScene<Controller> BeginTankScene(const std::string& scene, TankMode mode, TankMap& map) {
    map = LoadTankMap(scene, mode);
    // The view is sized so that the arena's full height stays clear of the display around it.
    auto round = BeginRoundScene<Controller>(
        {.cameraPosition = {0.0f, 0.0f, -10.0f},
         .camera = {.orthographicSize = HalfHeightClearOfHud(kTanks.arenaHalfHeight),
                    .background = engine::Color::FromBytes(60, 54, 70)},
         .music = "music_tense"});
    // The word template is needed because the type of round depends on Controller.
    round.camera->template AddComponent<shell::CameraShake>();
    // Kept on the camera so that the builders can fetch it again when they fill the rows; they use
    // it without a check.
    round.camera->template AddComponent<TankShellRows>();
    SetUpLayers();
    BuildArena(map);
    // The grid bots with a goal plan their way on, kept as far from walls as a turning tank reaches.
    GameObject* grid = GameObject::Create("TankGrid");
    auto* graph = grid->AddComponent<engine::GridGraph>();
    graph->boundsMin = {-kTanks.arenaHalfWidth, -kTanks.arenaHalfHeight};
    graph->boundsMax = {kTanks.arenaHalfWidth, kTanks.arenaHalfHeight};
    graph->cellSize = kTanks.botGridCell;
    // Only the wall layer blocks the grid. Blocks, turrets and the outer edge are all on it, while
    // tanks and pick-ups are not, so planned ways lead straight through those.
    graph->wallLayers = 1u << kTankWallLayer;
    graph->clearance = kTanks.botClearance;
    // The walls and turrets never move or go, so the grid is the same whenever it is made: only a
    // round in which a bot steers for a goal makes it.
    graph->scanOnStart = false;
    return round;
}

// The spawn with the same index as the seat gives both place and angle, so the map must have one
// for each seat. The second argument of the callback is not needed here.
void PlaceTanks(shell::RoundController& controller, const TankMap& map, TankMode mode) {
    AddSeatFigures(controller, [&](int seat, bool) {
        GameObject* tank = MakeTank(seat, mode, controller);
        const TankMapPoint& spawn = map.spawns[static_cast<size_t>(seat)];
        tank->GetTransform().SetPosition({spawn.at, 0.0f});
        tank->GetTransform().SetRotation(Facing(spawn.angle));
        return tank;
    });
}

// A template because HitControllers is a member of the mode's own controller. Call it after
// PlaceTanks: each point takes its tank from the Player array.
template <class Controller>
void AddRespawnPoints(Controller& controller, const TankMap& map, float delay) {
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        const TankMapPoint& spawn = map.spawns[static_cast<size_t>(seat)];
        GameObject* point = GameObject::Create("Respawn" + std::string(shell::kSeatColours[seat]));
        point->GetTransform().SetPosition({spawn.at, 0.0f});
        GameObject* waiting = GameObject::Create("SpawnAnim", point);
        waiting->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "TankBase",
                                      .color = engine::Color::White().WithAlpha(0.6f),
                                      .scale = {0.8f, 0.8f},
                                      .sortingOrder = 4});
        // The pale marker stays hidden until the respawn point has a tank to announce.
        waiting->SetActive(false);
        auto* respawn = point->AddComponent<TankHitController>();
        respawn->MyTank = controller.Player[static_cast<size_t>(seat)];
        respawn->SpawnAnim = waiting;
        respawn->RespawnDelay = delay;
        // This Facing is a field that takes plain degrees, not the function above.
        respawn->Facing = spawn.angle;
        controller.HitControllers[static_cast<size_t>(seat)] = respawn;
    }
}

}  // namespace

// The corners in the order left, bottom, right, top, around the origin.
WorldRect TankArena() {
    return {-kTanks.arenaHalfWidth, -kTanks.arenaHalfHeight, kTanks.arenaHalfWidth, kTanks.arenaHalfHeight};
}

void BuildTankBattle(const std::string& scene) {
    TankMap map;
    auto round = BeginTankScene<TankGameController>(scene, TankMode::LastStanding, map);
    TankGameController& controller = *round.controller;
    controller.PlanePrefab = PlaneTemplate();
    controller.PlaneStartPos = {map.planeStarts[0], map.planeStarts[1]};
    // Drop zones are triggers on the zone layer, so tanks and shells cross them unnoticed.
    for (const TankMapZone& zone : map.dropZones) {
        GameObject* drop = StaticBody("DropZone", zone.at, 0.0f);
        drop->SetTag("SpawnPos");
        drop->SetLayer(kTankZoneLayer);
        drop->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = zone.size, .isTrigger = true});
    }
    // Past both ends of the arena the plane is gone.
    const float beyond = kTanks.arenaHalfWidth + 4.0f;
    for (float x : {-beyond, beyond}) {
        GameObject* finish = StaticBody("Finish", {x, 0.0f}, 0.0f);
        finish->SetTag("Finish");
        finish->SetLayer(kTankZoneLayer);
        finish->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {1.0f, 40.0f}, .isTrigger = true});
    }
    for (float y : {-beyond, beyond}) {
        GameObject* finish = StaticBody("Finish", {0.0f, y}, 0.0f);
        finish->SetTag("Finish");
        finish->SetLayer(kTankZoneLayer);
        finish->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {40.0f, 1.0f}, .isTrigger = true});
    }
    // The tanks must be in the controller before the screens are finished and the buttons wired,
    // in this mode as in the other two.
    PlaceTanks(controller, map, TankMode::LastStanding);
    shell::RoundScreens screens = FinishRoundScene(
        controller,
        {.titleKey = "TankBattleTitle", .hintKey = "TankBattleHint", .timed = false, .sticks = false});
    BuildShellRows(controller, screens.canvas, *round.camera->GetComponent<TankShellRows>(), false);
    WireButtons(controller);
}

void BuildTankDeathmatch(const std::string& scene) {
    TankMap map;
    auto round = BeginTankScene<TankDeathmatchController>(scene, TankMode::Deathmatch, map);
    TankDeathmatchController& controller = *round.controller;
    PlaceTanks(controller, map, TankMode::Deathmatch);
    // A destroyed tank comes back in this mode, so each seat gets a point at its spawn; last
    // standing has none.
    AddRespawnPoints(controller, map, kTanks.deathmatchRespawn);
    shell::RoundScreens screens = FinishRoundScene(
        controller, {.titleKey = "TankDeathmatchTitle", .hintKey = "TankDeathmatchHint", .sticks = false});
    // The deathmatch shows score pills, so the shell rows go further in to leave them room.
    BuildShellRows(controller, screens.canvas, *round.camera->GetComponent<TankShellRows>(), true);
    WireButtons(controller);
}

void BuildTankFlag(const std::string& scene) {
    TankMap map;
    auto round = BeginTankScene<FlagGameController>(scene, TankMode::Flag, map);
    FlagGameController& controller = *round.controller;
    std::array<engine::ObjectRef, 2> bases;
    const engine::Color teams[2] = {engine::Color::FromBytes(235, 70, 70),
                                    engine::Color::FromBytes(60, 140, 240)};
    // The loop counts teams from 0 for the arrays, while MyID is one higher to match TeamOfSeat:
    // index 0 is red with MyID 1, index 1 is blue with MyID 2.
    for (int team = 0; team < 2; ++team) {
        GameObject* base =
            StaticBody(team == 0 ? "RedBase" : "BlueBase", map.bases[static_cast<size_t>(team)], 0.0f);
        // The tags decide what a tank does on contact: "car" is where a carried flag is brought
        // home, "Money" is a flag to take. Both are triggers on the pick-up layer, so tanks drive
        // over them.
        base->SetTag("car");
        base->SetLayer(kTankPickupLayer);
        base->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = 0.7f, .isTrigger = true});
        base->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "TankBase", .color = teams[team], .sortingOrder = 1});
        base->AddComponent<FlagIdScript>()->MyID = team + 1;
        bases[static_cast<size_t>(team)] = base;
        GameObject* flag =
            StaticBody(team == 0 ? "RedFlag" : "BlueFlag", map.flags[static_cast<size_t>(team)], 0.0f);
        flag->SetTag("Money");
        flag->SetLayer(kTankPickupLayer);
        flag->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = 0.35f, .isTrigger = true});
        flag->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = "TankFlag", .color = teams[team], .scale = {1.3f, 1.3f}, .sortingOrder = 8});
        flag->AddComponent<FlagIdScript>()->MyID = team + 1;
        controller.Flag[static_cast<size_t>(team)] = flag;
    }
    PlaceTanks(controller, map, TankMode::Flag);
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // The result is used without a check, so every seat needs a figure with a TankPlayer by
        // now.
        auto* tank = controller.Player[static_cast<size_t>(seat)]->GetComponent<TankPlayer>();
        // The tank's own team is set when it wakes, after the build: take it from the seat.
        const size_t own = static_cast<size_t>(TankPlayer::TeamOfSeat(seat) - 1);
        // With two teams, 1 - own is the other one. Seat 0 is in team 1, so own is 0: it defends
        // the red flag and base and heads for the blue flag at index 1.
        tank->EnemyFlag = controller.Flag[1 - own];
        tank->OwnBase = bases[own];
        tank->OwnFlag = controller.Flag[own];
    }
    AddRespawnPoints(controller, map, kTanks.flagRespawn);
    shell::RoundScreens screens = FinishRoundScene(
        controller,
        {.titleKey = "TankFlagTitle", .hintKey = "TankFlagHint", .timed = false, .sticks = false});
    BuildShellRows(controller, screens.canvas, *round.camera->GetComponent<TankShellRows>(), false);
    WireButtons(controller);
}

}  // namespace minigames
