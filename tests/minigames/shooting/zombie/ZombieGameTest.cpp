/*
 * Plays zombie rounds frame by frame and checks how zombies appear, catch figures and take their
 * place. A test starts a round, puts zombies or figures where it wants them, steps the harness and
 * then reads the controller's lists, the figures' scripts or the saved store. Catches happen while
 * frames run, so their results are read after a wait with a time limit. A catch removes the figure
 * from the scene, which is why the tests ask for it again by name or through an ObjectRef. The
 * replacement table is checked on its own, without a round.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/PointEffector2D.h"
#include "minigames/shooting/zombie/ZombieFigures.h"
#include "minigames/shooting/zombie/ZombieGameController.h"
#include "minigames/shooting/zombie/ZombiePlayer.h"
#include "minigames/shooting/zombie/ZombieScript1.h"
#include "shell/seats/Seats.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class ZombieGameTest : public testsupport::RoundFixture {
protected:
    // Settings are name and number pairs handed over with the round, such as a saved counter. The
    // helper returns void because ASSERT_TRUE needs that.
    void Start(int players, int needBot = 0, uint64_t seed = 1,
               std::vector<std::pair<std::string, int>> settings = {}) {
        ASSERT_TRUE(StartRound(
            "ZombieGame",
            {.players = players, .needBot = needBot, .seed = seed, .settings = std::move(settings)}));
    }
    ZombieGameController& Controller() { return RoundAs<ZombieGameController>(); }
    // AiPlayer has no entry for seat 0, so its index is one below the seat: seat 1 falls back to
    // AiPlayer[0]. The fallback is taken when the seat's own figure is gone or switched off. Seat
    // 0 has none and can come back null.
    engine::GameObject* Figure(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if ((figure == nullptr || !figure->ActiveSelf()) && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return figure;
    }
    int HoleZombies() {
        int count = 0;
        for (const engine::ObjectRef& zombie : Controller().Zombies) {
            count += zombie.IsValid() && zombie->Name() == "Zombie" ? 1 : 0;
        }
        return count;
    }
    // Steps with every zombie held still, so nobody is caught and the round goes on.
    void StepHeld(float seconds) {
        // Adding 0.5 rounds to the nearest frame: 1.35 s gives 81 frames even if the float product
        // lands just under 81. Zombies are switched off after each step because a new one may have
        // joined during it. They stay in the list, so its size still counts them.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f + 0.5f); ++frame) {
            Harness().Step(1);
            for (const engine::ObjectRef& zombie : Controller().Zombies) {
                if (zombie.IsValid()) {
                    zombie->SetActive(false);
                }
            }
        }
    }
    // A zombie from a hole at `at`, already past its first half second.
    ZombieScript1& AwakeZombie(glm::vec2 at) {
        engine::GameObject* zombie = MakeZombie(ZombieKind::FromHole, 0);
        zombie->GetTransform().SetPosition({at, 0.0f});
        auto* script = zombie->GetComponent<ZombieScript1>();
        Harness().StepSeconds(0.55f);
        return *script;
    }
};

TEST(ZombieReplacement, ACaughtSeatTurnsIntoItsOwnZombieByThePeoplePlaying) {
    struct Case {
        const char* caught;
        int players;
        int entry;
    };
    // A seat held by a person maps to its own number, any other to its number plus 3. Blue is seat
    // 1: with one person playing it gives 4, with two it gives 1. Red is always a person and stays
    // 0, and a name that is no seat gives -1.
    for (const Case& c : {Case{"PlayerRed", 1, 0}, Case{"PlayerRed", 4, 0}, Case{"PlayerBlue", 1, 4},
                          Case{"PlayerBlue", 2, 1}, Case{"PlayerGreen", 2, 5}, Case{"PlayerGreen", 3, 2},
                          Case{"PlayerYellow", 3, 6}, Case{"PlayerYellow", 4, 3}, Case{"Ball", 2, -1}}) {
        EXPECT_EQ(ZombieScript1::ReplacementFor(c.caught, c.players), c.entry)
            << c.caught << " " << c.players;
    }
}

TEST_F(ZombieGameTest, TenHolesOpenOnTheirBeatAndEachLetsOneZombieOut) {
    Start(4);
    const auto& zombies = Controller().Zombies;
    EXPECT_EQ(zombies.size(), 0u);
    // The first hole opens at 0.85 s and its zombie follows at 1.40 s. This stops at 1.35 s, just
    // before it, and the next wait ends at 1.45 s, just after.
    StepHeld(0.85f + 0.5f);
    EXPECT_EQ(zombies.size(), 0u) << "the first zombie comes 0.55 s after its hole";
    StepHeld(0.1f);
    EXPECT_EQ(zombies.size(), 1u);
    StepHeld(7.5f);
    EXPECT_EQ(zombies.size(), 2u) << "the second hole opens 7.5 s after the first";
    // The second zombie is due at 8.90 s. Eight more at 5.5 s apart take 44 s, and the extra 0.1 s
    // leaves room for frame rounding.
    StepHeld(5.5f * 8 + 0.1f);
    EXPECT_EQ(zombies.size(), 10u);
    // Longer than either gap between holes, so an eleventh zombie would have shown up by now.
    StepHeld(12.0f);
    EXPECT_EQ(zombies.size(), 10u) << "ten in all";
    EXPECT_FALSE(Controller().IsGameOver);
}

TEST_F(ZombieGameTest, AYoungZombieCatchesNobodyAnAwakeOneCatchesOnce) {
    Start(4);
    engine::GameObject* red = Figure(0);
    // The raw pointer would dangle after a catch, while the reference can still be asked whether
    // Red exists.
    const engine::ObjectRef redRef(red);
    engine::GameObject* young = MakeZombie(ZombieKind::FromHole, 0);
    young->GetTransform().SetPosition(red->GetTransform().Position() + glm::vec3(0.5f, 0.0f, 0.0f));
    Harness().StepSeconds(0.3f);
    EXPECT_TRUE(redRef.IsValid()) << "no catch in the first half second";
    // Removed before it wakes, or it would catch Red during the waits below.
    engine::Destroy(young);

    // Two awake zombies reach Blue in the same step: one stand-in, one name.
    engine::GameObject* blue = Figure(1);
    const glm::vec2 at(blue->GetTransform().Position());
    // Waking the second zombie takes another 0.55 s in which the first is already awake, so both
    // start 4 units off and are moved in together, at equal distances on either side.
    ZombieScript1& first = AwakeZombie(at + glm::vec2(4.0f, 0.0f));
    ZombieScript1& second = AwakeZombie(at + glm::vec2(-4.0f, 0.0f));
    first.GetTransform().SetPosition({at + glm::vec2(0.6f, 0.0f), 0.0f});
    second.GetTransform().SetPosition({at + glm::vec2(-0.6f, 0.0f), 0.0f});
    ASSERT_TRUE(Harness().StepUntil([&] { return engine::GameObject::Find("PlayerBlue") == nullptr; }, 2.0f));
    // Two more frames give a second catch of the same figure time to show up in the counts.
    Harness().Step(2);
    int standIns = 0;
    for (const engine::ObjectRef& zombie : Controller().Zombies) {
        standIns += zombie.IsValid() && zombie->Name() == "ZombieBlue" ? 1 : 0;
    }
    EXPECT_EQ(standIns, 1);
    EXPECT_EQ(std::count(Controller().Names.begin(), Controller().Names.end(), "PlayerBlue"), 1);
}

TEST_F(ZombieGameTest, ACaughtPersonGoesOnPlayingTheirZombieWithTheSameStick) {
    Start(3);
    engine::GameObject* red = Figure(0);
    const glm::vec2 at(red->GetTransform().Position());
    ZombieScript1& hunter = AwakeZombie(at + glm::vec2(3.0f, 0.0f));
    hunter.GetTransform().SetPosition({at + glm::vec2(0.6f, 0.0f), 0.0f});
    ASSERT_TRUE(Harness().StepUntil([&] { return engine::GameObject::Find("PlayerRed") == nullptr; }, 2.0f));
    engine::GameObject* zombie = engine::GameObject::Find("ZombieRed");
    ASSERT_NE(zombie, nullptr);
    auto* script = zombie->GetComponent<ZombieScript1>();
    EXPECT_FALSE(script->IsAiPlayer);
    EXPECT_EQ(script->HorizontalAxys, shell::HorizontalAxis(0));
    Harness().StepSeconds(0.6f);
    ASSERT_TRUE(script->IsMove);
    // One axis alone is enough to walk, as it was before the catch.
    const float x = zombie->GetTransform().Position().x;
    Harness().HoldStick(0, {-1.0f, 0.0f});
    Harness().StepSeconds(0.5f);
    Harness().ReleaseStick(0);
    EXPECT_LT(zombie->GetTransform().Position().x, x - 1.0f);
    EXPECT_FALSE(Controller().IsGameOver) << "there is no ending panel: the round plays on";
}

TEST_F(ZombieGameTest, APersonsVacuumRunsOnlyWhileTheyWalkABotsAllRound) {
    Start(1);
    auto* person = Figure(0)->GetComponent<ZombiePlayer>();
    // Only seat 0 is a person here, so Figure finds this one in AiPlayer.
    auto* bot = Figure(1)->GetComponent<ZombiePlayer>();
    ASSERT_TRUE(bot->IsAIPlayer);
    Harness().Step(2);
    EXPECT_FALSE(person->Effector->Enabled());
    EXPECT_TRUE(bot->Effector->Enabled());
    Harness().HoldStick(0, {0.0f, 1.0f});
    Harness().StepSeconds(0.5f);
    EXPECT_TRUE(person->Effector->Enabled());
    EXPECT_GT(person->VacuumSource->Volume(), 0.0f) << "the hum ramps up from silence";
    EXPECT_LE(person->VacuumSource->Volume(), 0.0125f);
    Harness().ReleaseStick(0);
    Harness().Step(2);
    EXPECT_FALSE(person->Effector->Enabled());
    EXPECT_FLOAT_EQ(person->VacuumSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(person->VacuumSource->Pitch(), 0.5f);
}

TEST_F(ZombieGameTest, RedCaughtInRoundsAloneCountsTowardAchievement36) {
    struct Case {
        int players;
        int before;
        int after;
        int unlocked;
    };
    // The saved counter goes up only with one person playing, and the achievement is set on
    // reaching 100: 98 becomes 99 and leaves it at 0, 99 becomes 100 and sets it to 1.
    for (const Case& c : {Case{1, 5, 6, 0}, Case{2, 5, 5, 0}, Case{1, 98, 99, 0}, Case{1, 99, 100, 1}}) {
        // Packs both inputs into one number for the failure message: one person with 99 before
        // reads 1099.
        SCOPED_TRACE(c.before + 1000 * c.players);
        Start(c.players, 0, 1, {{"ZombieAchieve", c.before}});
        engine::GameObject* red = Figure(0);
        const glm::vec2 at(red->GetTransform().Position());
        ZombieScript1& hunter = AwakeZombie(at + glm::vec2(3.0f, 0.0f));
        hunter.GetTransform().SetPosition({at + glm::vec2(0.6f, 0.0f), 0.0f});
        ASSERT_TRUE(
            Harness().StepUntil([&] { return engine::GameObject::Find("PlayerRed") == nullptr; }, 2.0f));
        EXPECT_EQ(Harness().Store().GetInt("ZombieAchieve"), c.after);
        EXPECT_EQ(Harness().Store().GetInt("Achive36"), c.unlocked);
    }
}

TEST_F(ZombieGameTest, AtTheEndTheZombiesFreeze) {
    Start(2);
    Harness().StepSeconds(2.0f);
    // Two seconds lie between the first zombie and the second. Without one in the list, the loop
    // at the end would pass having checked nothing.
    ASSERT_EQ(HoleZombies(), 1);
    // Stands in for a catch by hand: the figure goes and its name is reported to the controller.
    engine::Destroy(Figure(1));
    Controller().AddName("PlayerBlue");
    ASSERT_TRUE(Harness().StepUntil([&] { return Controller().IsGameOver; }, 2.0f));
    for (const engine::ObjectRef& zombie : Controller().Zombies) {
        EXPECT_FALSE(zombie->GetComponent<ZombieScript1>()->IsMove);
    }
}

}  // namespace
}  // namespace minigames
