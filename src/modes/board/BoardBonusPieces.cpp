/*
 * Assembles the objects behind the board bonuses: parts fixed to a pawn at setup, and templates
 * that build an object when instantiated. The templates nest, so the cross-hair's factory holds a
 * plane template, the plane's a bomb template and the bomb's a blast template, and each inner
 * object is made only when its own template is used. DressPawnForBonuses stores parts and
 * templates on a BoardPlayerBonus, which it then links to the pawn. BuildPlaneSpawnPoints
 * separately places the tagged points that AirBombTarget searches for, so they must exist before a
 * cross-hair starts.
 */
#include "modes/board/BoardBonusPieces.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "modes/board/AirBombTarget.h"
#include "modes/board/BoardBlastArea.h"
#include "modes/board/BoardGameController.h"
#include "modes/board/BoardGameGameObjectSense.h"
#include "modes/board/BoardMap.h"
#include "modes/board/BoardPlaneScript.h"
#include "modes/board/BoardPlayer.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/BoardRocketScript.h"
#include "modes/board/BoardShieldScript.h"
#include "modes/board/BombCarScript.h"
#include "modes/board/DropBombScript.h"
#include "modes/board/PortalTargetScript.h"
#include "shell/winners/DestroyByTime.h"

namespace modes {

namespace {

using engine::Color;
using engine::GameObject;

// Positive angles turn counter-clockwise: 90 degrees takes the +x axis to +y, which is how art
// drawn along +x is made to point up.
glm::quat AboutScreen(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1));
}

// Adds a renderer and returns it, so callers can keep hold of it for later colour changes. Within
// the Foreground layer the orders used here run from scorch and portal at 0 through rocket 3,
// smoke 4, blast and flash 6, bomb 7 and cross-hair 8 to plane 9, so a new piece needs a number
// that fits this stack.
engine::SpriteRenderer* Look(GameObject* object, std::string sprite, std::string layer, int order,
                             Color colour = Color::White()) {
    return object->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = std::move(sprite),
                                  .color = colour,
                                  .sortingLayer = std::move(layer),
                                  .sortingOrder = order});
}

// Position and rotation are local, so the child follows its parent; the angle is in degrees.
GameObject* Child(GameObject* parent, std::string name, glm::vec2 at, float degrees = 0.0f) {
    GameObject* child = GameObject::Create(std::move(name), parent);
    child->GetTransform().SetLocalPosition({at, 0.0f});
    child->GetTransform().SetLocalRotation(AboutScreen(degrees));
    return child;
}

// Template for a short-lived picture that removes itself after life seconds. The default order 4
// puts it above a rocket and below a blast, while ground marks pass 0.
engine::Template Passing(std::string name, std::string sprite, float life, float scale, int order = 4) {
    // Everything is captured by value, since the factory runs long after this call has returned.
    // It hands copies of the strings on, so one template can build many objects.
    return engine::Template{name, [name, sprite, life, scale, order] {
                                GameObject* object = GameObject::Create(name);
                                object->GetTransform().SetLocalScale(glm::vec3(scale));
                                Look(object, sprite, "Foreground", order);
                                object->AddComponent<shell::DestroyByTime>()->LifeTime = life;
                                return object;
                            }};
}

// An attack's blast: it hurts every pawn in reach but the one whose name it carries.
engine::Template Blast(float radius) {
    return engine::Template{"Blast", [radius] {
                                GameObject* blast = GameObject::Create("Blast");
                                blast->SetTag("Finish");
                                // The picture grows with the reach: radius 0.9 gives scale 1.26
                                // and radius 1.5 gives 2.1. Changing the factor alters the look
                                // only, because the hit test uses Radius.
                                blast->GetTransform().SetLocalScale(glm::vec3(radius * 1.4f));
                                Look(blast, "BoardBlast", "Foreground", 6);
                                // The hit test runs once in Start, so the 0.6 seconds of life
                                // below are for the picture and do not lengthen the danger. The
                                // object is created under the name Blast, and its name must be the
                                // attacker's by the time Start runs for the attacker to be spared.
                                blast->AddComponent<BoardBlastArea>()->Radius = radius;
                                blast->AddComponent<shell::DestroyByTime>()->LifeTime = 0.6f;
                                blast->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                                    .clip = engine::AudioClips::Get("explosion"), .playOnAwake = true});
                                return blast;
                            }};
}

engine::Template Rocket() {
    return engine::Template{"Rocket", [] {
                                GameObject* rocket = GameObject::Create("Rocket");
                                rocket->SetTag("Rocket");
                                rocket->GetTransform().SetLocalScale(glm::vec3(0.8f));
                                Look(rocket, "BoardRocket", "Foreground", 3);
                                auto* script = rocket->AddComponent<BoardRocketScript>();
                                // Only the templates are stored here; no blast or scorch exists
                                // until the rocket's script instantiates one. The scorch stays for
                                // 6 seconds, ten times as long as the blast.
                                script->ExplosionPrefab = Blast(0.9f);
                                script->HolePrefab = Passing("Scorch", "BoardScorch", 6.0f, 1.0f, 0);
                                rocket->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                                    .clip = engine::AudioClips::Get("whoosh"), .playOnAwake = true});
                                return rocket;
                            }};
}

engine::Template BombCar() {
    return engine::Template{"BombCar", [] {
                                GameObject* car = GameObject::Create("BombCar");
                                car->GetTransform().SetLocalScale(glm::vec3(1.4f));
                                Look(car, "BoardBombCar", "Default", 14);
                                auto* script = car->AddComponent<BombCarScript>();
                                script->CarEngine = engine::AudioClips::Get("engine_kart");
                                script->Source = car->AddComponent<engine::AudioSource>();
                                return car;
                            }};
}

engine::Template Bomb() {
    return engine::Template{"Bomb", [] {
                                GameObject* bomb = GameObject::Create("Bomb");
                                bomb->GetTransform().SetLocalScale(glm::vec3(1.6f));
                                Look(bomb, "BoardAirBomb", "Foreground", 7);
                                bomb->AddComponent<DropBombScript>()->ExplosionPrefab = Blast(1.2f);
                                return bomb;
                            }};
}

engine::Template Plane() {
    return engine::Template{"Plane", [] {
                                GameObject* plane = GameObject::Create("Plane");
                                plane->SetTag("AirPlane");
                                plane->GetTransform().SetLocalScale(glm::vec3(2.2f));
                                Look(plane, "BoardPlane", "Foreground", 9);
                                plane->AddComponent<BoardPlaneScript>()->BombPrefab = Bomb();
                                plane->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                                    .clip = engine::AudioClips::Get("engine_hover"), .playOnAwake = true});
                                return plane;
                            }};
}

// The factory leaves the axis names and Player unset. AirBombTarget reads the axes in Update and
// passes Player to the plane, so both have to be filled in on the instance.
engine::Template Crosshair() {
    return engine::Template{"Crosshair", [] {
                                GameObject* mark = GameObject::Create("Crosshair");
                                mark->SetTag("AirTarget");
                                mark->GetTransform().SetLocalScale(glm::vec3(1.6f));
                                auto* script = mark->AddComponent<AirBombTarget>();
                                // Start of AirBombTarget fades the sprites in this list, so a
                                // further sprite on the mark has to be added here to fade with it.
                                script->MySprites.emplace_back(Look(mark, "BoardCrosshair", "Foreground", 8));
                                script->PlanePrefab = Plane();
                                return mark;
                            }};
}

engine::Template PortalMarker() {
    return engine::Template{"PortalMarker", [] {
                                GameObject* marker = GameObject::Create("PortalMarker");
                                marker->SetTag("Teleport");
                                auto* script = marker->AddComponent<PortalTargetScript>();
                                // The sprite sits on a child, so its 1.3 scale does not affect the
                                // marker object that carries the script.
                                GameObject* look = Child(marker, "Look", {0, 0});
                                look->GetTransform().SetLocalScale(glm::vec3(1.3f));
                                script->MySprite = Look(look, "BoardPortalMarker", "Foreground", 8);
                                script->PortalPrefab = Passing("Portal", "BoardPortal", 4.5f, 1.6f, 0);
                                script->HitEffect = Passing("Flash", "BoardSparkle", 0.5f, 2.0f, 6);
                                script->Source = marker->AddComponent<engine::AudioSource>();
                                script->StartSound = engine::AudioClips::Get("powerup");
                                script->MoveSound = engine::AudioClips::Get("whoosh");
                                script->CloseSound = engine::AudioClips::Get("pop");
                                script->NegativeSound = engine::AudioClips::Get("fail");
                                script->RemoveKeys = engine::AudioClips::Get("break");
                                return marker;
                            }};
}

}  // namespace

// Call once per pawn, since each call adds new components and children. Body, HealthEffect and
// Source on the pawn and CamMove on the board must be set beforehand, because their values are
// taken over here and later changes to those fields do not reach the bonus component.
void DressPawnForBonuses(BoardPlayer& pawn, BoardGameController& board) {
    GameObject* object = &pawn.GetGameObject();
    GameObject* body = pawn.Body.Get();
    auto* bonus = object->AddComponent<BoardPlayerBonus>();
    bonus->Player = &pawn;
    bonus->CamMove = board.CamMove;
    bonus->BodyPlayer = body;

    // Launcher and muzzle are children of the body, so they turn with it and shots leave in the
    // direction it faces. The shield, rider and spawn spots further down hang on the pawn object
    // instead.
    GameObject* launcher = Child(body, "Launcher", {0, 0});
    Look(launcher, "BoardLauncher", "Default", 13);
    launcher->SetActive(false);
    bonus->RocketLauncher = launcher;
    // The muzzle's right axis is the way the pawn faces.
    bonus->BulletTransform = Child(body, "Muzzle", {0, 0.45f}, 90.0f);
    bonus->BulletPrefab = Rocket();

    // Order 15 draws the bubble over the launcher at 13 and the rider at 12, all in the Default
    // layer.
    GameObject* shield = Child(object, "Shield", {0, 0});
    Look(shield, "BoardShieldBubble", "Default", 15);
    shield->AddComponent<BoardShieldScript>()->MyScale = glm::vec3(1.0f);
    shield->SetActive(false);
    bonus->ShieldObject = shield;

    GameObject* rider = Child(object, "RocketRider", {0, 0});
    // The rocket art points along +x, so the inner child is turned by 90 degrees. An unrotated
    // rider then points up, and code turning the rider need not allow for the art.
    Look(Child(rider, "Look", {0, 0}, 90.0f), "BoardRocketRide", "Default", 12);
    rider->SetActive(false);
    bonus->RocketPlayer = rider;

    bonus->BombCarTransform = Child(object, "CarSpot", {0, -0.6f});
    bonus->BombCarPrefab = BombCar();
    bonus->ExplosionCarPrefab = Blast(1.5f);
    bonus->TeleportSpawnPoint = Child(object, "MarkerSpot", {0, 0.9f});
    bonus->TeleportTarget = PortalMarker();
    bonus->AirBombTarget = Crosshair();
    bonus->Smoke = Passing("Smoke", "BoardSmoke", 0.6f, 1.2f);
    bonus->HealthEffect = pawn.HealthEffect;
    // A second audio source beside the pawn's own, so a sound on one does not replace the clip set
    // on the other.
    bonus->BombSource = object->AddComponent<engine::AudioSource>();
    bonus->OtherSource = pawn.Source;
    bonus->ShieldOn = engine::AudioClips::Get("powerup");
    bonus->ShieldOff = engine::AudioClips::Get("powerdown");
    bonus->BombTimerSound = engine::AudioClips::Get("beep");
    bonus->HealthSound = engine::AudioClips::Get("powerup");
    bonus->RocketStart = engine::AudioClips::Get("whoosh");
    bonus->RocketStop = engine::AudioClips::Get("bump");
    pawn.Bonuses = bonus;
    pawn.CheckTarget = object->AddComponent<BoardGameGameObjectSense>();
}

void BuildPlaneSpawnPoints(const BoardMap& map) {
    // The limits start inside out, so the first cell sets both corners of the bounding box. The
    // map needs at least one cell for the box to mean anything.
    glm::vec2 low(1e9f);
    glm::vec2 high(-1e9f);
    for (const BoardMap::Cell& cell : map.cells) {
        low = glm::min(low, cell.at);
        high = glm::max(high, cell.at);
    }
    const glm::vec2 margin(6.0f);
    // Corners of the box pushed out by the margin, counter-clockwise from the lower left. Cells
    // spanning (0, 0) to (10, 8) give (-6, -6), (16, -6), (16, 14) and (-6, 14).
    const glm::vec2 corners[] = {low - margin,
                                 {high.x + margin.x, low.y - margin.y},
                                 high + margin,
                                 {low.x - margin.x, high.y + margin.y}};
    int n = 0;
    for (glm::vec2 at : corners) {
        // The names run from PlaneSpawn1 to PlaneSpawn4, but AirBombTarget finds the points by
        // tag, so the tag is what must not change.
        GameObject* point = GameObject::Create("PlaneSpawn" + std::to_string(++n));
        point->SetTag("Spawnpoint");
        point->GetTransform().SetPosition({at, 0.0f});
    }
}

}  // namespace modes
