/*
 * Checks the spawners that place items on named points: first delay, number placed, hand-back,
 * item lifetime, health drops and the random mix of kinds. Each test makes a switched-off spawner
 * with its points, fills in the item templates, then activates it and lets time pass or calls
 * SpawnWaves directly. A placed item takes its point out of Points, and HandBack returns the point
 * and, for a weapon, lowers RocketCount. Most timing checks look just before and just after the
 * expected moment.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "minigames/common/AmmoScript.h"
#include "minigames/common/AmmoSpawner.h"
#include "minigames/common/BoxSpawner.h"
#include "minigames/common/NinjaAmmoSpawner.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

// Items are counted by the name their template gives them.
engine::Template ItemTemplate(const std::string& name, bool lifetime = false) {
    // The inner function captures name and lifetime by value, since the template is used long
    // after this call has returned. The name doubles as the tag, which is what Count and Items
    // search for.
    return {name, [name, lifetime] {
                engine::GameObject* item = engine::GameObject::Create(name);
                item->SetTag(name);
                if (lifetime) {
                    // AmmoScript is itself a SpawnedItem, so Items finds it through the base type,
                    // and it adds the limited lifetime.
                    item->AddComponent<AmmoScript>();
                } else {
                    item->AddComponent<SpawnedItem>();
                }
                return item;
            }};
}

std::string PointNamed(int index) {
    std::string name(1, 'P');
    name += std::to_string(index);
    return name;
}

// Loads a fresh round for each test and offers helpers to build a spawner and look up its items.
// Tests that loop over cases call SetUp again, so items left from one case are not counted in the
// next.
class SpawnPointSpawnerTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        LoadRound("KnightsGame", {.players = 1});
        harness_->Step();
    }
    // A spawner object, switched off, with `points` spawn points named P0, P1 ... under it.
    template <class Spawner>
    Spawner& Make(int points) {
        engine::GameObject* object = engine::GameObject::Create("AmmoSpawner");
        // Switched off before the spawner is added, so a test can still set templates on it;
        // Activate then starts it with everything in place.
        object->SetActive(false);
        engine::GameObject* root = engine::GameObject::Create("SpawnPoints", object);
        for (int i = 0; i < points; ++i) {
            engine::GameObject* point = engine::GameObject::Create(PointNamed(i), root);
            // Point i stands at x = i, which lets a test work out the point's name from an item's
            // position.
            point->GetTransform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        }
        auto* spawner = object->AddComponent<Spawner>();
        spawner->SpawnPoints = root;
        return *spawner;
    }
    static int Count(const std::string& name) {
        return static_cast<int>(engine::GameObject::FindGameObjectsWithTag(name).size());
    }
    static std::vector<SpawnedItem*> Items(const std::string& name) {
        std::vector<SpawnedItem*> items;
        for (engine::GameObject* object : engine::GameObject::FindGameObjectsWithTag(name)) {
            // Expects each tagged object to carry a SpawnedItem, as those from ItemTemplate do;
            // otherwise the list would hold a null.
            items.push_back(object->GetComponent<SpawnedItem>());
        }
        return items;
    }
    static void Activate(SpawnPointSpawner& spawner) { spawner.GetGameObject().SetActive(true); }
};

TEST_F(SpawnPointSpawnerTest, TheFirstSpawnComesAfterTheMembersDelayAtDistinctPoints) {
    // The number placed is the spawner's own limit or the number of points, whichever is smaller:
    // ammo places 4 on six points but 2 on two. Crates fill all their points and leave RocketCount
    // at 0.
    struct Case {
        const char* what;
        int points;
        float delay;
        int placed;
        int rocketCount;
    };
    for (const Case& c :
         {Case{"ammo", 6, 1.5f, 4, 4}, Case{"ammo, two points", 2, 1.5f, 2, 2}, Case{"crates", 9, 0.2f, 9, 0},
          Case{"crates, five points", 5, 0.2f, 5, 0}, Case{"ninja", 4, 1.5f, 1, 1}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        SpawnPointSpawner* spawner = nullptr;
        std::string item = "Item";
        if (std::string(c.what).starts_with("ammo")) {
            auto& ammo = Make<AmmoSpawner>(c.points);
            ammo.Rocket = ItemTemplate(item);
            spawner = &ammo;
        } else if (std::string(c.what).starts_with("crates")) {
            auto& crates = Make<BoxSpawner>(c.points);
            // All three kinds share one template, so the random choice of kind cannot affect the
            // count.
            crates.Box = crates.TNT = crates.Nitro = ItemTemplate(item);
            spawner = &crates;
        } else {
            auto& ninja = Make<NinjaAmmoSpawner>(c.points);
            ninja.Shuriken = ItemTemplate(item);
            spawner = &ninja;
        }
        Activate(*spawner);
        // Activation alone fills Points; no step has run since.
        EXPECT_EQ(spawner->Points.size(), static_cast<size_t>(c.points));
        // For a delay of 1.5 s the two checks fall at 1.45 s and 1.55 s, for crates at 0.15 s and
        // 0.25 s.
        harness_->StepSeconds(c.delay - 0.05f);
        EXPECT_EQ(Count(item), 0);
        harness_->StepSeconds(0.1f);
        ASSERT_EQ(Count(item), c.placed);
        EXPECT_EQ(spawner->RocketCount, c.rocketCount);
        EXPECT_EQ(spawner->Points.size(), static_cast<size_t>(c.points - c.placed));
        std::set<std::string> taken;
        for (SpawnedItem* placed : Items(item)) {
            // The set's insert reports false for a name it already holds, which would mean two
            // items share a point.
            EXPECT_TRUE(taken.insert(placed->PointName).second) << "two items on " << placed->PointName;
            const glm::vec3 at = placed->GetTransform().Position();
            // An item at x = 3 must name P3 as its point, so the recorded name and the actual
            // place agree.
            EXPECT_EQ(PointNamed(static_cast<int>(at.x)), placed->PointName);
        }
    }
}

TEST_F(SpawnPointSpawnerTest, AnAmmoWavePlacesARocketOnlyWhileThreeOrFewerAreOut) {
    auto& spawner = Make<AmmoSpawner>(8);
    spawner.Rocket = ItemTemplate("Rocket");
    Activate(spawner);
    harness_->StepSeconds(1.6f);
    ASSERT_EQ(spawner.RocketCount, 4);
    // Calling the wave directly tests its limit without waiting for a scheduled one.
    spawner.SpawnWaves();
    EXPECT_EQ(Count("Rocket"), 4) << "four out: the wave does nothing";

    // A rocket taken: its point is free again, the count drops, and 2 s later one is placed.
    SpawnedItem* taken = Items("Rocket").front();
    const std::string point = taken->PointName;
    // HandBack does the bookkeeping and leaves the object standing, so the test destroys it
    // separately. Eight points less four rockets left 4 free, and this makes 5.
    ASSERT_TRUE(taken->HandBack());
    EXPECT_FALSE(taken->HandBack()) << "a second removal in the same step hands nothing back";
    engine::Destroy(&taken->GetGameObject());
    EXPECT_EQ(spawner.RocketCount, 3);
    EXPECT_EQ(spawner.Points.size(), 5u);
    harness_->StepSeconds(1.9f);
    EXPECT_EQ(Count("Rocket"), 3);
    harness_->StepSeconds(0.2f);
    EXPECT_EQ(Count("Rocket"), 4);
    EXPECT_EQ(spawner.RocketCount, 4);
    // The PreSpawn wave, 3.3-5.7 s after the removal, finds four out and places nothing.
    harness_->StepSeconds(4.0f);
    // This is 6.1 s after the removal, beyond the latest time for that wave.
    EXPECT_EQ(Count("Rocket"), 4);
}

TEST_F(SpawnPointSpawnerTest, HandingBackAPointThatIsFreeAddsNoSecondCopy) {
    auto& spawner = Make<BoxSpawner>(3);
    spawner.Box = spawner.TNT = spawner.Nitro = ItemTemplate("Crate");
    Activate(spawner);
    // One step is far shorter than the 0.2 s before the first crates, so all three points are
    // still free.
    harness_->Step();
    ASSERT_EQ(spawner.Points.size(), 3u);
    // AddPoint takes its input from AddName, so the name has to be set before each call.
    spawner.AddName = "P1";
    spawner.AddPoint();
    EXPECT_EQ(spawner.Points.size(), 3u);
    spawner.AddName = "Nowhere";
    spawner.AddPoint();
    EXPECT_EQ(spawner.Points.size(), 3u) << "a name that is no point adds nothing";
}

TEST_F(SpawnPointSpawnerTest, UntouchedPickupsGoAfterSevenToTwelveSecondsAndComeBackAtAFreePoint) {
    auto& spawner = Make<AmmoSpawner>(6);
    spawner.Rocket = ItemTemplate("Rocket", true);
    Activate(spawner);
    harness_->StepSeconds(1.6f);
    ASSERT_EQ(Count("Rocket"), 4);
    for (SpawnedItem* item : Items("Rocket")) {
        // The template was made with a lifetime, so the cast to AmmoScript succeeds for each item.
        const float life = dynamic_cast<AmmoScript*>(item)->BoxLifeTime;
        EXPECT_GE(life, 7.0f);
        EXPECT_LE(life, 12.0f);
    }
    harness_->StepSeconds(6.9f);
    EXPECT_EQ(Count("Rocket"), 4) << "none goes before 7 s";
    // Every one has gone by 12 s, and 2 s later each has a successor; the count never passes 4.
    harness_->StepSeconds(7.3f);
    // The clock stands at 15.8 s. Rockets placed at 1.5 s end by 13.5 s and are replaced by 15.5
    // s, while the earliest successor, from about 10.5 s, lasts until at least 17.5 s. So four are
    // out whatever lifetimes were drawn.
    EXPECT_EQ(Count("Rocket"), 4);
    EXPECT_EQ(spawner.RocketCount, 4);
    EXPECT_EQ(spawner.Points.size(), 2u);
}

TEST_F(SpawnPointSpawnerTest, HealthDropsComeOnTheirScheduleLimitedByTheFreePoints) {
    // Weapons take their points first: seven points less four rockets leave three for packs, while
    // 20 points leave 16 and the limit of 8 applies. The ninja's single weapon leaves 11 of 12,
    // again more than 8.
    struct Case {
        const char* what;
        bool ninja;
        int points;
        float period;
        int packs;
    };
    for (const Case& c : {Case{"ammo", false, 20, 25.0f, 8}, Case{"ammo, few points", false, 7, 25.0f, 3},
                          Case{"ninja", true, 12, 30.0f, 8}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        SpawnPointSpawner* spawner = nullptr;
        if (c.ninja) {
            auto& ninja = Make<NinjaAmmoSpawner>(c.points);
            ninja.Shuriken = ItemTemplate("Weapon");
            spawner = &ninja;
        } else {
            auto& ammo = Make<AmmoSpawner>(c.points);
            ammo.Rocket = ItemTemplate("Weapon");
            spawner = &ammo;
        }
        spawner->Health = ItemTemplate("Health");
        Activate(*spawner);
        const int weapons = c.ninja ? 1 : 4;
        // The packs are due about 1 s after the period ends, so for 25 s the checks fall at 25.95
        // s and 26.05 s.
        harness_->StepSeconds(c.period + 0.95f);
        EXPECT_EQ(Count("Health"), 0);
        harness_->StepSeconds(0.1f);
        EXPECT_EQ(Count("Health"), c.packs);
        EXPECT_EQ(spawner->RocketCount, weapons) << "health packs are not weapons";
        // A timer left running since activation would stand near the full period; a small value
        // shows that it was restarted.
        EXPECT_LT(spawner->HealthTimer, 1.2f);
        // A pack handed back frees its point without touching the count.
        Items("Health").front()->HandBack();
        EXPECT_EQ(spawner->RocketCount, weapons);
    }
}

TEST_F(SpawnPointSpawnerTest, TheCrateMixIsSixtyNineBoxesTwentyTntAndElevenNitroInAHundred) {
    // With a single point a wave can place just one crate, so one call is one draw.
    auto& spawner = Make<BoxSpawner>(1);
    spawner.Box = ItemTemplate("PlainBox");
    spawner.TNT = ItemTemplate("TNT");
    spawner.Nitro = ItemTemplate("Nitro");
    Activate(spawner);
    harness_->Step();
    std::map<std::string, int> made;
    // With 4000 draws the standard error for a share of 0.69 is about 0.007, so the tolerance of
    // 0.03 is roughly four times that.
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        spawner.SpawnWaves();
        SpawnedItem* crate = nullptr;
        for (const char* name : {"PlainBox", "TNT", "Nitro"}) {
            if (engine::GameObject* found = engine::GameObject::FindWithTag(name)) {
                crate = found->GetComponent<SpawnedItem>();
                ++made[name];
                // The crate stays in the scene, so it gets another tag to keep the next draw from
                // finding it again.
                found->SetTag("Counted");
            }
        }
        ASSERT_NE(crate, nullptr);
        // Frees the only point; without this the next wave would have nowhere to place a crate.
        crate->HandBack();
        spawner.CancelInvoke();
    }
    EXPECT_NEAR(made["PlainBox"] / static_cast<double>(kDraws), 0.69, 0.03);
    EXPECT_NEAR(made["TNT"] / static_cast<double>(kDraws), 0.20, 0.03);
    EXPECT_NEAR(made["Nitro"] / static_cast<double>(kDraws), 0.11, 0.02);
}

TEST_F(SpawnPointSpawnerTest, TheNinjaSupplyNeverStallsOnAnItemOfNeitherKind) {
    auto& spawner = Make<NinjaAmmoSpawner>(4);
    spawner.Shuriken = ItemTemplate("Shuriken");
    spawner.NinjaGamePrefab = {ItemTemplate("Further")};
    Activate(spawner);
    harness_->StepSeconds(1.6f);
    ASSERT_EQ(spawner.RocketCount, 1);
    spawner.SpawnWaves();
    EXPECT_EQ(Count("Shuriken") + Count("Further"), 1) << "one weapon item at a time";

    // The further item came from a wave and counted as a weapon: when it goes, so does its count.
    SpawnedItem* first = Items("Shuriken").front();
    first->HandBack();
    engine::Destroy(&first->GetGameObject());
    EXPECT_EQ(spawner.RocketCount, 0);
    // Drops the waves the hand-back scheduled, so the loop below is fed by its own calls alone.
    spawner.CancelInvoke();
    // Draws up to 200 waves until the further kind turns up, clearing each shuriken so that the
    // limit of one item does not block the next draw.
    for (int i = 0; i < 200 && Count("Further") == 0; ++i) {
        spawner.SpawnWaves();
        for (SpawnedItem* shuriken : Items("Shuriken")) {
            shuriken->HandBack();
            engine::Destroy(&shuriken->GetGameObject());
        }
        harness_->Step();
        // Each hand-back in the loop schedules new waves, so they are cancelled on every pass. The
        // hand-back after the loop is left to run, as the last checks need its waves.
        spawner.CancelInvoke();
    }
    ASSERT_EQ(Count("Further"), 1);
    EXPECT_EQ(spawner.RocketCount, 1);
    Items("Further").front()->HandBack();
    EXPECT_EQ(spawner.RocketCount, 0);
    EXPECT_EQ(spawner.Points.size(), 4u);
    engine::Destroy(&Items("Further").front()->GetGameObject());
    // The hand-back's waves come 7.5-12 s later (and after a PreSpawn 1 s on): one item again.
    harness_->StepSeconds(7.4f);
    EXPECT_EQ(Count("Shuriken") + Count("Further"), 0);
    harness_->StepSeconds(14.0f - 7.4f);
    // At 14 s several scheduled waves may have come, yet the limit still allows one item.
    EXPECT_EQ(Count("Shuriken") + Count("Further"), 1);
}

}  // namespace
}  // namespace minigames
