/*
 * Checks how a HitController takes a figure down and brings it back after a wait in game time.
 * Fresh builds a small scene by hand, as a board game or not, and leaves raw pointers to its
 * objects in the fixture; a test then calls one of the knock-down methods and steps the harness
 * until the figure is active again. The variants differ in the time down, the sound, the fallen
 * twin and the place of return. Two tables run the same checks over several variants, each on a
 * newly built scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "modes/board/BoardPlayer.h"
#include "shell/knockdown/HitController.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

using engine::GameObject;

// One frame at 60 per second. A return is noticed at a frame boundary, so measured times may be
// off by this much.
constexpr float kFrame = 1.0f / 60.0f;

class HitControllerTest : public ::testing::Test {
protected:
    // Tests start with the plain scene; one that needs a board pawn calls Fresh(true) itself,
    // which replaces it.
    HitControllerTest() { Fresh(false); }

    // A figure at (2, -1) turned 30 degrees, its fallen twin, home and cemetery points, and the
    // controller on an object of its own.
    void Fresh(bool board) {
        // The old harness goes before the new one is built, so two are not alive together. The
        // object pointers below are stale from here until Load has run the scene function again.
        harness_.reset();
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        harness_ = std::make_unique<testsupport::SceneHarness>(options);
        // The function is kept by the scene registry and runs during Load, so board is captured by
        // value and the fixture members are filled only then.
        harness_->Engine().Scenes().Register(0, "Hits", [this, board] {
            player_ = GameObject::Create("PlayerBlue");
            player_->GetTransform().SetPosition({2, -1, 0});
            player_->GetTransform().SetEulerAngles({0, 0, 30});
            fallen_ = GameObject::Create("Fallen");
            fallen_->SetActive(false);
            spawn_ = GameObject::Create("SpawnEffect");
            spawn_->SetActive(false);
            GameObject* home = GameObject::Create("Home");
            home->GetTransform().SetPosition({-5, 0, 0});
            GameObject* cemetery = GameObject::Create("Cemetery");
            cemetery->GetTransform().SetPosition({9, 9, 0});
            cemetery->GetTransform().SetEulerAngles({0, 0, 90});
            GameObject* host = GameObject::Create("HitController");
            source_ = host->AddComponent<engine::AudioSource>();
            hit_ = host->AddComponent<HitController>();
            hit_->IsBoardGame = board;
            hit_->Player = player_;
            hit_->WispinPrefab = fallen_;
            hit_->SpawnAnimation = spawn_;
            hit_->HomeTransform = home;
            hit_->CemeteryTransform = cemetery;
            hit_->HitSound = engine::AudioClips::Get("hit");
            hit_->CarHitSound = engine::AudioClips::Get("bump");
            // pawn_ and keys_ are set in this branch alone, so a test may use them only after
            // Fresh(true).
            if (board) {
                pawn_ = player_->AddComponent<modes::BoardPlayer>();
                keys_ = GameObject::Create("Keys")->AddComponent<engine::Text>();
                pawn_->KeysText = keys_;
                pawn_->HealthBar = GameObject::Create("HealthBar");
            }
        });
        harness_->Load("Hits");
        // One frame lets the new objects start before a test hits the figure.
        harness_->Step(1);
    }
    double Now() const { return harness_->Engine().GetTime().time; }
    // Game seconds until the figure stands again (or -1 when it does not within ten seconds).
    float SecondsDown() {
        // Counts from this call and not from the hit: called 1 s into a 1.5 s knock-down it gives
        // about 0.5. The clock is game time, so paused frames add nothing.
        const double from = Now();
        if (!harness_->StepUntil([this] { return player_->ActiveSelf(); }, 10.0f)) {
            return -1.0f;
        }
        return static_cast<float>(Now() - from);
    }

    std::unique_ptr<testsupport::SceneHarness> harness_;
    GameObject* player_ = nullptr;
    GameObject* fallen_ = nullptr;
    GameObject* spawn_ = nullptr;
    engine::AudioSource* source_ = nullptr;
    HitController* hit_ = nullptr;
    modes::BoardPlayer* pawn_ = nullptr;
    engine::Text* keys_ = nullptr;
};

TEST_F(HitControllerTest, EachKnockDownKeepsThePlayerDownForItsOwnTime) {
    struct Case {
        const char* what;
        bool board;
        // A pointer to the method under test lets one loop body drive all the variants.
        void (HitController::*knock)();
        float waitTime;
        // Expected seconds down, kept apart from waitTime because the two can differ: with
        // waitTime 1.5 a board pawn that is hit stays down 3.5 s, and a prison catch takes 2.5 s.
        float down;
        bool sound;
        bool fallenShown;
    };
    const Case cases[] = {
        {"hit", false, &HitController::WispinHit, 1.5f, 1.5f, true, true},
        {"hit with a scene's own wait", false, &HitController::WispinHit, 0.8f, 0.8f, true, true},
        {"hit by a car", false, &HitController::WispinHitMoney, 1.5f, 1.5f, true, true},
        {"a board pawn hit", true, &HitController::WispinHitMoney, 1.5f, 3.5f, true, true},
        {"caught in the prison", false, &HitController::PrisonHit, 1.5f, 2.5f, false, true},
        {"a board pawn out", true, &HitController::MoveToCemetery, 1.5f, 3.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.board);
        // Set after Fresh, which has just created a new controller, and before the hit that uses
        // it.
        hit_->waitTime = c.waitTime;
        std::invoke(c.knock, *hit_);
        EXPECT_FALSE(player_->ActiveSelf());
        EXPECT_EQ(fallen_->ActiveSelf(), c.fallenShown);
        EXPECT_EQ(source_->IsPlaying(), c.sound);
        // The tolerance is one frame plus a little for float rounding. A figure that never gets up
        // gives -1 and fails here too.
        EXPECT_NEAR(SecondsDown(), c.down, kFrame + 1e-4f);
        EXPECT_FALSE(fallen_->ActiveSelf());
    }
}

TEST_F(HitControllerTest, TheFallenFigureLiesWhereThePlayerFellAndThePlayerGetsUpThere) {
    hit_->WispinHitMoney();
    // The position must match exactly, while the angle below is given room for rounding.
    EXPECT_EQ(fallen_->GetTransform().Position(), glm::vec3(2, -1, 0));
    EXPECT_NEAR(fallen_->GetTransform().EulerAngles().z, 30.0f, 1e-3f);
    // waitTime is left at the controller's own default here, and the figure has to be up by 1.5 s.
    harness_->StepSeconds(1.5f);
    EXPECT_TRUE(player_->ActiveSelf());
    EXPECT_EQ(player_->GetTransform().Position(), glm::vec3(2, -1, 0));
}

TEST_F(HitControllerTest, APrisonPlayerComesBackHomeWithASpawnEffectForASecondAndAHalf) {
    hit_->PrisonHit();
    harness_->StepUntil([this] { return player_->ActiveSelf(); }, 3.0f);
    EXPECT_EQ(player_->GetTransform().Position(), glm::vec3(-5, 0, 0)) << "home, not where it was caught";
    // Home was created without a turn, so 30 degrees shows that just the position is taken from
    // it.
    EXPECT_NEAR(player_->GetTransform().EulerAngles().z, 30.0f, 1e-3f) << "its rotation is kept";
    EXPECT_TRUE(spawn_->ActiveSelf());
    // The effect is timed from the moment the figure reappears, not from the hit.
    const double shown = Now();
    ASSERT_TRUE(harness_->StepUntil([this] { return !spawn_->ActiveSelf(); }, 3.0f));
    EXPECT_NEAR(Now() - shown, 1.5, kFrame + 1e-4);
}

TEST_F(HitControllerTest, ADefeatedPawnWaitsAtTheCemeteryAndComesBackWithFullHealth) {
    Fresh(true);
    // Both values start away from what is expected at the end, so a return that left them alone
    // would fail: health goes from 0 to 100 and the keys from 45 to 30.
    pawn_->Health = 0.0f;
    pawn_->KeysCount = 45;
    hit_->MoveToCemetery();
    // The extra frame lands just after the move at 2 s. The figure is still inactive then, and one
    // more second passes the return at 3 s.
    harness_->StepSeconds(2.0f + kFrame);
    EXPECT_EQ(player_->GetTransform().Position(), glm::vec3(9, 9, 0)) << "at the cemetery from 2 s";
    EXPECT_NEAR(player_->GetTransform().EulerAngles().z, 90.0f, 1e-3f);
    EXPECT_FALSE(player_->ActiveSelf());
    EXPECT_EQ(pawn_->Health, 0.0f);
    harness_->StepSeconds(1.0f);
    EXPECT_TRUE(player_->ActiveSelf());
    EXPECT_EQ(pawn_->Health, 100.0f);
    EXPECT_EQ(pawn_->KeysCount, 30);
    EXPECT_EQ(keys_->GetText(), "30");
}

TEST_F(HitControllerTest, APauseStretchesAKnockDown) {
    hit_->WispinHit();
    harness_->StepSeconds(1.0f);
    engine::Time::SetTimeScale(0.0f);
    // 600 frames of 1/60 s would be ten seconds, but at time scale 0 the game clock stands still.
    harness_->Step(600);
    EXPECT_FALSE(player_->ActiveSelf()) << "ten paused seconds change nothing";
    engine::Time::SetTimeScale(1.0f);
    // One second had passed before the pause, so 1.5 - 1.0 = 0.5 s of the wait is left.
    EXPECT_NEAR(SecondsDown(), 0.5f, kFrame + 1e-4f);
}

TEST_F(HitControllerTest, ASecondHitBeforeTheFirstEndsIsHarmless) {
    hit_->WispinHit();
    harness_->StepSeconds(1.0f);
    hit_->WispinHit();
    // The first hit's return is due at 1.5 s and the second came at 1.0 s, so the figure is up
    // again 0.5 s later.
    EXPECT_NEAR(SecondsDown(), 0.5f, kFrame + 1e-4f) << "the first return shows the player";
    // The second return is due at 1.0 + 1.5 = 2.5 s. Stepping on to about 3.0 s lets it run
    // against a figure that already stands.
    harness_->StepSeconds(1.5f);
    EXPECT_TRUE(player_->ActiveSelf());
    EXPECT_FALSE(fallen_->ActiveSelf());
}

TEST_F(HitControllerTest, ADestroyedPlayerIsSkippedByEveryStep) {
    struct Case {
        const char* what;
        bool board;
        void (HitController::*knock)();
        // False removes the player before the hit, true after it, while the controller is waiting.
        bool destroyWhileDown;
    };
    const Case cases[] = {
        {"hit", false, &HitController::WispinHit, false},
        {"hit by a car", false, &HitController::WispinHitMoney, true},
        {"prison", false, &HitController::PrisonHit, false},
        {"prison, gone while down", false, &HitController::PrisonHit, true},
        {"cemetery", true, &HitController::MoveToCemetery, false},
        {"cemetery, gone while down", true, &HitController::MoveToCemetery, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fresh(c.board);
        if (!c.destroyWhileDown) {
            engine::Destroy(player_);
            // The step completes the destruction, so the hit meets a player that is really gone.
            // player_ must not be used after this.
            harness_->Step(1);
        }
        EXPECT_NO_THROW(std::invoke(c.knock, *hit_));
        if (c.destroyWhileDown) {
            engine::Destroy(player_);
        }
        // Five seconds outlast the longest sequence in the table: 2.5 s in prison and 1.5 s of
        // spawn effect make 4.0 s.
        EXPECT_NO_THROW(harness_->StepSeconds(5.0f));
        EXPECT_FALSE(fallen_->ActiveSelf()) << "the fallen figure is still put away";
        EXPECT_FALSE(spawn_->ActiveSelf());
    }
}

}  // namespace
}  // namespace shell
