/*
 * Builds the objects of the ninja round in code: the ragdoll fighters, their sabers and shurikens,
 * the pickups, the crates, the spaceship with its laser, and the particle effects they leave
 * behind. A fighter is a root that carries the NinjaScript, with six physics parts below it that
 * are hinged to the torso and report back to that script. Most other objects are wrapped in
 * templates, whose factories run when something spawns them. Tags and layers set here tie the
 * pieces together, such as the crate's "Box" tag that ChildScript looks for.
 */
#include "minigames/shooting/ninja/NinjaFigures.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/common/PooledBurst.h"
#include "minigames/shooting/ninja/ChildScript.h"
#include "minigames/shooting/ninja/LaserBulletScript.h"
#include "minigames/shooting/ninja/NinjaBoxScript.h"
#include "minigames/shooting/ninja/NinjaGameItemScript.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/PartScript.h"
#include "minigames/shooting/ninja/ShurikanScript.h"
#include "minigames/shooting/ninja/SpaceShipScript.h"
#include "minigames/shooting/ninja/WooshScript.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::Color;
using engine::GameObject;

// The given speed, size and life are upper bounds, and each particle draws its own value below
// them: a life of 0.9 gives 0.36 to 0.9 s. The duration equals the longest life, so an owner that
// waits that long outlasts a particle born at the start.
PooledBurstDef EffectBurst(Color from, Color to, int count, float speed, float size, float life) {
    return {.sprite = "NinjaPuff",
            .count = count,
            .lifetime = engine::FloatRange::Between(life * 0.4f, life),
            .speed = engine::FloatRange::Between(speed * 0.4f, speed),
            .size = engine::FloatRange::Between(size * 0.5f, size),
            .from = from,
            .to = to,
            .sortingOrder = 25,
            .duration = life};
}

// A one-shot effect that plays as soon as it is made and schedules its own end, so whoever spawns
// it has nothing to clean up. Pass a null sound for a silent one.
GameObject* MakeEffect(const char* name, Color from, Color to, int count, float speed, float size,
                       const char* sound, float life) {
    GameObject* effect = GameObject::Create(name);
    effect->AddComponent<engine::ParticleSystem>(
        BurstParticles(EffectBurst(from, to, count, speed, size, life)));
    if (sound != nullptr) {
        effect->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
            .clip = engine::AudioClips::Get(sound), .volume = 0.8f, .playOnAwake = true});
    }
    // A silent effect goes with its last particle; one with a sound stays a moment for its tail.
    engine::Destroy(effect, sound != nullptr ? life + 0.5f : life);
    return effect;
}

// One definition serves both MakeStar and MakePooledSpark, so a spark looks the same whether it is
// pooled or made on the spot.
PooledBurstDef SparkBurst() {
    return EffectBurst(Color::FromBytes(255, 250, 190), Color::FromBytes(255, 200, 60, 0), 8, 2.5f, 0.25f,
                       0.3f);
}

// The spark for use without a pool: it destroys itself after the burst's 0.3 s.
GameObject* MakeStar() {
    const PooledBurstDef burst = SparkBurst();
    GameObject* star = GameObject::Create(kSparkName);
    star->AddComponent<engine::ParticleSystem>(BurstParticles(burst));
    engine::Destroy(star, burst.duration);
    return star;
}

GameObject* MakeExplosion() {
    // With its sound the explosion stays 1.4 s, 0.9 for the particles and 0.5 for the tail.
    return MakeEffect("NinjaExplosion", Color::FromBytes(255, 230, 110), Color::FromBytes(200, 40, 30, 0), 40,
                      6.0f, 0.8f, "explosion", 0.9f);
}

struct PartDef {
    const char* name;
    const char* sprite;
    glm::vec2 at;    // from the torso's centre
    glm::vec2 size;  // its box; a circle when size.y is 0
    float mass;
    const char* tag;
    glm::vec2 pivot;  // the hinge on the torso, in the part's own frame
    float low, high;  // how far it turns against the torso; a shoulder (both 0) turns all the way round
};

// A ragdoll seen side-on: the torso in the middle, the head above, arms at the shoulders and
// legs at the hips.
const PartDef kParts[] = {
    {"Torso", "NinjaTorso", {0.0f, 0.0f}, {0.44f, 0.7f}, 1.0f, "Chikken", {}, 0.0f, 0.0f},
    {"Head", "NinjaHead", {0.0f, 0.56f}, {0.26f, 0.0f}, 0.45f, "Chikken", {0.0f, -0.22f}, -35.0f, 35.0f},
    {"ArmLeft", "NinjaLimb", {-0.3f, 0.02f}, {0.14f, 0.56f}, 0.25f, "Finish3", {0.0f, 0.24f}, 0.0f, 0.0f},
    {"ArmRight", "NinjaLimb", {0.3f, 0.02f}, {0.14f, 0.56f}, 0.25f, "Finish3", {0.0f, 0.24f}, 0.0f, 0.0f},
    {"LegLeft", "NinjaLimb", {-0.12f, -0.62f}, {0.16f, 0.6f}, 0.35f, "Finish2", {0.0f, 0.26f}, -70.0f, 70.0f},
    {"LegRight", "NinjaLimb", {0.12f, -0.62f}, {0.16f, 0.6f}, 0.35f, "Finish2", {0.0f, 0.26f}, -70.0f, 70.0f},
};

// The blade hangs below the hand: 0.7 long, its centre 0.62 below the arm's.
constexpr float kBladeAt = -0.62f;
// In the arm's frame the blade runs from -0.27 down to -0.97. The arm ends at -0.28, so the two
// overlap slightly and no gap shows at the hand.
constexpr glm::vec2 kBlade{0.08f, 0.7f};

// A saber arm is one convex outline from the shoulder, as wide as the arm, to the blade's tip, as
// wide as the blade: the physics handles one shape a step instead of two, and it hits and blocks
// as one, the way the arm and its blade count in the rules.
std::vector<glm::vec2> SaberArmOutline(glm::vec2 arm) {
    // For an arm of 0.14 by 0.56 the corners are (-0.07, 0.28), (-0.04, -0.97), (0.04, -0.97) and
    // (0.07, 0.28), counter-clockwise from the top left.
    const float top = 0.5f * arm.y;
    const float tip = kBladeAt - 0.5f * kBlade.y;
    return {{-0.5f * arm.x, top}, {-0.5f * kBlade.x, tip}, {0.5f * kBlade.x, tip}, {0.5f * arm.x, top}};
}

// The drawn blade; the arm's outline is its collider.
GameObject* MakeSaber(GameObject* arm) {
    GameObject* sword = GameObject::Create("Sword", arm);
    sword->GetTransform().SetLocalPosition({0.0f, kBladeAt, 0.0f});
    // The blade takes the arm's tag and layer, so the drawn sword and the arm that does the
    // hitting are classed alike.
    sword->SetTag("Finish3");
    sword->SetLayer(arm->Layer());
    sword->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "NinjaSaber", .sortingOrder = 12});
    return sword;
}

}  // namespace

// Makes a whole fighter with its torso centred on the given point. The script goes on the root
// first, because each part made in the loop is entered into its lists or points back to it. Each
// seat has its own layer, which lets a bot's sensor tell the other fighters from its own body.
// With sabers set, both arms become saber arms.
GameObject* MakeNinja(int seat, bool bot, bool sabers, glm::vec2 at) {
    GameObject* root = shell::MakeSeatFigure(seat, kNinjaLayerBase + seat);
    root->GetTransform().SetPosition({at, 0.0f});
    auto* ninja = root->AddComponent<NinjaScript>();
    ninja->IsAiPlayer = bot;
    ninja->HorizontalAxys = shell::HorizontalAxis(seat);
    ninja->VertivcalAxys = shell::VerticalAxis(seat);
    ninja->Source = root->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.7f});
    ninja->DamageSounds = engine::AudioClips::GetAll({"hit", "impact", "kick"});
    ninja->WhooshSounds = engine::AudioClips::GetAll({"whoosh"});
    ninja->ShurikanSounds = engine::AudioClips::Get("impact");
    ninja->MedPackSounds = engine::AudioClips::Get("powerup");
    ninja->ExplosionPrefab = {"NinjaExplosion", MakeExplosion};
    ninja->ShurikanPrefab = ShurikenPackTemplate();

    // Gathers the parts' own renderers for the seat's colour. The flash renderers are left out, so
    // they stay white.
    std::vector<engine::Ref<engine::SpriteRenderer>> tinted;
    engine::Rigidbody2D* torso = nullptr;
    for (const PartDef& def : kParts) {
        // Every part carries the root's name; the name in the table only picks out the torso and
        // the head below.
        GameObject* part = GameObject::Create(root->Name(), root);
        part->SetTag(def.tag);
        part->SetLayer(kNinjaLayerBase + seat);
        // Parts are placed in world space at their assembled pose before any joint is added, so
        // the hinges start out at rest.
        part->GetTransform().SetPosition({at + def.at, 0.0f});
        // Without gravity the drag alone slows a part down, so a fighter drifts to a stop instead
        // of falling.
        auto* body = part->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.mass = def.mass,
                                                                                    .linearDrag = 0.6f,
                                                                                    .angularDrag = 2.0f,
                                                                                    .gravityScale = 0.0f,
                                                                                    .canSleep = true});
        // Both arms carry this tag in the table, so the saber choice applies to the pair and never
        // to a leg.
        const bool saberArm = sabers && std::string(def.tag) == "Finish3";
        if (def.size.y == 0.0f) {
            part->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = def.size.x});
        } else if (saberArm) {
            part->AddComponent<engine::PolygonCollider2D>(
                engine::PolygonColliderDef{.points = SaberArmOutline(def.size)});
        } else {
            part->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = def.size});
        }
        // A circle's size.x is its radius, so the drawing needs twice that: the head's 0.26
        // becomes a picture 0.52 across.
        const glm::vec2 drawn = def.size.y == 0.0f ? glm::vec2(2.0f * def.size.x) : def.size;
        tinted.push_back(part->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
            .sprite = def.sprite, .scale = drawn, .sortingOrder = def.size.y == 0.0f ? 11 : 10}));
        // A white copy of the part, sorted above the body, head and saber, that stays inactive
        // until it is wanted.
        GameObject* flash = GameObject::Create("Flash", part);
        flash->AddComponent<engine::SpriteRenderer>(
            engine::SpriteRendererDef{.sprite = def.sprite,
                                      .color = Color::White().WithAlpha(0.8f),
                                      .scale = drawn,
                                      .sortingOrder = 13});
        flash->SetActive(false);
        // Both lists grow once per part, so the same index means the same part in each: 0 is the
        // torso, 1 the head, 2 and 3 the arms, 4 and 5 the legs.
        ninja->WhiteLayer.push_back(flash);
        ninja->rbArray.push_back(body);
        // The tag splits the body in two: arms and legs get a WooshScript, the torso and head a
        // PartScript. Wrapping the tag in a string compares the text and not the pointers.
        const bool limb = std::string(def.tag) != "Chikken";
        if (limb) {
            auto* woosh = part->AddComponent<WooshScript>();
            woosh->NinjaScript = ninja;
            woosh->StarPrefab = {kSparkName, MakeStar};
            woosh->Source = part->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.6f});
            if (saberArm) {
                woosh->IsSword = true;
                woosh->SwordSounds = engine::AudioClips::GetAll({"laser", "hit"});
                MakeSaber(part);
            }
        } else {
            auto* partScript = part->AddComponent<PartScript>();
            partScript->NinjaScript = ninja;
            partScript->StarPrefab = {kSparkName, MakeStar};
            partScript->IsTorso = std::string(def.name) == "Torso";
        }
        // The first row of the table becomes the body that the others hang on, so the torso has to
        // stay first in kParts. It gets no hinge of its own.
        if (torso == nullptr) {
            torso = body;
            ninja->TorsoObject = part;
            ninja->ShurikanTransform = part;
        } else {
            // The anchor is in the part's own frame: the head's centre at 0.56 less 0.22 puts its
            // hinge at 0.34, just inside the torso's top edge at 0.35. Equal limits switch the
            // limits off, as a range from 0 to 0 would lock the shoulders.
            part->AddComponent<engine::HingeJoint2D>(engine::HingeJoint2DDef{.connectedBody = torso,
                                                                             .anchor = def.pivot,
                                                                             .useLimits = def.low != def.high,
                                                                             .limits = {def.low, def.high}});
        }
        if (std::string(def.name) == "Head") {
            ninja->Head = part;
            // The script's main body is the head's, not the torso's.
            ninja->rb = body;
            // Only a bot gets the sensor, so CheckTarget stays unset for a person.
            if (bot) {
                auto* sensor = part->AddComponent<shell::GameObjectSens>();
                sensor->checkRadius = kNinja.sightRadius;
                sensor->nearRadius = kNinja.nearSight;
                sensor->interval = kNinja.senseEvery;
                // Builds a mask with one bit for each other seat's layer. Seat 1, for instance,
                // sets the bits of seats 0 and 2 but leaves out its own, or the bot would sense
                // its own limbs.
                for (int other = 0; other < shell::kSeats; ++other) {
                    if (other != seat) {
                        sensor->CheckLayers |= 1u << static_cast<uint32_t>(kNinjaLayerBase + other);
                    }
                }
                ninja->CheckTarget = sensor;
            }
        }
    }
    // Colouring and dressing wait until the loop is done, since they need the full list of
    // renderers, the head for the hat and the torso for the effect.
    shell::DressInSeatColour(*root, seat, tinted);
    // A ragdoll's root stays where the fighter appeared: the bought effect rides on the torso.
    shell::DressSeatFigure(root, seat,
                           {.hatParent = ninja->Head.Get(),
                            .hatPosition = {0.0f, 0.2f},
                            .hatSize = 0.45f,
                            .effectParent = torso != nullptr ? &torso->GetGameObject() : nullptr});
    return root;
}

// The same spark for a pool. Unlike MakeStar it schedules no destruction here, as a pooled object
// has to be used again.
GameObject* MakePooledSpark() {
    return MakePooledBurst(kSparkName, SparkBurst());
}

// A ring of six shurikens under one holder. Each is a body of its own, and the holder carries the
// single throwing sound, so it plays once and not six times.
engine::Template ShurikenPackTemplate() {
    return {"ShurikenPack", [] {
                GameObject* holder = GameObject::Create("Shurikens");
                constexpr int kStars = 6;
                for (int i = 0; i < kStars; ++i) {
                    // The stars sit at 15, 75, 135, 195, 255 and 315 degrees. Multiplying by
                    // 360.0f first keeps the division in floating point.
                    const float angle = 360.0f * static_cast<float>(i) / kStars + 15.0f;
                    const glm::vec2 out(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
                    GameObject* star = GameObject::Create("Shuriken", holder);
                    star->SetTag("Hazard");
                    star->GetTransform().SetLocalPosition({out * 0.2f, 0.0f});
                    // Each star is turned by its own angle, so its right axis points straight out
                    // from the middle of the ring.
                    star->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle});
                    // Rotation is frozen so that a collision can't turn the star away from its
                    // heading; the visible spin happens on the child drawing alone.
                    star->AddComponent<engine::Rigidbody2D>(
                        engine::Rigidbody2DDef{.mass = 0.1f, .gravityScale = 0.0f, .freezeRotation = true});
                    star->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.12f});
                    GameObject* drawing = GameObject::Create("Drawing", star);
                    drawing->AddComponent<engine::SpriteRenderer>(
                        engine::SpriteRendererDef{.sprite = "NinjaShuriken", .sortingOrder = 14});
                    // One full clockwise turn every 0.25 s. The curve finds its target by the
                    // child's name, so that name has to match the object made above.
                    AnimationClip spin{.name = "Spin", .length = 0.25f, .wrapMode = engine::WrapMode::Loop};
                    spin.Curve("Drawing", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {0.25f, -360.0f}});
                    star->AddComponent<engine::Animation>(
                        engine::AnimationDef{.clips = {spin}, .autoplay = "Spin"});
                    star->AddComponent<ShurikanScript>();
                }
                holder->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                    .clip = engine::AudioClips::Get("whoosh"), .volume = 0.7f, .playOnAwake = true});
                return holder;
            }};
}

namespace {

// Shared by both pickups. The factory runs later and keeps only the pointers to the name and
// sprite, so both must outlive the template, as string literals do.
engine::Template ItemTemplate(const char* name, const char* sprite, bool health) {
    return {
        name, [name, sprite, health] {
            GameObject* item = GameObject::Create(name);
            item->AddComponent<engine::CircleCollider2D>(
                engine::CircleColliderDef{.radius = 0.35f, .isTrigger = true});
            GameObject* drawing = GameObject::Create("Drawing", item);
            drawing->AddComponent<engine::SpriteRenderer>(
                engine::SpriteRendererDef{.sprite = sprite, .sortingOrder = 8});
            // The drawing bobs 0.06 up and down while the trigger on the parent stays still. The
            // curve ends at the height it started from, so the loop has no jump.
            AnimationClip bob{.name = "Bob", .length = 1.2f, .wrapMode = engine::WrapMode::Loop};
            bob.Curve("Drawing", AnimatedProperty::PositionY,
                      {{0.0f, -0.06f, engine::Interpolation::Smooth},
                       {0.6f, 0.06f, engine::Interpolation::Smooth},
                       {1.2f, -0.06f}});
            item->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {bob}, .autoplay = "Bob"});
            auto* script = item->AddComponent<NinjaGameItemScript>();
            // One flag decides both, so an item is either health or shurikens and never both or
            // neither.
            script->IsHealth = health;
            script->IsShurikan = !health;
            // This puff has no sound, so it is gone after 0.4 s.
            script->DestroyEffect = {"NinjaPickupPuff", [] {
                                         return MakeEffect("NinjaPickupPuff", Color::White(),
                                                           Color::FromBytes(255, 255, 200, 0), 10, 2.0f, 0.3f,
                                                           nullptr, 0.4f);
                                     }};
            return item;
        }};
}

GameObject* MakeLaser() {
    GameObject* laser = GameObject::Create("LaserBolt");
    laser->SetTag("Hazard");
    // Kinematic because LaserBulletScript moves the bolt through its transform; forces and hits
    // don't push it. As a trigger it passes through what it touches and only reports it to
    // ChildScript.
    laser->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic});
    laser->AddComponent<engine::BoxCollider2D>(
        engine::BoxColliderDef{.size = {0.5f, 0.08f}, .isTrigger = true});
    laser->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "NinjaLaser", .sortingOrder = 15});
    laser->AddComponent<LaserBulletScript>();
    auto* blaster = laser->AddComponent<ChildScript>();
    // The two effects appear in different places, the blast at the bolt and the splinters at the
    // crate. Both have sounds, so they stay half a second longer than their particles.
    blaster->RocketPrefabPrefab = {"NinjaBlast", [] {
                                       return MakeEffect("NinjaBlast", Color::FromBytes(255, 240, 150),
                                                         Color::FromBytes(255, 70, 40, 0), 24, 4.0f, 0.5f,
                                                         "explosion_small", 0.6f);
                                   }};
    blaster->SparkPrefab = {"NinjaSplinters", [] {
                                return MakeEffect("NinjaSplinters", Color::FromBytes(170, 176, 190),
                                                  Color::FromBytes(90, 96, 112, 0), 14, 3.5f, 0.22f, "break",
                                                  0.7f);
                            }};
    return laser;
}

}  // namespace

GameObject* MakeCrate(glm::vec2 at) {
    GameObject* crate = GameObject::Create("Crate");
    // ChildScript ignores anything without this tag, so a crate lacking it could not be blown up
    // by a bolt.
    crate->SetTag("Box");
    crate->GetTransform().SetPosition({at, 0.0f});
    // Bolted to the deck: it stands fast however it is hit, and costs the physics nothing to hold.
    crate->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    // The collider and the drawing both take boxSize, so the crate's look and its cover change
    // together.
    crate->AddComponent<engine::BoxCollider2D>(engine::BoxColliderDef{.size = glm::vec2(kNinja.boxSize)});
    crate->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = "NinjaCrate", .scale = glm::vec2(kNinja.boxSize), .sortingOrder = 9});
    auto* timed = crate->AddComponent<NinjaBoxScript>();
    // These stars belong to the crate's own timeout. A crate taken by a laser shows the bolt's
    // blast and splinters instead.
    timed->StarObject = {"NinjaCrateStars", [] {
                             return MakeEffect("NinjaCrateStars", Color::FromBytes(255, 250, 200),
                                               Color::FromBytes(150, 220, 255, 0), 16, 1.8f, 0.3f, "pop",
                                               0.8f);
                         }};
    return crate;
}

engine::Template NinjaHealthTemplate() {
    return ItemTemplate("NinjaHealth", "NinjaHealth", true);
}

// The ship has no collider or body here, and it is drawn in the background layer behind the fight.
engine::Template SpaceShipTemplate() {
    return {"SpaceShip", [] {
                GameObject* ship = GameObject::Create("SpaceShip");
                ship->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
                    .sprite = "NinjaShip", .sortingLayer = "Background", .sortingOrder = 5});
                auto* script = ship->AddComponent<SpaceShipScript>();
                GameObject* muzzle = GameObject::Create("Muzzle", ship);
                muzzle->GetTransform().SetLocalPosition({0.2f, -0.3f, 0.0f});
                // Turned by -70 degrees, the muzzle's right axis points to about (0.34, -0.94) in
                // the ship's frame, steeply down and a little forward. Bolts fly along their right
                // axis, so this angle aims the shots.
                muzzle->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -70.0f});
                // The muzzles are a list, here with a single entry.
                script->ShootTransform = {muzzle};
                script->BulletPrefab = {"LaserBolt", MakeLaser};
                ship->AddComponent<engine::AudioSource>(engine::AudioSourceDef{
                    .clip = engine::AudioClips::Get("engine_hover"), .volume = 0.25f, .playOnAwake = true});
                return ship;
            }};
}

engine::Template ShurikenItemTemplate() {
    return ItemTemplate("NinjaShurikenPack", "NinjaShurikenPack", false);
}

}  // namespace minigames
