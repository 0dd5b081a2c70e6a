/*
 * Builds the hammer round's figures and effects in code as small trees of game objects. Each maker
 * creates a root, hangs the drawn parts below it, adds colliders and clips, and fills in the
 * fields of the script that drives it. Clips reach the parts by path, such as "Look/Arm", so the
 * child names here and in the curves must stay the same. Several names also serve as keys
 * elsewhere: the head's tag is checked by HammerPlayer, and the label names are those of their
 * pools.
 */
#include "minigames/arena/hammer/HammerFigures.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "minigames/arena/hammer/HammerPlayer.h"
#include "minigames/arena/hammer/MashroomSpawner.h"
#include "minigames/arena/hammer/MushroomScript.h"
#include "minigames/arena/hammer/PlayerName.h"
#include "minigames/common/PooledBurst.h"
#include "shell/pools/PooledEffect.h"
#include "shell/seats/BotKit.h"
#include "shell/seats/CandyTextColor.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"
#include "shell/sensing/GameObjectSens.h"
#include "shell/steering/SteeringBasics.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// The figure's four moods: standing, a trot that bobs, the swing (the hammer rises and swings back,
// then slams forward at the moment the blow lands) and the daze's wobble.
std::vector<AnimationClip> HammerClips() {
    // Standing holds each part at its rest value. It covers the scales and angles that the other
    // three clips change, so playing it brings the figure back from a half-finished swing or
    // wobble.
    AnimationClip stand{.name = "PlayerHameerStand", .length = 0.2f};
    stand.Curve("Look/Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stand.Curve("Look/Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    stand.Curve("Look/Body", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    stand.Curve("Look/Arm", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    stand.Curve("Look/Arm", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stand.Curve("Look/Arm", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    // The first and last keys are equal, so the loop closes without a jump. Halfway, at 0.18 s,
    // the body is 1.07 wide and 0.94 high while the arm has swung from -6 to 6 degrees.
    AnimationClip move{.name = "PlayerHammerMove", .length = 0.36f, .wrapMode = engine::WrapMode::Loop};
    move.Curve("Look/Body", AnimatedProperty::ScaleX,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.18f, 1.07f, Interpolation::Smooth}, {0.36f, 1.0f}});
    move.Curve("Look/Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.18f, 0.94f, Interpolation::Smooth}, {0.36f, 1.0f}});
    move.Curve("Look/Body", AnimatedProperty::RotationZ, {{0.0f, 0.0f}});
    move.Curve("Look/Arm", AnimatedProperty::RotationZ,
               {{0.0f, -6.0f, Interpolation::Smooth}, {0.18f, 6.0f, Interpolation::Smooth}, {0.36f, -6.0f}});
    // The arm is back from 75 to -4 degrees at 0.33 s, the moment HitCol switches the head's
    // collider on. A change to the blow delay in the tuning needs these keys moved too. The clip's
    // 0.88 s span the whole swing, recovery included.
    AnimationClip hit{.name = "PlayerHammerHit", .length = 0.88f};
    hit.Curve("Look/Arm", AnimatedProperty::RotationZ,
              {{0.0f, 0.0f, Interpolation::Smooth},
               {0.24f, 75.0f, Interpolation::Linear},
               {0.33f, -4.0f, Interpolation::Smooth},
               {0.6f, 0.0f}});
    // The hammer grows to 1.3 while raised and shrinks to 0.95 on impact, with the same key times
    // as the arm's turn so that both peak together.
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        hit.Curve("Look/Arm", axis,
                  {{0.0f, 1.0f, Interpolation::Smooth},
                   {0.24f, 1.3f, Interpolation::Linear},
                   {0.33f, 0.95f, Interpolation::Smooth},
                   {0.6f, 1.0f}});
    }
    hit.Curve("Look/Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}, {0.33f, 0.9f}, {0.6f, 1.0f}});
    // Body and arm swing the same way in step, the arm wider: 20 degrees against the body's 14.
    // The loop lasts until another clip is played.
    AnimationClip dizzy{.name = "PlayerHammerDizzy", .length = 0.5f, .wrapMode = engine::WrapMode::Loop};
    dizzy.Curve(
        "Look/Body", AnimatedProperty::RotationZ,
        {{0.0f, -14.0f, Interpolation::Smooth}, {0.25f, 14.0f, Interpolation::Smooth}, {0.5f, -14.0f}});
    dizzy.Curve(
        "Look/Arm", AnimatedProperty::RotationZ,
        {{0.0f, -20.0f, Interpolation::Smooth}, {0.25f, 20.0f, Interpolation::Smooth}, {0.5f, -20.0f}});
    return {stand, move, hit, dizzy};
}

}  // namespace

GameObject* MakeHammerPlayer(int seat, bool bot) {
    // Each seat has a physics layer of its own, so seat 2 is on layer 12. This lets a bot's sensor
    // leave out its own figure.
    GameObject* figure = shell::MakeSeatFigure(seat, kHammerLayerBase + seat);
    // The game is seen from above, so there is no gravity. Drag wears off the speed left by a
    // bump, and the frozen rotation keeps collisions from turning the figure.
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 4.0f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.42f});
    auto* source = figure->AddComponent<engine::AudioSource>();

    // A bot faces along its right axis, a person along its up axis: the drawing and hammer turn.
    GameObject* look = GameObject::Create("Look", figure);
    if (bot) {
        // At -90 degrees the drawing's up direction (0, 1) becomes (1, 0), the bot's right axis.
        // The turn sits on Look, so the root's angle stays free for facing.
        look->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    }
    GameObject* drawing = GameObject::Create("Body", look);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "HammerFigure", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});
    // The arm is the pivot of the swing: hammer and head hang below it, so turning or growing the
    // arm carries the drawing and the collider together.
    GameObject* arm = GameObject::Create("Arm", look);
    arm->GetTransform().SetLocalPosition({0.2f, 0.05f, 0.0f});
    GameObject* hammer = GameObject::Create("Hammer", arm);
    hammer->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "HammerTool", .sortingOrder = 11});
    GameObject* head = GameObject::Create("Head", arm);
    // HammerPlayer::OnTriggerEnter2D looks for this tag to tell a hammer head from other
    // colliders; with another tag no blow would daze a player.
    head->SetTag("Rocket");
    head->SetLayer(kHammerHeadLayer);
    // At rest the head's centre is at (0.2, 0.83) within Look, the arm's offset plus 0.78. For a
    // bot the turn of Look makes that (0.83, -0.2) from the figure, still in front of it.
    head->GetTransform().SetLocalPosition({0.0f, 0.78f, 0.0f});
    auto* headCollider = head->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.34f, .isTrigger = true});
    // The head starts switched off and touches things only between HitCol and HitColliderOff;
    // otherwise walking into someone would count as a blow.
    headCollider->SetEnabled(false);
    // Seats 0 to 3 each set one colour flag. The struck player reads WispinName from this
    // component to tell its own hammer from another's.
    auto* name = head->AddComponent<PlayerName>();
    name->IsRed = seat == 0;
    name->IsBlue = seat == 1;
    name->IsGreen = seat == 2;
    name->IsYellow = seat == 3;

    // The dizzy mark hangs from the figure and not from Look, so the wobble of body and arm does
    // not move it; it turns by its own clip.
    GameObject* dizzy = GameObject::Create("Dizzy", figure);
    dizzy->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "HammerDizzy", .scale = {1.5f, 1.5f}, .sortingOrder = 14});
    AnimationClip spin{.name = "DizzySpin", .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    // The empty path means the object that carries the animation. The end at 360 degrees looks the
    // same as the start at 0, so the loop shows no seam.
    spin.Curve("", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {1.0f, 360.0f}});
    dizzy->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {spin}, .autoplay = "DizzySpin"});
    dizzy->SetActive(false);

    auto* player = figure->AddComponent<HammerPlayer>();
    player->IsAIPlayer = bot;
    // Set for people as well as bots, despite the name: MoveOn resets this drawing's scale after a
    // daze.
    player->AIPlayer = drawing;
    // The same collider that was switched off above; the swing's steps turn it on and off through
    // this reference.
    player->AiCollider = headCollider;
    player->DizzyPrefab = dizzy;
    player->HitEffectTransform = head;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->bounce1 = engine::AudioClips::Get("hit");
    player->bounce2 = engine::AudioClips::Get("bump");
    player->bounce3 = engine::AudioClips::Get("impact");
    player->SwingSound = engine::AudioClips::Get("whoosh");
    player->Source = source;
    player->rb = body;
    // The animation sits on the root because the clip paths begin at its child Look.
    player->Anim = figure->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = HammerClips(), .autoplay = "PlayerHameerStand"});
    // Only a bot gets steering and a sensor. For a person both references stay empty, and
    // HammerPlayer tests them before use.
    if (bot) {
        // Mushrooms and the other players.
        const shell::BotKit kit = shell::AddBotKit(
            *figure, {.maxVelocity = kHammer.botRoamSpeed,
                      .checkRadius = kHammer.botSightRadius,
                      .checkLayers = (1u << kMushroomLayer) | shell::SeatLayers(kHammerLayerBase, seat)});
        player->SteeringBasics = kit.steering;
        player->CheckTarget = kit.sensor;
    }
    return figure;
}

// The mushroom keeps a plain pointer to the spawner, so the spawner must live as long as the
// pooled mushrooms do.
GameObject* MakeMushroom(bool gold, MashroomSpawner& spawner) {
    GameObject* mushroom = GameObject::Create(gold ? "MushroomGold" : "Mushroom");
    mushroom->SetLayer(kMushroomLayer);
    GameObject* drawing = GameObject::Create("Cap", mushroom);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = gold ? "MushroomGold" : "MushroomPlain", .sortingOrder = 6});
    // As a trigger the mushroom reports contact without pushing back, so players can walk over it.
    mushroom->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = 0.34f, .isTrigger = true});
    // The cap springs from a tenth of its size to 1.15 and settles at 1. The clip has no autoplay;
    // the script gets the animation through Anim.
    AnimationClip pop{.name = "MushroomPop", .length = 0.3f};
    for (AnimatedProperty axis : {AnimatedProperty::ScaleX, AnimatedProperty::ScaleY}) {
        pop.Curve("Cap", axis,
                  {{0.0f, 0.1f, Interpolation::Smooth}, {0.2f, 1.15f, Interpolation::Smooth}, {0.3f, 1.0f}});
    }
    auto* script = mushroom->AddComponent<MushroomScript>();
    script->Anim = mushroom->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {pop}});
    script->IsGold = gold;
    // The tag is the key of the pool holding the matching label, +10 for gold and +5 for plain.
    script->Tag = gold ? kGoldLabelPool : kPlainLabelPool;
    script->SmokeTransform = mushroom;
    script->MashroomSpawner = &spawner;
    return mushroom;
}

GameObject* MakeHitEffect() {
    // HitCol asks the pool for this effect by the key "HitEffect", at the position of the hammer's
    // head.
    return MakePooledBurst("HitEffect", {.sprite = "HammerSpark",
                                         .count = 10,
                                         .lifetime = engine::FloatRange::Between(0.15f, 0.3f),
                                         .speed = engine::FloatRange::Between(2.0f, 4.0f),
                                         .size = engine::FloatRange::Between(0.12f, 0.25f),
                                         .from = engine::Color::FromBytes(255, 240, 150),
                                         .to = engine::Color::FromBytes(255, 200, 60),
                                         .radius = 0.1f,
                                         .sortingOrder = 21});
}

GameObject* MakePuff() {
    // Count, lifetime, size and radius are left out here, so the burst's own defaults apply.
    return MakePooledBurst("Smoke", {.sprite = "HammerPuff",
                                     .speed = engine::FloatRange::Between(0.8f, 2.0f),
                                     .from = engine::Color::FromBytes(255, 255, 255, 220),
                                     .to = engine::Color::FromBytes(210, 205, 190, 200)});
}

GameObject* MakePointsLabel(bool gold) {
    // The root is placed at the mushroom; the text rises from it and fades.
    GameObject* label = GameObject::Create(gold ? kGoldLabelPool : kPlainLabelPool);
    // The text needs a child of its own: the clip moves it relative to the root, which stays where
    // the label was placed.
    GameObject* shown = GameObject::Create("Label", label);
    engine::TextStyle style{.fontSize = gold ? 0.7f : 0.55f,
                            .bold = true,
                            .alignment = engine::TextAnchor::MiddleCenter,
                            .wrap = false};
    style.outlineColor = engine::Color::FromBytes(40, 30, 50);
    style.outlineWidth = 0.05f;
    // The text is fixed here and not taken from the score, so a change to a mushroom's points must
    // be made here as well.
    auto* text = shown->AddComponent<engine::TextRenderer>(
        engine::TextRendererDef{.text = gold ? "+10" : "+5", .style = style, .sortingOrder = 30});
    label->AddComponent<shell::CandyTextColor>()->MyText = text;
    AnimationClip rise{.name = "LabelRise", .length = 0.8f};
    rise.Curve("Label", AnimatedProperty::PositionY, {{0.0f, 0.3f, Interpolation::Smooth}, {0.8f, 1.3f}});
    // Fully visible for the first 0.5 s, then faded out over the last 0.3 s while still rising.
    rise.Curve("Label", AnimatedProperty::ColorA, {{0.0f, 1.0f}, {0.5f, 1.0f}, {0.8f, 0.0f}});
    label->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {rise}, .autoplay = "LabelRise"});
    // Equal to the length of LabelRise; change the two together so the label lasts just as long as
    // its fade.
    label->AddComponent<shell::PooledEffect>()->lifetime = 0.8f;
    return label;
}

}  // namespace minigames
