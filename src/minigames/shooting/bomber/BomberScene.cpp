/*
 * Assembles the bomber round: camera, floor, walls, hazard templates, blast pool and seat figures,
 * all handed to one controller. The floor is made before the templates and the pool, because their
 * factories capture a reference to it and use it each time they build a group or a blast. The
 * screens are finished last, and the survivor pills then hang on their canvas.
 */
#include "minigames/shooting/bomber/BomberScene.h"

#include "engine/physics/Physics2D.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/bomber/BombGameController.h"
#include "minigames/shooting/bomber/BomberFigures.h"
#include "minigames/shooting/bomber/BomberFloor.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// With 7 columns of 1.8 the half width is 6.3, and with 5 rows the half height is 4.5, so the grid
// is centred on the origin.
constexpr float kHalfWidth = 0.5f * kBomber.tile * static_cast<float>(kBomber.columns);
constexpr float kHalfHeight = 0.5f * kBomber.tile * static_cast<float>(kBomber.rows);

engine::Template GroupTemplate(HazardPattern pattern, engine::Ref<BomberFloor> floor) {
    // The factory keeps its own copy of the pattern, so one template can build the same group
    // again and again.
    return engine::Template{"HazardGroup", [pattern = std::move(pattern), floor] {
                                return MakeHazardGroup(pattern, floor);
                            }};
}

// Each seat starts near its own corner, a tile in from the edge.
glm::vec2 StartOf(int seat) {
    // With 7 columns these are tiles 8, 12, 22 and 26: columns 1 and 5 of rows 1 and 3.
    const int tiles[shell::kSeats] = {1 * kBomber.columns + 1, 1 * kBomber.columns + 5,
                                      3 * kBomber.columns + 1, 3 * kBomber.columns + 5};
    return BomberFloor::CentreOf(tiles[seat]);
}

}  // namespace

WorldRect BomberGround() {
    return {-kHalfWidth, -kHalfHeight, kHalfWidth, kHalfHeight};
}

void BuildBomberScene() {
    auto scene = BeginRoundScene<BombGameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(52, 50, 66)},
         .music = "music_chase"});
    BombGameController& controller = *scene.controller;
    scene.camera->AddComponent<shell::CameraShake>();
    BomberFloor* floor = MakeBomberFloor();
    MakeArenaWalls("Walls", "", {kHalfWidth, kHalfHeight});
    const engine::Ref<BomberFloor> floorRef(floor);
    controller.hazard0 = GroupTemplate(FirstHazardPattern(), floorRef);
    for (HazardPattern& pattern : HazardPatterns()) {
        controller.Hazards.push_back(GroupTemplate(std::move(pattern), floorRef));
    }
    controller.SpawnPosition = GameObject::Create("SpawnPosition");
    // The pool's name must match the one HazardAnimationScript spawns from.
    AddPool(
        *scene.pools, "Explosion", [floorRef] { return MakeBomberBlast(floorRef); }, 48);
    // The markers only answer the bots' sensors: nothing bumps into them or triggers on them.
    for (int layer = 0; layer < 32; ++layer) {
        engine::Physics2D::IgnoreLayerCollision(BomberFloor::kSafeLayer, layer);
    }

    AddSeatFigures(controller, [](int seat, bool bot) { return MakeBomberFigure(seat, bot, StartOf(seat)); });
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "BomberTitle", .hintKey = "BomberHint", .timed = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
}

}  // namespace minigames
