/*
 * Assembles the soccer round's objects in code: players, goalkeepers, the free ball and the goal
 * burst. Each builder creates the game object, adds physics, sound, drawing and clips, and then
 * hands references to these parts to the script that runs it. Players and keepers both get a
 * hidden carried ball from CarriedBall, shown when they gain possession. The level2 flag selects
 * the second pitch's scripts and clip names. Tags, layers, child names and clip names tie these
 * objects to the scripts, so they must be changed on both sides together.
 */
#include "minigames/arena/soccer/SoccerFigures.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/soccer/BallScript.h"
#include "minigames/arena/soccer/GoalkeeperScript.h"
#include "minigames/arena/soccer/MySoccerBallScript.h"
#include "minigames/arena/soccer/SoccerPlayer.h"
#include "minigames/arena/soccer/SoccerTuning.h"
#include "minigames/common/PooledBurst.h"
#include "shell/round/TeamScoreRound.h"
#include "shell/seats/BotKit.h"
#include "shell/seats/SeatDress.h"
#include "shell/seats/SeatFigure.h"
#include "shell/seats/Seats.h"

namespace minigames {

namespace {

using engine::AnimatedProperty;
using engine::AnimationClip;
using engine::GameObject;
using engine::Interpolation;

// Both balls are drawn at a scale of 0.36, twice this radius, so a new radius needs a new scale
// too.
constexpr float kBallRadius = 0.18f;
// In front of a figure, clear of its body, so a kicked ball never touches its kicker.
constexpr glm::vec3 kCarryOffset{0.0f, 0.6f, 0.0f};

// A run that bobs the body and a stand that settles it, under either pitch's clip names.
std::vector<AnimationClip> RunClips(const char* move, const char* stop) {
    // The last key repeats the first, so the loop closes without a jump. Halfway, at 0.18 s, the
    // body is 7% wider and 6% shorter.
    AnimationClip run{.name = move, .length = 0.36f, .wrapMode = engine::WrapMode::Loop};
    run.Curve("Body", AnimatedProperty::ScaleX,
              {{0.0f, 1.0f, Interpolation::Smooth}, {0.18f, 1.07f, Interpolation::Smooth}, {0.36f, 1.0f}});
    run.Curve("Body", AnimatedProperty::ScaleY,
              {{0.0f, 1.0f, Interpolation::Smooth}, {0.18f, 0.94f, Interpolation::Smooth}, {0.36f, 1.0f}});
    // One key per axis is enough to put the scale back to 1; without it the body could stay
    // squashed where the run broke off.
    AnimationClip stand{.name = stop, .length = 0.2f};
    stand.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    stand.Curve("Body", AnimatedProperty::ScaleY, {{0.0f, 1.0f}});
    return {run, stand};
}

AnimationClip Spin(const char* name) {
    AnimationClip spin{.name = name, .length = 1.0f, .wrapMode = engine::WrapMode::Loop};
    // One full turn in one second, so the playback speed set by the ball scripts reads as turns
    // per second.
    spin.Curve("", AnimatedProperty::RotationZ, {{0.0f, 0.0f}, {1.0f, -360.0f}});
    return spin;
}

// The ball a figure carries in front of it: solid, so an opponent can run into it.
GameObject* CarriedBall(GameObject* owner, bool keeper, bool level2) {
    GameObject* ball = GameObject::Create("MyBall", owner);
    // A layer apart from the free ball's; the bots' and keepers' sensors list both.
    ball->SetLayer(kSoccerCarriedLayer);
    // The 0.6 between centres exceeds the two radii: 0.35 + 0.18 leaves a gap of 0.07 for a
    // player, and 0.38 + 0.18 leaves 0.04 for a keeper.
    ball->GetTransform().SetLocalPosition(kCarryOffset);
    ball->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = kBallRadius});
    GameObject* drawing = GameObject::Create("Drawing", ball);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SoccerBall", .scale = {0.36f, 0.36f}, .sortingOrder = 12});
    MySoccerBallScript* script =
        level2 ? ball->AddComponent<MySoccerBall2>() : ball->AddComponent<MySoccerBallScript>();
    script->IsGoalkeeperBall = keeper;
    // The clip name has to equal what the script's SpinClip() returns. A keeper's ball gets the
    // clip too, but its script doesn't play it.
    script->Anim = ball->AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {Spin(level2 ? "MyBallLevel2Animation" : "MyBallAnimation")}});
    // Hidden last, once everything is attached. Each later showing runs OnEnable, which restarts
    // the tackle guard.
    ball->SetActive(false);
    return ball;
}

}  // namespace

// `attacks` is the position of the goal to score in. Its x sign sets the starting direction, and
// the whole point becomes the player's target. A goal at x = -7 gives 90 degrees, which turns the
// up axis towards -x; x = 0 counts as the right side.
GameObject* MakeSoccerPlayer(int seat, bool bot, bool level2, glm::vec3 spot, glm::vec3 attacks) {
    GameObject* figure = shell::MakeSeatFigure(seat, kSoccerPlayerLayer);
    figure->GetTransform().SetPosition(spot);
    // Facing the goal it attacks.
    figure->GetTransform().SetEulerAngles({0.0f, 0.0f, attacks.x < 0.0f ? 90.0f : -90.0f});
    // The pitch is seen from above, so gravity is off and drag slows the figure instead. Rotation
    // is frozen so that collisions can't spin it.
    auto* body = figure->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 1.0f, .linearDrag = 1.5f, .gravityScale = 0.0f, .freezeRotation = true});
    figure->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.35f});
    auto* steps = figure->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.4f});
    // Steps and ball sounds have separate sources, so each keeps its own volume, 0.4 and 0.8.
    GameObject* second = GameObject::Create("SecondSource", figure);
    auto* ballSounds = second->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    const char* move = level2 ? "SoccerPlayerMoveLevel2" : "PlayerMoveAnimation";
    const char* stop = level2 ? "SoccerPlayerStopLevel2" : "PlayerStopAnimation";
    // The clips move a child called "Body", so the drawing created next must keep that name.
    auto* animation =
        figure->AddComponent<engine::Animation>(engine::AnimationDef{.clips = RunClips(move, stop)});
    GameObject* drawing = GameObject::Create("Body", figure);
    auto* sprite = drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SoccerPlayer", .sortingOrder = 10});
    shell::DressInSeatColour(*figure, seat, {sprite});
    shell::DressSeatFigure(figure, seat,
                           {.hatParent = drawing, .hatPosition = {0.0f, 0.02f}, .hatSize = 0.5f});

    GameObject* carried = CarriedBall(figure, false, level2);
    SoccerPlayer* player =
        level2 ? figure->AddComponent<SoccerLevel2Player>() : figure->AddComponent<SoccerPlayer>();
    if (level2) {
        // The pick-up ring in front of the feet.
        GameObject* trigger = GameObject::Create("PickUp", figure);
        // The second pitch's balls look for this tag and then search the parents for the
        // SoccerPlayer, so the trigger has to stay a child of the figure.
        trigger->SetTag("Line1");
        trigger->SetLayer(kSoccerPlayerLayer);
        trigger->GetTransform().SetLocalPosition({0.0f, 0.35f, 0.0f});
        // The cast is valid because the same level2 flag made the player a SoccerLevel2Player. The
        // ring reaches from 0.07 behind the figure's centre to 0.77 in front of it.
        static_cast<SoccerLevel2Player*>(player)->MyTrigger = trigger->AddComponent<engine::CircleCollider2D>(
            engine::CircleColliderDef{.radius = 0.42f, .isTrigger = true});
    }
    // Shifted by one because 0 is the team number of a keeper's ball: a seat in team 0 becomes 1.
    player->TeamId = shell::TeamScoreRound::TeamOf(seat) + 1;
    player->MyBall = carried;
    player->MySoccerBallScript = carried->GetComponent<MySoccerBallScript>();
    // The link runs both ways: the player shows and hides the ball, and the ball needs its carrier
    // for HandOver, which refuses without one.
    player->MySoccerBallScript->SoccerPlayer = player;
    player->MySoccerBallScript->TeamId = player->TeamId;
    player->SecondSource = ballSounds;
    player->Source = steps;
    player->Ball1 = engine::AudioClips::Get("kick");
    player->Ball2 = engine::AudioClips::Get("bump");
    player->Step1 = engine::AudioClips::Get("step_a");
    player->Step2 = engine::AudioClips::Get("step_b");
    player->rb = body;
    player->Anim = animation;
    player->IsAIPlayer = bot;
    player->HorizontalAxys = shell::HorizontalAxis(seat);
    player->VertivcalAxys = shell::VerticalAxis(seat);
    player->speed = kSoccer.stickForce;
    player->force = kSoccer.pushBack;
    player->MoveSpeed = kSoccer.botSpeed;
    player->TargetBaseTransform = attacks;
    player->NeedGoalDistance = kSoccer.botKickDistance;
    // Only bots get a sensor and steering; for a person both references stay unset. The layer mask
    // has one bit for each layer to be seen.
    if (bot) {
        // The free ball and every carried ball, wherever they are on the pitch.
        const shell::BotKit kit = shell::AddBotKit(
            *figure, {.maxVelocity = kSoccer.botRoamSpeed,
                      .checkRadius = kSoccer.botSightRadius,
                      .checkLayers = (1u << kSoccerBallLayer) | (1u << kSoccerCarriedLayer)});
        player->CheckTarget = kit.sensor;
        player->SteeringBasics = kit.steering;
    }
    return figure;
}

// `at` places the keeper and sets the x range of its box, 0.2 to either side. The vertical range
// is centred on y = 0, whatever at.y is.
GameObject* MakeGoalkeeper(bool red, glm::vec3 at) {
    GameObject* keeper = GameObject::Create(red ? "KeeperRed" : "KeeperBlue");
    // Both ball scripts recognise a keeper by this tag.
    keeper->SetTag("Rocket");
    keeper->SetLayer(kSoccerKeeperLayer);
    keeper->GetTransform().SetPosition(at);
    // The same direction in which SetBall aims the kick: -x for red, +x for blue.
    keeper->GetTransform().SetEulerAngles({0.0f, 0.0f, red ? 90.0f : -90.0f});
    // Kinematic, so balls and players can't push the keeper off its line; it moves through
    // MovePosition.
    auto* body = keeper->AddComponent<engine::Rigidbody2D>(
        engine::Rigidbody2DDef{.type = engine::BodyType::Kinematic, .freezeRotation = true});
    keeper->AddComponent<engine::CircleCollider2D>(engine::CircleColliderDef{.radius = 0.38f});
    auto* source = keeper->AddComponent<engine::AudioSource>(engine::AudioSourceDef{.volume = 0.8f});
    GameObject* drawing = GameObject::Create("Body", keeper);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = red ? "KeeperRed" : "KeeperBlue", .sortingOrder = 10});
    AnimationClip stand{.name = "GoalKeeperStandAnimation", .length = 0.2f};
    stand.Curve("Body", AnimatedProperty::ScaleX, {{0.0f, 1.0f}});
    AnimationClip slide{
        .name = "GoalKeeperMoveAnimation", .length = 0.4f, .wrapMode = engine::WrapMode::Loop};
    slide.Curve("Body", AnimatedProperty::ScaleX,
                {{0.0f, 1.0f, Interpolation::Smooth}, {0.2f, 1.12f, Interpolation::Smooth}, {0.4f, 1.0f}});
    // As long as the 0.3 s after which the keeper may move again, so the kick plays out before the
    // slide clip can replace it.
    AnimationClip kick{.name = "GoalKickAnimation", .length = 0.3f};
    kick.Curve("Body", AnimatedProperty::ScaleY,
               {{0.0f, 1.0f, Interpolation::Smooth}, {0.12f, 1.25f, Interpolation::Smooth}, {0.3f, 1.0f}});
    auto* animation =
        keeper->AddComponent<engine::Animation>(engine::AnimationDef{.clips = {stand, slide, kick}});
    GameObject* sensorHolder = GameObject::Create("CheckTarget", keeper);
    auto* sensor = sensorHolder->AddComponent<shell::GameObjectSens>();
    sensor->checkRadius = kSoccer.keeperSightRadius;
    sensor->CheckLayers = (1u << kSoccerBallLayer) | (1u << kSoccerCarriedLayer);
    // Keepers use the first pitch's carried ball; this builder takes no level2 flag.
    GameObject* held = CarriedBall(keeper, true, false);

    auto* script = keeper->AddComponent<GoalkeeperScript>();
    script->IsRed = red;
    script->Speed = kSoccer.keeperSpeed;
    script->GameObjectSens = sensor;
    // The box along the goal line: the keeper slides up and down in front of its goal.
    script->playerBoundary =
        shell::Boundary(kSoccer.keeperReach, -kSoccer.keeperReach, at.x - 0.2f, at.x + 0.2f);
    script->MyBall = held;
    script->rb = body;
    script->Anim = animation;
    script->Source = source;
    script->Ball1 = engine::AudioClips::Get("kick");
    script->Ball2 = engine::AudioClips::Get("bump");
    return keeper;
}

GameObject* MakeFreeBall(bool level2) {
    GameObject* ball = GameObject::Create("Ball");
    ball->SetTag("Ball");
    ball->SetLayer(kSoccerBallLayer);
    // Continuous collision detection keeps a hard kick from passing through thin colliders between
    // two steps. Drag brings a loose ball to rest.
    auto* body = ball->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{
        .mass = 0.45f, .linearDrag = 0.9f, .angularDrag = 2.0f, .gravityScale = 0.0f, .continuous = true});
    ball->AddComponent<engine::CircleCollider2D>(
        engine::CircleColliderDef{.radius = kBallRadius, .material = {.bounciness = 0.6f}});
    GameObject* drawing = GameObject::Create("Drawing", ball);
    drawing->AddComponent<engine::SpriteRenderer>(
        engine::SpriteRendererDef{.sprite = "SoccerBall", .scale = {0.36f, 0.36f}, .sortingOrder = 11});
    // IsField stays false here, so a spawned ball is kicked along its up axis unless the caller
    // sets the flag.
    BallScript* script = level2 ? ball->AddComponent<BallScriptLevel2>() : ball->AddComponent<BallScript>();
    script->rb = body;
    script->ForcePower = kSoccer.kickImpulse;
    // The second pitch's ball has an empty Update, so a spin clip would never be played.
    if (!level2) {
        script->Anim = ball->AddComponent<engine::Animation>(
            engine::AnimationDef{.clips = {Spin("SoccerBallAnimation")}});
    }
    return ball;
}

// BallScript asks the pool for "Star" when a goal is scored, at the place where the ball went in.
GameObject* MakeGoalStar() {
    return MakePooledBurst("Star", {.sprite = "GoalSpark",
                                    .count = 24,
                                    .lifetime = engine::FloatRange::Between(0.5f, 0.9f),
                                    .speed = engine::FloatRange::Between(2.0f, 5.0f),
                                    .size = engine::FloatRange::Between(0.2f, 0.45f),
                                    .from = engine::Color::FromBytes(255, 230, 80)});
}

}  // namespace minigames
