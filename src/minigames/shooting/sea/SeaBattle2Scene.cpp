/*
 * Assembles the survivor sea battle as one chain: opening the round scene yields the camera and
 * controller, the collision rules are set, the bay is built, a ship is placed for each seat, and
 * the round's screens close the setup. The controller runs through the whole chain: BuildBay
 * appends the shore cannons to its list, the ships are added to it, and the survivor pills read
 * from it. The pills come last because they are hung on the canvas that FinishRoundScene returns.
 */
#include "minigames/shooting/sea/SeaBattle2Scene.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/RoundScene.h"
#include "minigames/shooting/sea/CannonScript.h"
#include "minigames/shooting/sea/SeaBattle2Figures.h"
#include "minigames/shooting/sea/SeaBattle2GameController.h"
#include "minigames/shooting/sea/SeaFigures.h"
#include "shell/camera/CameraShake.h"
#include "shell/round/SurvivorPills.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::GameObject;

// The open water inside the rocks, and where the ships start: one to each quarter of the bay.
constexpr glm::vec2 kBay{7.0f, 3.4f};
constexpr glm::vec2 kShipStarts[shell::kSeats] = {{-4.0f, -1.6f}, {4.0f, -1.6f}, {-4.0f, 1.6f}, {4.0f, 1.6f}};

// The shore cannons on the sand, each facing into the bay.
struct ShorePlace {
    glm::vec2 at;
    // Degrees anticlockwise from the +x axis: the cannon on the left shore (x = -7.9) has 0 and
    // looks right, the one at the bottom (y = -4.3) has 90 and looks up.
    float facing;
};
constexpr ShorePlace kCannons[] = {
    {{-7.9f, 1.6f}, 0.0f}, {{7.9f, -1.6f}, 180.0f}, {{-2.6f, -4.3f}, 90.0f}, {{2.6f, 4.3f}, -90.0f}};

// The path object itself stays at the origin and its child nodes hold the points, in the order
// given. A follower receives only the parent's transform, so the order of children is the order of
// the route.
GameObject* MakePath(const char* name, std::initializer_list<glm::vec2> nodes) {
    GameObject* path = GameObject::Create(name);
    for (glm::vec2 at : nodes) {
        GameObject* node = GameObject::Create("Node", path);
        node->GetTransform().SetPosition({at, 0.0f});
    }
    return path;
}

void BuildBay(SeaBattle2GameController& controller) {
    GameObject* bay = GameObject::Create("Bay");
    bay->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SeaBay", .sortingLayer = "Background"});
    const glm::vec2 rocks[] = {{-7.4f, -3.8f}, {7.4f, 3.8f}, {-6.0f, 4.2f},
                               {6.2f, -4.2f},  {0.0f, 4.4f}, {0.0f, -4.4f}};
    // Rocks are drawings without colliders. The walls made below are a separate object, sized by
    // kBay, so moving a rock does not move the edge of the open water.
    for (glm::vec2 at : rocks) {
        GameObject* rock = GameObject::Create("Rock", bay);
        rock->GetTransform().SetLocalPosition({at, 0.0f});
        rock->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = "SeaRock", .sortingLayer = "Background", .sortingOrder = 3});
    }
    GameObject* walls = MakeArenaWalls("Shore", "", kBay);
    // The hazard rule in BuildSeaBattle2Scene names this layer; on another layer the walls would
    // no longer be exempt from meeting the shark and the boat.
    walls->SetLayer(kSeaWallLayer);
    for (const ShorePlace& place : kCannons) {
        controller.Cannons.emplace_back(MakeShoreCannon(place.at, place.facing));
    }
    // A shark circles the middle and a fishing boat sails round the bay; both only push.
    GameObject* sharkPath = MakePath("SharkPath", {{-7.0f, 0.0f}, {0.0f, 6.0f}, {7.0f, 0.0f}, {0.0f, -6.0f}});
    MakePathFollower(true, sharkPath->GetTransform(), {0.0f, -1.0f});
    GameObject* boatPath = MakePath("BoatPath", {{0.0f, 6.5f}, {-13.0f, 0.0f}, {0.0f, -6.5f}, {13.0f, 0.0f}});
    MakePathFollower(false, boatPath->GetTransform(), {2.0f, 3.0f});
}

}  // namespace

void BuildSeaBattle2Scene() {
    auto scene = BeginRoundScene<SeaBattle2GameController>(
        {.cameraPosition = {0.0f, 0.3f, -10.0f},
         .camera = {.orthographicSize = 5.6f, .background = engine::Color::FromBytes(226, 204, 150)},
         .music = "music_tense"});
    scene.camera->AddComponent<shell::CameraShake>();
    SeaBattle2GameController& controller = *scene.controller;
    // Shells meet only ships; the shark and the boat pass through the shore and each other.
    for (int layer = 0; layer < 32; ++layer) {
        // With four seats the ship layers are 10 to 13. For those the ignore flag is false and
        // shells collide; for the rest, the shells' own layer 20 included, it is true.
        const bool ship = layer >= kSeaFigureLayerBase && layer < kSeaFigureLayerBase + shell::kSeats;
        engine::Physics2D::IgnoreLayerCollision(kSeaBallLayer, layer, !ship);
    }
    engine::Physics2D::IgnoreLayerCollision(kSeaHazardLayer, kSeaWallLayer);
    engine::Physics2D::IgnoreLayerCollision(kSeaHazardLayer, kSeaHazardLayer);
    // Mines are exempt as well, so a passing shark or boat does not shove them about.
    engine::Physics2D::IgnoreLayerCollision(kSeaHazardLayer, kSeaMineLayer);
    BuildBay(controller);
    AddSeatFigures(controller, [&](int seat, bool bot) {
        GameObject* ship = MakeSeatShip(seat, bot);
        ship->GetTransform().SetPosition({kShipStarts[seat], 0.0f});
        return ship;
    });
    const shell::RoundScreens screens = FinishRoundScene(
        controller, {.titleKey = "SeaBattle2Title", .hintKey = "SeaBattle2Hint", .timed = false});
    shell::BuildSurvivorPills(screens.canvas, controller);
}

}  // namespace minigames
