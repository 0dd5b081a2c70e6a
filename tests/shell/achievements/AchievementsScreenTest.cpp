/*
 * Runs the menu and a knights round through the harness to check the achievements screen and the
 * look of the seats. The screen tests write settings first, open the screen with Open(), then
 * press buttons by name and read cards back by number. Card state, order and the "own them all"
 * counters all follow from those stored values. The seat test stands apart from the fixture: it
 * stores the seats' choices, loads the round and inspects the components of the players.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/achievements/AchievementsScript.h"
#include "shell/achievements/CheckForAchieves.h"
#include "shell/backup/GameData.h"
#include "shell/effects/PlayerParticlesEffect.h"
#include "shell/effects/SeatEffects.h"
#include "shell/seats/HatsColor.h"
#include "shell/seats/HatsController.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

class AchievementsScreenTest : public ::testing::Test {
protected:
    AchievementsScreenTest() { harness_.AddPersistentServices(); }

    // It returns void because the ASSERT macros can be used only in functions that return nothing.
    void Open() {
        harness_.Load("Menu");
        harness_.Step(1);
        ASSERT_TRUE(harness_.Press("AchivScreen"));
        harness_.StepSeconds(0.2f);  // the list sorts 0.1 s after it shows
    }
    // The card numbers in display order.
    std::vector<int> Order() {
        std::vector<int> order;
        for (engine::Transform* child : harness_.Find("AchievementsGroup")->GetTransform().Children()) {
            // "Achievement30" gives 30. Every child of the group must carry such a name, since
            // std::stoi throws when no number follows.
            order.push_back(std::stoi(child->Owner().Name().substr(std::string("Achievement").size())));
        }
        return order;
    }
    AchievementsScript& Card(int number) {
        return *harness_.Find("Achievement" + std::to_string(number))->GetComponent<AchievementsScript>();
    }
    int Int(const std::string& key) { return harness_.Store().GetInt(key); }

    testsupport::SceneHarness harness_;
};

TEST_F(AchievementsScreenTest, CardsSortByStateKeepingTheirOrderAndTakingARewardPays) {
    // Stored in neither number nor state order, so the expected order can come only from the sort.
    harness_.Store().SetInt("Achive9", 1);
    harness_.Store().SetInt("Achive30", 2);
    harness_.Store().SetInt("Achive4", 1);
    harness_.Store().SetInt("Achive2", 2);
    Open();
    std::vector<int> order = Order();
    ASSERT_EQ(order.size(), 42u);
    // Taken cards (2) come first, then unlocked ones (1), then locked ones, starting with card 1.
    // Within a state the cards keep their number order.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 5), (std::vector<int>{2, 30, 4, 9, 1}));

    // Set after opening, so that the sum below is exactly these 10 coins plus the reward of 300.
    harness_.Store().SetInt("Coins", 10);
    // The reward has to reach the backup as well. The check is only for a higher number, as how
    // many saves it takes is not fixed here.
    const int saves = GameData::Instance->SaveNum;
    ASSERT_TRUE(harness_.Press("GetAchieve9"));
    harness_.Step(1);
    EXPECT_EQ(Int("Achive9"), 2);
    EXPECT_EQ(Int("Coins"), 10 + 300);
    EXPECT_EQ(Int("EarnedCoins"), 300);
    EXPECT_GT(GameData::Instance->SaveNum, saves);
    order = Order();
    // Before the press the order was 2, 30, 4, 9. Card 9 moves ahead of 4 but stays behind 30: the
    // list is sorted from its present order, not by number.
    EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 4), (std::vector<int>{2, 30, 9, 4}))
        << "the taken card joins the taken ones, after those it followed";
}

TEST_F(AchievementsScreenTest, TheBarShowsProgressAndFillsOnceUnlocked) {
    harness_.Store().SetInt("FrozenMapCount", 3);
    harness_.Store().SetInt("Achive5", 1);
    Open();
    auto barOf = [this](int number) {
        return Card(number).Bar->GetTransform().LocalScale().x;
    };
    // The bar's x scale is the share of steps done, 3 of 8 or 0.375. A card without steps can show
    // only 0 or 1, depending on its unlock.
    EXPECT_FLOAT_EQ(barOf(9), 3.0f / 8.0f);
    EXPECT_EQ(Card(9).ProgressText->GetText(), "3 / 8");
    EXPECT_FLOAT_EQ(barOf(4), 0.0f) << "no steps and locked";
    EXPECT_FLOAT_EQ(barOf(5), 1.0f) << "no steps and unlocked";
}

TEST_F(AchievementsScreenTest, UnfoldingOneCardFoldsTheOthersFirst) {
    Open();
    ASSERT_TRUE(harness_.Press("Achievement1"));
    harness_.StepSeconds(0.1f);
    EXPECT_EQ(Card(1).index, 1);
    EXPECT_TRUE(Card(1).Description->ActiveSelf());
    ASSERT_TRUE(harness_.Press("Achievement2"));
    // One frame is shorter than the 0.05 s delay, so this catches the moment when card 1 has
    // folded and card 2 has yet to unfold. An index of 1 means unfolded, 0 folded.
    harness_.Step(1);
    EXPECT_EQ(Card(1).index, 0);
    EXPECT_EQ(Card(2).index, 0) << "it opens 0.05 s later";
    harness_.StepSeconds(0.1f);
    EXPECT_EQ(Card(2).index, 1);
    EXPECT_EQ(Card(2).tran->SizeDelta(), AchievementsScript::kUnfoldedSize);
}

TEST_F(AchievementsScreenTest, OwningAllOfAKindUnlocksItsAchievement) {
    struct Case {
        std::string stem;
        int first, last;
        std::string counter;
        std::string achievement;
        int ownedShown;
    };
    // Only the 20 colours from 5 to 24 are stored as owned, yet the full counter reads 24, so the
    // first four count without being bought. With one missing it reads 23. Hats and effects are
    // numbered from 1, so for them the counter equals the number of keys set.
    const std::vector<Case> cases = {{"Color", 5, 24, "ColorAchieve", "Achive6", 24},
                                     {"Hats", 1, 47, "HatsAchieve", "Achive7", 47},
                                     {"Part", 1, 20, "EffectsAchieve", "Achive26", 20}};
    for (const Case& c : cases) {
        for (int n = c.first; n <= c.last; ++n) {
            harness_.Store().SetInt(c.stem + std::to_string(n), 1);
        }
        // The last item of each kind is taken away again, so the first opening finds each set one
        // short.
        harness_.Store().SetInt(c.stem + std::to_string(c.last), 0);
    }
    Open();
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.achievement), 0) << "one " << c.stem << " missing";
        EXPECT_EQ(Int(c.counter), c.ownedShown - 1);
        // Completes the set for the second opening; the checks for the first are already done for
        // this row.
        harness_.Store().SetInt(c.stem + std::to_string(c.last), 1);
    }
    // The screen is left and opened again because the count is made on opening, not when an item's
    // key changes.
    ASSERT_TRUE(harness_.Press("AchivScreenBack"));
    harness_.Step(1);
    ASSERT_TRUE(harness_.Press("AchivScreen"));
    harness_.Step(1);
    for (const Case& c : cases) {
        EXPECT_EQ(Int(c.achievement), 1) << c.stem;
        EXPECT_EQ(Int(c.counter), c.ownedShown);
    }
}

TEST(SeatHats, KnightsWearTheirSeatsHatInTheSeatColourAndBlackIsDrawnDarkGrey) {
    testsupport::SceneHarness harness;
    harness.AddPersistentServices();
    harness.Store().SetInt("PlayerNumers", 2);
    harness.Store().SetInt("HatsRed", 3);
    harness.Store().SetInt("HatsBlue", 60);  // past the list: no hat
    harness.Store().SetInt("ColorRed", 23);
    harness.Store().SetInt("PartRed", 3);
    harness.Load("KnightsGame");
    harness.StepSeconds(1.5f);
    engine::GameObject* red = harness.Find("PlayerRed");
    ASSERT_NE(red, nullptr);
    auto* hats = red->GetComponent<HatsController>();
    ASSERT_NE(hats, nullptr);
    EXPECT_EQ(hats->HatNum, 3);
    int shown = 0;
    for (const engine::ObjectRef& hat : hats->Hats) {
        // An entry in the list may be an empty reference, so it is tested before it is followed.
        shown += hat.IsValid() && hat->ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    // Hat numbers start at 1, so hat 3 sits at index 2. A HatNum of 0 means no hat, which is what
    // Blue's number past the list turns into.
    EXPECT_TRUE(hats->Hats[2]->ActiveSelf());
    const engine::Color tint = red->GetComponent<HatsColor>()->NewColor;
    EXPECT_EQ(tint, engine::Color::FromBytes(20, 20, 20));
    auto* blue = harness.Find("PlayerBlue")->GetComponent<HatsController>();
    EXPECT_EQ(blue->HatNum, 0);
    auto* effect = red->GetComponent<PlayerParticlesEffect>();
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->ParticleObject.IsValid()) << "the bought effect follows the knight";
    // PartRed is 3, so the effect must draw the sprite of definition 3. Blue has no stored effect
    // and gets no particle object.
    EXPECT_EQ(effect->PS->Def().sprite, SeatEffectDef(3).sprite);
    EXPECT_FALSE(harness.Find("PlayerBlue")->GetComponent<PlayerParticlesEffect>()->ParticleObject.IsValid());
}

}  // namespace
}  // namespace shell
