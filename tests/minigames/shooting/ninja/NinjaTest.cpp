#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/shooting/ninja/ChildScript.h"
#include "minigames/shooting/ninja/NinjaBoxScript.h"
#include "minigames/shooting/ninja/NinjaFigures.h"
#include "minigames/shooting/ninja/NinjaGameController.h"
#include "minigames/shooting/ninja/NinjaScript.h"
#include "minigames/shooting/ninja/NinjaTuning.h"
#include "minigames/shooting/ninja/PartScript.h"
#include "minigames/shooting/ninja/SpaceShipScript.h"
#include "minigames/shooting/ninja/WooshScript.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

class NinjaTest : public testsupport::RoundFixture {
protected:
    void Start(const char* scene = "Ninja", int players = 4, int cups = 0,
               std::vector<std::pair<std::string, int>> settings = {}) {
        ASSERT_TRUE(StartRound(scene, {.players = players, .cups = cups, .settings = std::move(settings)}));
    }
    NinjaGameController& Controller() { return RoundAs<NinjaGameController>(); }
    NinjaScript& Fighter(int seat) {
        engine::GameObject* figure = Controller().Player[seat].Get();
        if ((figure == nullptr || !figure->ActiveSelf()) && seat > 0) {
            figure = Controller().AiPlayer[seat - 1].Get();
        }
        return *figure->GetComponent<NinjaScript>();
    }
    // A part of the fighter by its place in the ragdoll: 0 torso, 1 head, 2-3 arms, 4-5 legs.
    static NinjaPart& Part(NinjaScript& fighter, int index) {
        return *fighter.GetGameObject().GetTransform().GetChild(index).Owner().GetComponent<NinjaPart>();
    }
    static void Ready(NinjaPart& part) { part.DamageTimer = 0.5f; }
};

// A ragdoll's root never moves: a seat's bought effect must ride on the torso, not stay behind
// where the fighter appeared.
TEST_F(NinjaTest, ASeatsBoughtEffectFollowsItsFighter) {
    Start("Ninja", 4, 0, {{"PartRed", 1}});
    Harness().StepSeconds(3.0f);  // gravity has come on and the fighters have fallen
    NinjaScript& red = Fighter(0);
    auto* effect = red.GetGameObject().GetComponentInChildren<shell::PlayerParticlesEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->ParticleObject.IsValid());
    const glm::vec3 torso = Part(red, 0).GetTransform().Position();
    const glm::vec3 shown = effect->ParticleObject->GetTransform().Position();
    EXPECT_LT(glm::distance(glm::vec2(torso), glm::vec2(shown)), 0.01f);
    EXPECT_GT(glm::distance(glm::vec2(red.GetTransform().Position()), glm::vec2(shown)), 0.5f)
        << "the fighter's root stays where it appeared";
}

TEST_F(NinjaTest, FightersFloatUntilTheStartAndFallOnceGravityIsOn) {
    LoadRound("Ninja", {.players = 4});
    Harness().StepSeconds(1.0f);
    NinjaScript& red = Fighter(0);
    const float before = red.rb->Position().y;
    EXPECT_FALSE(red.IsSMove);
    for (const auto& body : red.rbArray) {
        EXPECT_EQ(body->GravityScale(), 0.0f);
    }
    Harness().StepSeconds(0.3f);
    EXPECT_TRUE(Controller().IsStart);
    EXPECT_TRUE(red.IsSMove);
    for (const auto& body : red.rbArray) {
        EXPECT_EQ(body->GravityScale(), 1.0f);
    }
    Harness().StepSeconds(1.0f);
    EXPECT_LT(red.rb->Position().y, before - 1.0f);
}

// A person's stick pushes the head while held; let go, the fighter lies where it fell, and a
// held stick gets it moving again however long it lay.
TEST_F(NinjaTest, TheStickPushesTheHeadOnlyWhileHeld) {
    LoadRound("Ninja", {.players = 2});
    Harness().StepSeconds(4.0f);  // started, fallen and lying still
    NinjaScript& red = Fighter(0);
    const glm::vec2 lying = red.rb->Position();
    Harness().StepSeconds(2.0f);
    EXPECT_NEAR(red.rb->Position().x, lying.x, 0.05f) << "nothing pushes a fighter whose stick is centred";
    Harness().HoldStick(0, {0.0f, 1.0f});
    Harness().StepSeconds(0.5f);
    EXPECT_GT(red.rb->Position().y, lying.y + 0.3f) << "a full stick up lifts the fighter";
    Harness().ReleaseStick(0);
}

TEST_F(NinjaTest, DamageDependsOnThePartAndWhatTouchesIt) {
    struct Case {
        const char* scene;
        int part;
        const char* tag;
        float damage;
    };
    const Case cases[] = {
        {"Ninja", 0, "Hazard", 20.0f}, {"Ninja", 1, "Hazard", 20.0f},  {"Ninja", 2, "Hazard", 15.0f},
        {"Ninja", 0, "Finish2", 0.0f}, {"Ninja", 1, "Finish2", 7.0f},  {"Ninja", 4, "Finish2", 0.0f},
        {"Ninja", 0, "Finish3", 5.0f}, {"Ninja", 3, "Finish3", 5.0f},  {"Ninja", 1, "Chikken", 0.0f},
        {"Ninja2", 2, "Hazard", 0.0f}, {"Ninja2", 3, "Finish3", 0.0f}, {"Ninja2", 4, "Hazard", 15.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " part " + std::to_string(c.part) + " " + c.tag);
        Start(c.scene);
        NinjaScript& red = Fighter(0);
        NinjaPart& part = Part(red, c.part);
        Ready(part);
        part.Touched(c.tag, "PlayerBlue");
        EXPECT_FLOAT_EQ(red.Health, 100.0f - c.damage);
        EXPECT_EQ(part.DamageTimer, 0.0f) << "every reaction restarts the cooldown";
        // The fighter's own limbs and shurikens never hurt it.
        Ready(part);
        part.Touched(c.tag, "PlayerRed");
        EXPECT_FLOAT_EQ(red.Health, 100.0f - c.damage);
    }
}

// Every part's cooldown clock runs on frame time, once per frame, bot or person, sword or not.
TEST_F(NinjaTest, EveryPartsCooldownClockRunsOnFrameTime) {
    LoadRound("Ninja2", {.players = 1});
    Harness().Step(2);  // floating apart, nothing touches
    for (int seat = 0; seat < 4; ++seat) {
        for (int index = 0; index < 6; ++index) {
            Part(Fighter(seat), index).DamageTimer = 0.0f;
        }
    }
    Harness().StepSeconds(0.4f);
    for (int seat = 0; seat < 4; ++seat) {
        for (int index = 0; index < 6; ++index) {
            SCOPED_TRACE("seat " + std::to_string(seat) + " part " + std::to_string(index));
            EXPECT_NEAR(Part(Fighter(seat), index).DamageTimer, 0.4f, 0.02f);
        }
    }
}

// A saber arm is one shape from shoulder to blade tip: what meets the blade meets the arm (its
// tag, its fighter's name); beside the thin blade, and below a bare arm, there is nothing.
TEST_F(NinjaTest, ASabersBladeHitsAsPartOfItsArm) {
    struct Case {
        const char* scene;
        glm::vec2 from;  // the arm's centre, the fighter floating upright
        bool hits;
    };
    const Case cases[] = {
        {"Ninja2", {0.0f, -0.93f}, true},   // the blade's tip
        {"Ninja2", {0.0f, -0.4f}, true},    // where the blade meets the hand
        {"Ninja2", {0.06f, -0.9f}, false},  // beside the blade, as wide as the arm
        {"Ninja", {0.0f, -0.93f}, false},   // no blade at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.from.x) + ", " +
                     std::to_string(c.from.y));
        LoadRound(c.scene, {.players = 1});
        Harness().Step(1);
        engine::GameObject& arm = Part(Fighter(0), 3).GetGameObject();
        const glm::vec2 point = glm::vec2(arm.GetTransform().Position()) + c.from;
        engine::Collider2D* hit = engine::Physics2D::OverlapPoint(point);
        EXPECT_EQ(hit != nullptr, c.hits);
        if (hit != nullptr) {
            EXPECT_EQ(&hit->GetGameObject(), &arm);
            EXPECT_EQ(hit->GetGameObject().Tag(), "Finish3");
            EXPECT_EQ(hit->GetGameObject().Name(), "PlayerRed");
        }
    }
}

TEST_F(NinjaTest, APartReactsOnlyHalfASecondAfterItsLastReaction) {
    Start();
    NinjaScript& red = Fighter(0);
    NinjaPart& head = Part(red, 1);
    Ready(head);
    head.Touched("Finish3", "PlayerBlue");
    head.Touched("Finish3", "PlayerBlue");
    EXPECT_FLOAT_EQ(red.Health, 95.0f) << "the second touch came too soon";
    head.DamageTimer = 0.49f;
    head.Touched("Finish3", "PlayerBlue");
    EXPECT_FLOAT_EQ(red.Health, 95.0f);
    EXPECT_FLOAT_EQ(head.DamageTimer, 0.49f) << "an ignored touch leaves the timer running";
    head.DamageTimer = 0.5f;
    head.Touched("Finish3", "PlayerBlue");
    EXPECT_FLOAT_EQ(red.Health, 90.0f) << "exactly 0.5 s counts";
    // A kick on the torso does nothing but restarts its timer.
    NinjaPart& torso = Part(red, 0);
    Ready(torso);
    torso.Touched("Finish2", "PlayerBlue");
    EXPECT_EQ(torso.DamageTimer, 0.0f);
    EXPECT_FLOAT_EQ(red.Health, 90.0f);
}

int CountNamed(const std::string& name) {
    int count = 0;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
        count += object->Name() == name ? 1 : 0;
    }
    return count;
}

// The sparks shown now within a small reach of a point.
int SparksNear(const glm::vec3& at) {
    int count = 0;
    for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag("Untagged")) {
        if (object->Name() == kSparkName && glm::distance(object->GetTransform().Position(), at) < 0.05f) {
            ++count;
        }
    }
    return count;
}

TEST_F(NinjaTest, ASparkFliesAtTheBlowsThatShowOneAndABrawlsSparksNeverPileUp) {
    struct Case {
        const char* scene;
        int part;
        const char* tag;
        int sparks;
    };
    const Case cases[] = {
        {"Ninja", 0, "Hazard", 1},  {"Ninja", 1, "Finish2", 0},  {"Ninja", 1, "Finish3", 0},
        {"Ninja", 4, "Finish2", 1}, {"Ninja", 2, "Finish3", 1},  {"Ninja", 4, "Chikken", 0},
        {"Ninja2", 3, "Hazard", 1}, {"Ninja2", 2, "Finish2", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " part " + std::to_string(c.part) + " " + c.tag);
        Start(c.scene);
        Harness().Step(1);  // the scene's pools are filled
        NinjaPart& part = Part(Fighter(0), c.part);
        Ready(part);
        part.Touched(c.tag, "PlayerBlue");
        EXPECT_EQ(SparksNear(part.GetTransform().Position()), c.sparks);
    }

    // Blow after blow in one moment: the sparks shown stay within the pool, and all have gone
    // once faded.
    Start();
    Harness().Step(1);
    NinjaPart& leg = Part(Fighter(1), 4);
    for (int blow = 0; blow < 3 * kNinja.sparkPool; ++blow) {
        Ready(leg);
        leg.Touched("Finish2", "PlayerRed");
    }
    EXPECT_EQ(SparksNear(leg.GetTransform().Position()), kNinja.sparkPool);
    Harness().StepSeconds(1.0f);
    EXPECT_EQ(CountNamed(kSparkName), 0);
}

TEST_F(NinjaTest, AFighterAtNoughtExplodesOnceHoweverManyPartsAreHit) {
    Start();
    NinjaScript& blue = Fighter(1);
    blue.Health = 5.0f;
    for (int part = 0; part < 4; ++part) {
        Ready(Part(blue, part));
        Part(blue, part).Touched("Finish3", "PlayerRed");
    }
    EXPECT_TRUE(blue.IsOut());
    Harness().Step(2);
    ASSERT_EQ(Controller().Names.size(), 1u);
    EXPECT_EQ(Controller().Names[0], "PlayerBlue");
    EXPECT_EQ(engine::GameObject::Find("PlayerBlue"), nullptr);
    EXPECT_NE(engine::GameObject::Find("NinjaExplosion"), nullptr);
}

TEST_F(NinjaTest, AHealthPackHealsFifteenOnceWithoutACapAndAShurikenPackThrowsStars) {
    Start();
    NinjaScript& red = Fighter(0);
    const glm::vec3 at = Part(red, 0).GetTransform().Position();
    engine::Instantiate(NinjaHealthTemplate(), at, glm::quat(1, 0, 0, 0));
    Harness().Step(3);
    EXPECT_FLOAT_EQ(red.Health, 115.0f) << "several parts touched it in one step; it heals once";
    EXPECT_EQ(engine::GameObject::Find("NinjaHealth"), nullptr);

    engine::Instantiate(ShurikenItemTemplate(), at, glm::quat(1, 0, 0, 0));
    Harness().Step(3);
    int stars = 0;
    for (engine::GameObject* star : engine::GameObject::FindGameObjectsWithTag("Hazard")) {
        EXPECT_EQ(star->Name(), "PlayerRed");
        ++stars;
    }
    EXPECT_EQ(stars, 6);
    EXPECT_FLOAT_EQ(red.Health, 115.0f) << "its own stars pass through it";
}

TEST_F(NinjaTest, AchievementsTwentyTwoAndThirtyFiveCountARedWinAlone) {
    struct Case {
        const char* what;
        float health;
        int count;
        int unlocked35;
    };
    for (const Case& c : {Case{"unhurt", 100.0f, 4, 1}, Case{"healed past full", 115.0f, 4, 0}}) {
        SCOPED_TRACE(c.what);
        Start("Ninja", 1, 0, {{"NinjaAchieveCount", 3}});
        Fighter(0).Health = c.health;
        for (int seat = 1; seat < 4; ++seat) {
            Fighter(seat).AddDamage(200.0f);
        }
        ASSERT_TRUE(PlayToOutcome(1.0f));
        EXPECT_EQ(engine::Settings::GetInt("NinjaAchieveCount"), c.count);
        EXPECT_EQ(engine::Settings::GetInt("Achive35"), c.unlocked35);
    }
}

TEST_F(NinjaTest, ShipsAndTheirBoltsGoOnceTheyLeaveTheView) {
    Start("Ninja2");
    engine::GameObject* ship =
        engine::Instantiate(SpaceShipTemplate(), {-11.0f, 3.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    const engine::ObjectRef shipRef = ship;
    Harness().StepSeconds(4.0f);
    EXPECT_FALSE(shipRef.IsValid()) << "24 units at 8-13 a second: it has crossed";
    Harness().StepSeconds(1.0f);
    EXPECT_EQ(engine::GameObject::Find("LaserBolt"), nullptr);
}

// The crates of the star deck, and how many of each effect stands in the scene.
std::vector<engine::GameObject*> Crates() {
    return engine::GameObject::FindGameObjectsWithTag("Box");
}

// The deck without its passing ships, whose lasers would take crates at random.
void GroundShips() {
    engine::GameObject::Find("SpaceShipSpawner")->SetActive(false);
}

TEST_F(NinjaTest, DeckCratesGoInAPuffOfStarsOnceTheirTimeIsUp) {
    Start("Ninja2");
    GroundShips();
    ASSERT_EQ(Crates().size(), 3u);
    NinjaBoxScript& first = *Crates()[0]->GetComponent<NinjaBoxScript>();
    EXPECT_TRUE(first.Controller.IsValid());
    const float left = first.LifeTime - 1.2f - 0.5f;  // the round has run a little past its start
    Harness().StepSeconds(left);
    EXPECT_EQ(Crates().size(), 3u);
    Harness().StepSeconds(1.0f);
    EXPECT_TRUE(Crates().empty());
    EXPECT_EQ(CountNamed("NinjaCrateStars"), 3);
    // The dojo has none.
    Start("Ninja");
    EXPECT_TRUE(Crates().empty());
}

TEST_F(NinjaTest, ALaserBlowsACrateUpOnceHoweverManyBoltsReachIt) {
    Start("Ninja2");
    GroundShips();
    engine::GameObject* crate = Crates()[0];
    const engine::ObjectRef crateRef = crate;
    const NinjaBoxScript& timed = *crate->GetComponent<NinjaBoxScript>();
    const float life = timed.LifeTime;
    // Two blasters report the crate in the same step, and a fighter's part means nothing to them.
    engine::GameObject* ship =
        engine::Instantiate(SpaceShipTemplate(), {20.0f, 0.0f, 0.0f}, glm::quat(1, 0, 0, 0));
    const engine::Template laser = ship->GetComponent<SpaceShipScript>()->BulletPrefab;
    engine::Destroy(ship);
    ChildScript* blasters[2];
    for (ChildScript*& blaster : blasters) {
        blaster = engine::Instantiate(laser, {20.0f, -20.0f, 0.0f}, glm::quat(1, 0, 0, 0))
                      ->GetComponent<ChildScript>();
        blaster->OnTriggerEnter2D(*Part(Fighter(0), 0).GetComponent<engine::Collider2D>());
        blaster->OnTriggerEnter2D(*crate->GetComponent<engine::Collider2D>());
    }
    EXPECT_TRUE(timed.IsGone());
    Harness().Step(2);
    EXPECT_FALSE(crateRef.IsValid());
    EXPECT_EQ(CountNamed("NinjaBlast"), 1);
    EXPECT_EQ(CountNamed("NinjaSplinters"), 1);
    EXPECT_TRUE(Fighter(0).GetGameObject().ActiveInHierarchy());

    // A bolt fired through a crate takes it on the way.
    engine::GameObject* other = Crates()[0];
    const engine::ObjectRef otherRef = other;
    engine::Instantiate(laser, other->GetTransform().Position() - glm::vec3(1.5f, 0.0f, 0.0f),
                        glm::quat(1, 0, 0, 0));
    Harness().StepSeconds(0.2f);
    EXPECT_FALSE(otherRef.IsValid());
    EXPECT_EQ(CountNamed("NinjaBlast"), 2);
    // The blasted crates' time running out adds no puff of stars: only the last crate's.
    for (int frame = 0; frame < static_cast<int>(life * 60.0f) && !Crates().empty(); ++frame) {
        Harness().Step(1);
    }
    EXPECT_TRUE(Crates().empty());
    EXPECT_EQ(CountNamed("NinjaCrateStars"), 1);
}

}  // namespace
}  // namespace minigames
