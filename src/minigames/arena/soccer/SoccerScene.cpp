/*
 * Builds both soccer scenes through BuildSoccer, which differs by one flag. It fills the
 * controller first, then adds the ball and star pools, the pitch, the keepers and the seat
 * figures, and makes the goal banners last because they need the canvas FinishRoundScene returns.
 * The size constants at the top place the walls, goal triggers, keepers and aim points and give
 * SoccerPitch its bounds. The controller relies on two orders set here: kick-off spots by seat and
 * banners by team.
 */
#include "minigames/arena/soccer/SoccerScene.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/arena/soccer/SoccerFigures.h"
#include "minigames/arena/soccer/SoccerGameController.h"
#include "minigames/common/RoundScene.h"
#include "shell/round/TeamScoreRound.h"
#include "shell/seats/Seats.h"
#include "shell/ui/UiKit.h"

namespace minigames {

namespace {

using engine::GameObject;

// SoccerSprites.cpp paints the same pitch with its own literals (8, 4.5, 1.3 and 0.8), so a change
// to these four must be made there too, or the walls part from the drawn lines.
constexpr float kHalfLength = 8.0f;  // the touch lines' half length
constexpr float kHalfWidth = 4.5f;
constexpr float kGoalHalfMouth = 1.3f;
constexpr float kGoalDepth = 0.8f;

// The red team keeps the goal on the right and attacks the left one; the blue team the other way.
constexpr glm::vec3 kRedGoal{kHalfLength + kGoalDepth * 0.5f, 0.0f, 0.0f};
// Goal centres lie half a goal depth behind the line: 8 + 0.4 = 8.4 for Red, -8.4 for Blue.
constexpr glm::vec3 kBlueGoal{-kHalfLength - kGoalDepth * 0.5f, 0.0f, 0.0f};

// Seats 0 and 3 start on the right half, 1 and 2 on the left. The seat indexes the table directly,
// so it must be from 0 to kSeats - 1.
glm::vec3 KickOffSpot(int seat) {
    const glm::vec3 spots[shell::kSeats] = {
        {2.4f, -1.4f, 0.0f}, {-2.4f, -1.4f, 0.0f}, {-2.4f, 1.4f, 0.0f}, {2.4f, 1.4f, 0.0f}};
    return spots[seat];
}

void BuildPitch(bool level2) {
    GameObject* ground = GameObject::Create("Pitch");
    ground->AddComponent<engine::SpriteRenderer>(engine::SpriteRendererDef{
        .sprite = level2 ? "SoccerPitch2" : "SoccerPitch", .sortingLayer = "Background"});
    GameObject* walls = GameObject::Create("Walls");
    walls->SetTag("Track1");
    walls->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
    const float x = kHalfLength;
    const float y = kHalfWidth;
    const float m = kGoalHalfMouth;
    const float d = kHalfLength + kGoalDepth;
    // One closed outline, walked counter-clockwise from the lower left. At each end it steps out
    // from x = 8 to 8.8 between y = -1.3 and 1.3, so a ball can roll into the net but not out of
    // the pitch. The loop flag joins the last point to the first.
    walls->AddComponent<engine::EdgeCollider2D>(
        engine::EdgeColliderDef{.points = {{-x, -y},
                                           {x, -y},
                                           {x, -m},
                                           {d, -m},
                                           {d, m},
                                           {x, m},
                                           {x, y},
                                           {-x, y},
                                           {-x, m},
                                           {-d, m},
                                           {-d, -m},
                                           {-x, -m}},
                                .loop = true,
                                .material = {.friction = 0.1f, .bounciness = 0.5f}});
    // The goal triggers sit deep in the nets, so a ball on the line has not scored yet.
    for (const auto& [name, at] : {std::pair{"RedTeam", kRedGoal}, std::pair{"BlueTeam", kBlueGoal}}) {
        GameObject* goal = GameObject::Create(name);
        // The tag names the team that keeps this goal, not the one that scores in it.
        goal->SetTag(name);
        // The centre moves out to 8.5 and the box is 0.48 wide, so the trigger spans x = 8.26 to
        // 8.74, starting 0.26 behind the line.
        goal->GetTransform().SetPosition(at + glm::vec3(at.x > 0.0f ? 0.1f : -0.1f, 0.0f, 0.0f));
        goal->AddComponent<engine::Rigidbody2D>(engine::Rigidbody2DDef{.type = engine::BodyType::Static});
        goal->AddComponent<engine::BoxCollider2D>(
            engine::BoxColliderDef{.size = {kGoalDepth * 0.6f, kGoalHalfMouth * 2.0f}, .isTrigger = true});
    }
}

// "GOAL!" across the screen in the scoring team's first seat's colour.
GameObject* GoalBanner(GameObject* canvas, int team) {
    engine::Image* band =
        shell::ui::MakeImage(canvas, team == shell::TeamScoreRound::kRedTeam ? "GoalRed" : "GoalBlue",
                             shell::ui::Centered({0, 140}, {1000, 220}), shell::ui::Palette::Shade);
    engine::Text* text =
        shell::ui::MakeLocalText(&band->GetGameObject(), "Text", shell::ui::Fill(), "SoccerGoal", 140.0f,
                                 shell::ui::Palette::Gold, engine::TextAnchor::MiddleCenter, true);
    text->SetOutline(shell::ui::Palette::Ink, 7.0f);
    // The banner grows from 0.2 to 1.15 of its size in 0.3 s and settles at 1 by 0.5 s, the clip's
    // length. Both axes share the curve, so the shape isn't distorted.
    engine::AnimationClip pop{.name = "GoalPop", .length = 0.5f};
    for (engine::AnimatedProperty axis :
         {engine::AnimatedProperty::ScaleX, engine::AnimatedProperty::ScaleY}) {
        pop.Curve("", axis, {{0.0f, 0.2f, engine::Interpolation::Smooth}, {0.3f, 1.15f}, {0.5f, 1.0f}});
    }
    band->GetGameObject().AddComponent<engine::Animation>(
        engine::AnimationDef{.clips = {pop}, .autoplay = "GoalPop"});
    // Starts hidden; the controller's Goal shows it, and SetTransform or OnGameOver hides it
    // again.
    band->GetGameObject().SetActive(false);
    return &band->GetGameObject();
}

void BuildSoccer(bool level2) {
    auto scene = BeginRoundScene<SoccerGameController>(
        {.cameraPosition = {0.0f, 0.45f, -10.0f},
         .camera = {.orthographicSize = 5.9f, .background = engine::Color::FromBytes(46, 110, 60)},
         .music = "music_funky"});
    SoccerGameController& controller = *scene.controller;
    controller.IsLevel2 = level2;
    controller.GoalSound = engine::AudioClips::Get("goal");
    controller.ReferiSound = engine::AudioClips::Get("whistle");
    // Used for the kick-off ball only. level2 is captured by value because the template outlives
    // this call.
    controller.BallPrefab = engine::Template{"Ball", [level2] {
                                                 return MakeFreeBall(level2);
                                             }};
    controller.BallTransform = glm::vec3(0.0f);
    // SoccerPlayer::PushBall asks for this pool by the name "Ball", so the two must match.
    AddPool(
        *scene.pools, "Ball", [level2] { return MakeFreeBall(level2); }, 3);
    AddPool(*scene.pools, "Star", MakeGoalStar, 2);

    BuildPitch(level2);
    // Keepers stand on the pitch side of the line: 8.4 - 1.15 = 7.25 for Red and -7.25 for Blue,
    // 0.75 in front of the goal.
    MakeGoalkeeper(true, kRedGoal - glm::vec3(kGoalDepth + 0.35f, 0.0f, 0.0f));
    MakeGoalkeeper(false, kBlueGoal + glm::vec3(kGoalDepth + 0.35f, 0.0f, 0.0f));

    AddSeatFigures(controller, [level2](int seat, bool bot) {
        const bool redTeam = shell::TeamScoreRound::TeamOf(seat) == shell::TeamScoreRound::kRedTeam;
        // Each team-mate aims inside one post, so a keeper cannot stand in front of both.
        const glm::vec3 post{0.0f, (seat == 0 || seat == 1 ? -1.0f : 1.0f) * kSoccer.botAimHeight, 0.0f};
        // A figure is given the other team's goal, so a red-team seat aims at x = -8.4 and a
        // blue-team seat at 8.4; the post offset shifts only y.
        return MakeSoccerPlayer(seat, bot, level2, KickOffSpot(seat),
                                (redTeam ? kBlueGoal : kRedGoal) + post);
    });
    // The seats fill from Red up, so the figures in play are in seat order.
    for (int seat = 0; seat < shell::kSeats; ++seat) {
        // Spots are added for all the seats, whoever plays; the controller's reset stops at the
        // shorter of its two lists.
        controller.Gametransform.push_back(KickOffSpot(seat));
    }
    const shell::RoundScreens screens =
        FinishRoundScene(controller, {.titleKey = "GameSoccer", .hintKey = "SoccerHint", .teams = true});
    // Red comes first because the controller picks the banner by team number.
    controller.GoalAnimation = {GoalBanner(screens.canvas, shell::TeamScoreRound::kRedTeam),
                                GoalBanner(screens.canvas, shell::TeamScoreRound::kBlueTeam)};
}

}  // namespace

WorldRect SoccerPitch() {
    // Spans -8.8 to 8.8 by -4.5 to 4.5. As a plain rectangle it also takes in the corners beside
    // the goals, which lie outside the walls.
    return {-kHalfLength - kGoalDepth, -kHalfWidth, kHalfLength + kGoalDepth, kHalfWidth};
}

void BuildSoccerScene() {
    BuildSoccer(false);
}

void BuildSoccer2Scene() {
    BuildSoccer(true);
}

}  // namespace minigames
