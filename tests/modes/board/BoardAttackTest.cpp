/*
 * Starts the board's bonus actions directly on the pawns and follows them to their end: launcher,
 * shield, bomb car, air attack, teleport and rocket flight, and a bot's use of the launcher. Open
 * sets up the scene with the turns held, an Activate call begins an action, and for the aimed ones
 * a tap then fires or confirms while a longer hold only aims or steers. After that the tests step
 * time and look at health, objects found by tag, the camera and the die. The die's return shows
 * that the action is over and play can go on.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "modes/board/AirBombTarget.h"
#include "modes/board/BoardPlaneScript.h"
#include "modes/board/BoardPlayerBonus.h"
#include "modes/board/BoardSceneFixture.h"
#include "modes/board/BordBonusController.h"
#include "modes/board/CamMove.h"
#include "modes/board/CubeScript.h"
#include "modes/board/PortalTargetScript.h"

namespace modes::testing {
namespace {

// The bonus actions on the small board, started straight on the pawns as the bag would; the
// pawns stand off the ring (inside it, where no cell is) unless a test puts them on a cell.
class BoardAttackTest : public BoardSceneTest {
protected:
    // The base version has to run first, as the pawns and the stick objects used below belong to
    // the opened board. Turns are held so that no pawn moves on its own during a test. A test may
    // call this twice to come back to the board.
    void Open() {
        BoardSceneTest::Open();
        HoldTurns();
        // Red stands two units straight below Blue, so a shot upward from Red meets Blue without
        // any aiming.
        Place(Pawn(0), {0.0f, -1.5f});
        Place(Pawn(1), {0.0f, 0.5f});
        // As on a person's turn: the on-screen sticks are what the seats' axes read.
        for (const engine::ObjectRef& stick : Board().JoystickObject) {
            engine::SetActive(stick, true);
        }
        harness_.Step();
    }
    static void Place(BoardPlayer& pawn, glm::vec2 at) { pawn.GetTransform().SetPosition({at, 0.0f}); }
    BoardPlayerBonus& Bonus(int seat) const { return *Pawn(seat).Bonuses.Get(); }
    // A short push of the stick and its release: a tap.
    void Tap(int seat) {
        // Three steps are short enough to count as a tap, where half a second counts as a hold.
        // The step after the release lets the game see the stick let go.
        harness_.HoldStick(seat, {0.7f, 0.7f});
        harness_.Step(3);
        harness_.ReleaseStick(seat);
        harness_.Step();
    }
    bool DieShown() const { return Board().Cubes[0]->GetGameObject().ActiveSelf(); }
    static glm::vec2 At(const BoardPlayer& pawn) { return glm::vec2(pawn.GetTransform().Position()); }
};

TEST_F(BoardAttackTest, ALauncherRocketHurtsTheFirstPawnItMeetsAndSparesTheShooter) {
    Open();
    Bonus(0).ActivateLauncher();
    EXPECT_TRUE(Bonus(0).RocketLauncher->ActiveSelf());
    harness_.HoldStick(0, {0.0001f, 1.0f});
    harness_.StepSeconds(0.5f);
    harness_.ReleaseStick(0);
    harness_.Step(2);
    EXPECT_EQ(engine::GameObject::FindWithTag("Rocket"), nullptr) << "a long hold aims and does not fire";
    EXPECT_EQ(Pawn(0).bonusCount, BoardPlayerBonus::kLauncher);

    // The tap pushes the stick diagonally, yet the rocket is expected to hit Blue straight above,
    // so a tap must not change the aim.
    Tap(0);
    EXPECT_NE(engine::GameObject::FindWithTag("Rocket"), nullptr);
    EXPECT_EQ(Pawn(0).bonusCount, BoardPlayerBonus::kNone);
    EXPECT_FALSE(Bonus(0).RocketLauncher->ActiveSelf());
    harness_.StepSeconds(0.5f);
    // The rocket itself takes 20. A blast on its own takes 40, as the shield test shows, so
    // counting both would leave 40 here and not 80.
    EXPECT_FLOAT_EQ(Pawn(1).Health, 80.0f) << "the hit; its blast finds the pawn already hurt";
    EXPECT_FLOAT_EQ(Pawn(0).Health, 100.0f);
    EXPECT_EQ(engine::GameObject::FindWithTag("Rocket"), nullptr);
    EXPECT_FALSE(DieShown());
    harness_.StepSeconds(1.1f);
    EXPECT_TRUE(DieShown()) << "the die comes back after the shot";
}

TEST_F(BoardAttackTest, ARocketBurstsOnATrapCellAndOtherwiseEndsAfterItsLife) {
    Open();
    // Cell 5 is a trap cell; the pawn below it faces up.
    Place(Pawn(0), map_->cells[5].at - glm::vec2(0.0f, 1.5f));
    // Blue is moved well away, so that the trap cell is the one thing the rocket can burst on.
    Place(Pawn(1), {5.0f, 5.0f});
    harness_.Step();
    Bonus(0).ActivateLauncher();
    Tap(0);
    harness_.StepSeconds(0.4f);
    EXPECT_EQ(engine::GameObject::FindWithTag("Rocket"), nullptr);
    // The scorch mark tells where the rocket burst, which can no longer be read from the rocket
    // itself.
    const engine::GameObject* scorch = engine::GameObject::Find("Scorch");
    ASSERT_NE(scorch, nullptr);
    EXPECT_LT(glm::distance(glm::vec2(scorch->GetTransform().Position()), map_->cells[5].at), 0.6f);

    // Lets the first shot run its full course, 1.6 s in all, before the launcher is started again.
    harness_.StepSeconds(1.2f);
    Place(Pawn(0), {0.0f, -1.5f});
    // Without a rotation the body faces up; half a turn makes it fire downward, away from Blue.
    Pawn(0).Body->GetTransform().SetLocalRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 0, 1)));
    harness_.Step();
    Bonus(0).ActivateLauncher();
    Tap(0);
    // The rocket is still there after 2.3 s and gone after 2.6 s, so its life must end between the
    // two.
    harness_.StepSeconds(2.3f);
    EXPECT_NE(engine::GameObject::FindWithTag("Rocket"), nullptr) << "nothing in its way";
    harness_.StepSeconds(0.3f);
    EXPECT_EQ(engine::GameObject::FindWithTag("Rocket"), nullptr);
}

TEST_F(BoardAttackTest, AShieldAbsorbsOneHitAndIsGoneAfterTheMiniGame) {
    Open();
    Bonus(1).ActivateShield();
    EXPECT_TRUE(Pawn(1).IsShield);
    EXPECT_TRUE(Bonus(1).ShieldObject->ActiveSelf());
    harness_.StepSeconds(5.0f);
    EXPECT_TRUE(Pawn(1).IsShield) << "no time limit";

    Bonus(0).ActivateLauncher();
    Tap(0);
    harness_.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Pawn(1).Health, 100.0f);
    EXPECT_TRUE(Pawn(1).IsShield) << "it goes down half a second after the hit";
    // 0.7 s after the tap, which covers the flight of the rocket and the half second the shield
    // stays up.
    harness_.StepSeconds(0.4f);
    EXPECT_FALSE(Pawn(1).IsShield);
    EXPECT_FALSE(Bonus(1).ShieldObject->ActiveSelf());
    // Calls the blast's effect directly, without needing a blast in the scene: 100 - 40 = 60.
    Pawn(1).HitByAttack();
    EXPECT_FLOAT_EQ(Pawn(1).Health, 60.0f) << "the next blast hurts";

    Bonus(0).ActivateShield();
    Pawn(0).HitByExplosion();
    harness_.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(Pawn(0).Health, 100.0f) << "a cell's blast is absorbed too";
    EXPECT_FALSE(Pawn(0).IsShield);

    Bonus(0).ActivateShield();
    // Opening the board a second time stands for the return from a mini-game; the shield was
    // raised just before, so the reopening is what removes it.
    Open();
    EXPECT_FALSE(Pawn(0).IsShield) << "the shield is not kept when the board comes back";
}

TEST_F(BoardAttackTest, TheBombCarCountsDownWithARisingBeepAndBlowsUpAllButItsDriver) {
    Open();
    Bonus(0).ActivateBombCar();
    // The raw pointer is good only while the car exists. After the explosion the test asks
    // CarTarget and no longer touches this.
    engine::GameObject* car = Bonus(0).CarTarget.Get();
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(Board().CamMove->m_Target.Get(), car) << "the camera follows the car";
    harness_.HoldStick(0, {0.0001f, 1.0f});
    harness_.StepSeconds(1.0f);
    harness_.ReleaseStick(0);
    EXPECT_GT(car->GetTransform().Position().y, Pawn(0).GetTransform().Position().y) << "driven up";
    harness_.StepSeconds(2.0f);
    const float pitch = Bonus(0).BombSource->Pitch();
    // Three seconds have passed, which is ten beeps of 0.3 s: 1 + 0.05 * 10 = 1.5. The tolerance
    // allows for one beep more or less.
    EXPECT_NEAR(pitch, 1.0f + 0.05f * 10, 0.051f) << "0.05 up every 0.3 s";
    // Done after the stick is let go and measured from the car, so Blue is beside it wherever the
    // drive has ended.
    Place(Pawn(1), glm::vec2(car->GetTransform().Position()) + glm::vec2(0.5f, 0.0f));
    // 1.0 + 2.0 + 3.2 = 6.2 s, just past the six seconds of the countdown.
    harness_.StepSeconds(3.2f);
    EXPECT_FALSE(Bonus(0).CarTarget.IsValid()) << "six seconds, then it blows up";
    EXPECT_FLOAT_EQ(Bonus(0).BombSource->Pitch(), 1.1f);
    EXPECT_FLOAT_EQ(Pawn(1).Health, 60.0f);
    EXPECT_FLOAT_EQ(Pawn(0).Health, 100.0f);
    harness_.StepSeconds(1.6f);
    EXPECT_EQ(Board().CamMove->m_Target.Get(), &Pawn(0).GetGameObject());
    EXPECT_TRUE(DieShown());
}

TEST_F(BoardAttackTest, ATapOnTheBombCarDetonatesItWhereItStands) {
    Open();
    // Blue is put close to Red, where the car appears, so one blast covers both and only the
    // driver's exemption can explain the difference in health.
    Place(Pawn(1), At(Pawn(0)) + glm::vec2(0.4f, -0.6f));
    harness_.Step();
    Bonus(0).ActivateBombCar();
    // Copied now, because the car no longer exists when the place of the blast is checked.
    const glm::vec3 start = Bonus(0).CarTarget->GetTransform().Position();
    Tap(0);
    harness_.Step(2);
    EXPECT_FALSE(Bonus(0).CarTarget.IsValid());
    const engine::GameObject* blast = engine::GameObject::FindWithTag("Finish");
    ASSERT_NE(blast, nullptr);
    // Compared exactly: the short push of the tap must not have moved the car before it goes off.
    EXPECT_EQ(blast->GetTransform().Position(), start);
    EXPECT_EQ(blast->Name(), "PlayerRed") << "the blast carries its driver's name";
    EXPECT_FLOAT_EQ(Pawn(1).Health, 60.0f);
    EXPECT_FLOAT_EQ(Pawn(0).Health, 100.0f) << "the driver stands in the blast unhurt";
}

TEST_F(BoardAttackTest, TheAirAttackZoomsOutBombsTheSpotWithAtMostSixBombsAndZoomsBack) {
    Open();
    // Blue is put less than a unit from Red, so bombs aimed at Blue fall near the attacker too.
    Place(Pawn(1), At(Pawn(0)) + glm::vec2(0.0f, 0.9f));
    harness_.Step();
    Bonus(0).ActivateAirBomb();
    harness_.Step();
    engine::GameObject* mark = engine::GameObject::FindWithTag("AirTarget");
    ASSERT_NE(mark, nullptr);
    // 1 while the camera is zoomed out and 0 once it is back; the later checks rely on this.
    EXPECT_EQ(Board().CamMove->ZoomCount, 1);
    EXPECT_FLOAT_EQ(Board().CamMove->Zoom2, 10.0f);
    harness_.HoldStick(0, {0.5f, 0.5f});
    harness_.StepSeconds(0.5f);
    harness_.ReleaseStick(0);
    harness_.Step(2);
    ASSERT_NE(engine::GameObject::FindWithTag("AirTarget"), nullptr) << "a hold steers and calls nothing";
    EXPECT_EQ(engine::GameObject::FindWithTag("AirPlane"), nullptr);
    // The hold has steered the mark away, so it is put on Blue by hand before the tap that calls
    // the plane.
    mark->GetTransform().SetPosition(Pawn(1).GetTransform().Position());

    Tap(0);
    EXPECT_EQ(engine::GameObject::FindWithTag("AirTarget"), nullptr);
    engine::GameObject* plane = engine::GameObject::FindWithTag("AirPlane");
    ASSERT_NE(plane, nullptr);
    // A Ref and not a pointer, because the plane goes away during the loop below and the loop has
    // to notice it.
    const engine::Ref<BoardPlaneScript> run = plane->GetComponent<BoardPlaneScript>();
    EXPECT_EQ(run->targetPos, At(Pawn(1)));
    int most = 0;
    // The count can be read only while the plane exists, so its highest value is gathered in every
    // step. The loop ends when the plane is gone, and the test fails if that takes longer than 8.5
    // s.
    ASSERT_TRUE(harness_.StepUntil(
        [&] {
            if (run.IsValid()) {
                most = std::max(most, run->BombCount);
            }
            return !run.IsValid();
        },
        8.5f));
    EXPECT_EQ(most, BoardPlaneScript::kBombs);
    EXPECT_EQ(Board().CamMove->ZoomCount, 0) << "zoomed back when the plane ends";
    EXPECT_LT(Pawn(1).Health, 100.0f);
    EXPECT_FLOAT_EQ(Pawn(0).Health, 100.0f) << "the attacker's own bombs spare it";
    harness_.StepSeconds(1.6f);
    EXPECT_TRUE(DieShown());
}

TEST_F(BoardAttackTest, ARemovedPlaneCallsNothingAfterItIsGone) {
    Open();
    Bonus(0).ActivateAirBomb();
    Tap(0);
    engine::GameObject* plane = engine::GameObject::FindWithTag("AirPlane");
    ASSERT_NE(plane, nullptr);
    engine::Destroy(plane);
    // Longer than the 8.5 s a plane is allowed in the air attack test, so a call left behind by
    // the destroyed plane would have come due by now.
    harness_.StepSeconds(9.0f);
    EXPECT_FALSE(DieShown()) << "its pending end never runs";
    // Zooming back belongs to the plane's own end, so the camera stays out when the plane is
    // removed early.
    EXPECT_EQ(Board().CamMove->ZoomCount, 1);
}

TEST_F(BoardAttackTest, TheTeleportSwapsThePawnsUnderItsMarkerAndEndsTheTurn) {
    Open();
    // Both places are copied before the swap, as the pawns themselves will have moved by the time
    // they are compared.
    const glm::vec2 red = At(Pawn(0));
    const glm::vec2 blue = At(Pawn(1));
    Bonus(0).ActivateTeleport();
    harness_.Step();
    engine::GameObject* marker = engine::GameObject::FindWithTag("Teleport");
    ASSERT_NE(marker, nullptr);
    auto* script = marker->GetComponent<PortalTargetScript>();
    EXPECT_EQ(Board().CamMove->ZoomCount, 1);
    Tap(0);
    EXPECT_TRUE(script->IsCanMove) << "a tap over nobody only sounds";

    marker->GetTransform().SetPosition({red, 0.0f});
    harness_.Step();
    EXPECT_FALSE(script->Puck.IsValid()) << "never the user's own pawn";
    EXPECT_EQ(script->MySprite->GetColor(), script->RedColor);
    marker->GetTransform().SetPosition({blue, 0.0f});
    harness_.Step();
    EXPECT_EQ(script->Puck.Get(), &Pawn(1).GetGameObject());
    EXPECT_EQ(script->MySprite->GetColor(), script->GreenColor);
    // The same spot as before with a different result: over Red with no earlier target the marker
    // held nobody, but now it has found Blue and keeps it. It goes back to Blue before the tap.
    marker->GetTransform().SetPosition({red, 0.0f});
    harness_.Step();
    EXPECT_EQ(script->Puck.Get(), &Pawn(1).GetGameObject()) << "only its own pawn in reach keeps the target";
    marker->GetTransform().SetPosition({blue, 0.0f});
    harness_.Step();

    Tap(0);
    // The teleport is caught in three stages: under way after 1.7 s, swapped after 2.2 s and
    // finished after 4.7 s.
    harness_.StepSeconds(1.7f);
    EXPECT_TRUE(Pawn(0).IsTeleport);
    EXPECT_TRUE(Pawn(1).IsTeleport);
    Pawn(1).HitByAttack();
    EXPECT_FLOAT_EQ(Pawn(1).Health, 100.0f) << "no blast reaches a pawn being teleported";
    harness_.StepSeconds(0.5f);
    EXPECT_EQ(At(Pawn(0)), blue);
    EXPECT_EQ(At(Pawn(1)), red);
    harness_.StepSeconds(2.5f);
    EXPECT_FALSE(Pawn(0).IsTeleport);
    EXPECT_FALSE(Pawn(1).IsTeleport);
    EXPECT_EQ(engine::GameObject::FindWithTag("Teleport"), nullptr);
    EXPECT_EQ(Board().CamMove->ZoomCount, 0);
    // Passing the turn is checked as a pending call, which has been scheduled but has not run yet.
    EXPECT_TRUE(Pawn(0).IsInvoking(&BoardPlayer::NextPlayerMove)) << "the teleport was the turn";
}

TEST_F(BoardAttackTest, ATeleportOntoAShieldOnlySpendsTheShield) {
    Open();
    const glm::vec2 red = At(Pawn(0));
    const glm::vec2 blue = At(Pawn(1));
    Bonus(1).ActivateShield();
    Bonus(0).ActivateTeleport();
    engine::GameObject* marker = engine::GameObject::FindWithTag("Teleport");
    marker->GetTransform().SetPosition({blue, 0.0f});
    harness_.Step();
    Tap(0);
    // Gone right after the tap, unlike after a rocket hit, where the shield stays up for another
    // half second.
    EXPECT_FALSE(Pawn(1).IsShield);
    harness_.StepSeconds(1.6f);
    EXPECT_EQ(At(Pawn(0)), red);
    EXPECT_EQ(At(Pawn(1)), blue);
    EXPECT_EQ(engine::GameObject::FindWithTag("Teleport"), nullptr);
    EXPECT_TRUE(Pawn(0).IsInvoking(&BoardPlayer::NextPlayerMove)) << "and costs the user the turn";
}

TEST_F(BoardAttackTest, ARocketFlightCountsNoStepsAndEndsOverAChestWithACup) {
    // Stored before the board is opened, so that it comes up with these values already in place.
    harness_.Store().SetInt("BoardGame", 1);
    harness_.Store().SetInt("ChestPos", 0);
    Open();
    BoardPlayer& red = Pawn(0);
    Place(red, map_->cells[6].at);
    harness_.Step();
    red.AddSteps(3);
    // The cup costs 50 of these keys, which leaves the 10 checked below.
    red.KeysCount = 60;
    Bonus(0).ActivateRocket();
    EXPECT_FALSE(Bonus(0).BodyPlayer->ActiveSelf());
    EXPECT_TRUE(Bonus(0).RocketPlayer->ActiveSelf());
    harness_.HoldStick(0, {0.6f, 0.6f});
    harness_.Step(3);
    harness_.ReleaseStick(0);
    EXPECT_TRUE(red.EnableCollider) << "a pawn that flies has moved";
    // The pawn comes over a new cell, yet the three steps stay as they were; on foot they are what
    // a move uses up.
    StandOn(red, 7, 0.5f);
    EXPECT_EQ(red.Steps, 3);
    StandOn(red, 8, 0.3f);
    EXPECT_EQ(red.CupCount, 1);
    EXPECT_EQ(red.KeysCount, 10);
    EXPECT_EQ(red.bonusCount, BoardPlayerBonus::kNone);
    EXPECT_TRUE(Bonus(0).BodyPlayer->ActiveSelf());
    EXPECT_FLOAT_EQ(red.MoveSpeed, BoardPlayerBonus::kSpeedAfterFlight);
    // Longer than the 1.6 s within which the die returns after a plain flight, so its absence
    // means something here.
    harness_.StepSeconds(2.0f);
    EXPECT_FALSE(DieShown()) << "the cup, not a die, follows";
}

TEST_F(BoardAttackTest, AFlightByStickLastsFiveSecondsThenTheDieFollows) {
    Open();
    const glm::vec2 from = At(Pawn(0));
    Bonus(0).ActivateRocket();
    // This push has length 1, since 0.36 + 0.64 = 1, so the pawn flies at full speed and covers
    // five units in the second.
    harness_.HoldStick(0, {-0.6f, 0.8f});
    harness_.StepSeconds(1.0f);
    EXPECT_NEAR(glm::distance(At(Pawn(0)), from), 5.0f, 0.2f) << "five units a second";
    harness_.ReleaseStick(0);
    // 1.0 + 4.2 = 5.2 s since the start, just past the five seconds a flight lasts.
    harness_.StepSeconds(4.2f);
    EXPECT_EQ(Pawn(0).bonusCount, BoardPlayerBonus::kNone);
    EXPECT_TRUE(Bonus(0).BodyPlayer->ActiveSelf());
    harness_.StepSeconds(1.6f);
    EXPECT_TRUE(DieShown());
}

TEST_F(BoardAttackTest, ABotAimsAtItsTargetAndFiresButNeverFollowsOneThatHasGone) {
    Seats(1, 1);
    Open();
    harness_.StepSeconds(0.2f);
    ASSERT_EQ(Pawn(1).Puck.Get(), &Pawn(0).GetGameObject()) << "the sensor holds the nearest pawn";
    Bonus(1).ActivateLauncher();
    harness_.Step();
    // Turns the body's own up direction into the board's; a y close to -1 means that it faces
    // straight down, where Red stands.
    const glm::vec3 facing = Pawn(1).Body->GetTransform().Rotation() * glm::vec3(0, 1, 0);
    EXPECT_LT(facing.y, -0.99f) << "turned to the target below it";
    // No tap is given: the bot has to fire by itself within this time, and the rocket's hit takes
    // the usual 20.
    harness_.StepSeconds(1.4f);
    EXPECT_FLOAT_EQ(Pawn(0).Health, 80.0f);

    // Gives the first shot ample time to finish, so that the second launcher starts from rest.
    harness_.StepSeconds(4.0f);
    const glm::quat before = Pawn(1).Body->GetTransform().LocalRotation();
    Pawn(0).GetGameObject().SetActive(false);
    Bonus(1).ActivateLauncher();
    harness_.Step();
    EXPECT_EQ(Pawn(1).Body->GetTransform().LocalRotation(), before) << "no turn toward a pawn that has gone";
    // Long enough for the bot to fire, and short enough that a rocket with nothing in its way is
    // still flying.
    harness_.StepSeconds(1.1f);
    EXPECT_NE(engine::GameObject::FindWithTag("Rocket"), nullptr) << "the shot goes off all the same";
}

}  // namespace
}  // namespace modes::testing
