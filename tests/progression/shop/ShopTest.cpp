/*
 * Runs the customise screen as a player would, from opening it with a given number of coins to
 * buying, wearing and naming things for a seat. Presses go through the harness, and results are
 * read from the settings store, the visible objects and the shop controller. Item keys record
 * ownership, while keys ending in a seat colour record what that seat wears. The backup's save
 * counter shows whether an action also wrote the backup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "progression/profile/ProfileScript.h"
#include "progression/shop/BuyPanelScript.h"
#include "progression/shop/CustomItemPreview.h"
#include "progression/shop/CustomizeController.h"
#include "progression/shop/ShopItems.h"
#include "shell/backup/GameData.h"
#include "shell/seats/HatsController.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

// The menu with the run's services, opened on the customise screen.
class ShopTest : public ::testing::Test {
protected:
    ShopTest() { harness_.AddPersistentServices(); }

    // The coins are stored before the load, so the menu starts with them. Tests that seed other
    // keys after this call rely on the screen reading those keys later.
    void Open(int coins) {
        harness_.Store().SetInt("Coins", coins);
        harness_.Load("Menu");
        harness_.Step(1);
        Press("CustomScreen");
    }
    void Press(const std::string& name) {
        ASSERT_TRUE(harness_.Press(name)) << "no active button " << name;
        harness_.Step(1);
    }
    int Int(const char* key) { return harness_.Store().GetInt(key); }
    // Counts on Find giving null for an object that is hidden, such as a closed panel.
    bool Shown(const std::string& name) { return harness_.Find(name) != nullptr; }
    // Only a rise between two readings means anything, so take the first one right before the
    // action under test.
    int Saves() { return shell::GameData::Instance->SaveNum; }
    // Needs the menu loaded and the customise screen open, as Open leaves them.
    CustomizeController& Shop() {
        return *harness_.Find("CustomCamera")->GetComponent<CustomizeController>();
    }

    testsupport::SceneHarness harness_;
};

// Takes the price from the shop's own table, so the tests follow a price change. An unknown key
// marks the test as failed and returns 0, and the test runs on.
int PriceOf(ShopCategory category, const std::string& key) {
    for (const ShopItem& item : ShopItems(category)) {
        if (item.buyKey == key) {
            return item.price;
        }
    }
    ADD_FAILURE() << "no item " << key;
    return 0;
}

// Having exactly the price is enough and leaves 0 coins. The total spent grows from 40 to 40 plus
// the price.
TEST_F(ShopTest, APurchaseTakesTheCoinsMarksTheItemAndCountsItWithoutWearingIt) {
    const int price = PriceOf(ShopCategory::Hat, "Hats5");
    harness_.Store().SetString("Language", "English");
    Open(price);  // exactly enough
    harness_.Store().SetInt("SpentCoins", 40);
    Press("HatsButton");
    Press("BuyHats5");
    ASSERT_TRUE(Shown("BuyPanel"));
    // Read after the panel has opened, so the rise checked below belongs to the purchase itself.
    const int saves = Saves();
    Press("BuyItem");
    EXPECT_FALSE(Shown("BuyPanel"));
    EXPECT_EQ(Int("Coins"), 0);
    EXPECT_EQ(Int("Hats5"), 1);
    EXPECT_EQ(Int("SpentCoins"), 40 + price);
    EXPECT_EQ(Int("AchiveBuyNum"), 1);
    EXPECT_EQ(Int("Achive3"), 1) << "the first purchase";
    EXPECT_EQ(Int("HatsRed"), 0) << "bought, not yet worn";
    EXPECT_GT(Saves(), saves) << "a purchase writes the backup";
    const ProfileScript& profile =
        *harness_.Find("CustomCamera")->GetComponent<BuyPanelScript>()->ProfileScript;
    EXPECT_EQ(profile.Stat6->GetText(), std::to_string(40 + price) + " Coins")
        << "the profile's spent coins follow";
    // The price badge gives way to the choose frame; the next tap wears it.
    engine::GameObject* tile = harness_.Find("BuyHats5");
    // The child's own active flag is read because the badge and frames are parts of a tile that
    // stays visible throughout.
    EXPECT_FALSE(tile->GetTransform().Find("PriceObj")->Owner().ActiveSelf());
    EXPECT_TRUE(tile->GetTransform().Find("FrameObj")->Owner().ActiveSelf());
    // The same button opened the buy panel while the hat was not owned. Now the tap stores the
    // hat's number, 5, for the first seat.
    Press("BuyHats5");
    EXPECT_EQ(Int("HatsRed"), 5);
    EXPECT_TRUE(tile->GetTransform().Find("UseObj")->Owner().ActiveSelf());
    EXPECT_FALSE(tile->GetTransform().Find("FrameObj")->Owner().ActiveSelf());
}

TEST_F(ShopTest, TheFifthPurchaseUnlocksItsAchievementOnce) {
    Open(5000);
    // Seeded one short of the fifth purchase. Achive3 at 2 marks a reward already collected, which
    // the purchase must not set back to 1.
    harness_.Store().SetInt("AchiveBuyNum", 4);
    harness_.Store().SetInt("Achive3", 2);
    Press("CarButton1");
    Press("BuyCar2");
    Press("BuyItem");
    EXPECT_EQ(Int("Achive25"), 1);
    EXPECT_EQ(Int("Achive3"), 2) << "a reward taken stays taken";
    EXPECT_EQ(Int("AchiveBuyNum"), 5);
    Press("BuyCar3");
    Press("BuyItem");
    EXPECT_EQ(Int("AchiveBuyNum"), 6);
}

TEST_F(ShopTest, TooFewCoinsShowsTheGetCoinsViewAndCancelSpendsNothing) {
    // One coin short must be refused, and the exact price further down must be accepted, so both
    // sides of the limit are covered.
    const int price = PriceOf(ShopCategory::Effect, "Part2");
    Open(price - 1);
    Press("EffectsButton");
    Press("BuyPart2");
    EXPECT_FALSE(Shown("BuyPanel"));
    EXPECT_TRUE(Shown("GetCoinsObject"));
    EXPECT_FALSE(Shown("CustomObject"));
    EXPECT_FALSE(Shown("PlayerObject"));
    Press("BackToCustom");
    EXPECT_TRUE(Shown("CustomObject"));

    // Changed while the screen is open: the next tap has to go by the stored coins, not by a count
    // taken at loading.
    harness_.Store().SetInt("Coins", price);
    Press("BuyPart2");
    ASSERT_TRUE(Shown("BuyPanel"));
    Press("ClosePanel");
    EXPECT_FALSE(Shown("BuyPanel"));
    EXPECT_EQ(Int("Coins"), price);
    EXPECT_EQ(Int("Part2"), 0);
    EXPECT_EQ(Int("SpentCoins"), 0);
}

TEST_F(ShopTest, FreeItemsAreOwnedFromTheStartAndTheFirstColoursNeedNoKey) {
    Open(0);
    // Each tab's items refresh as the tab first shows.
    for (const char* tab : {"CarButton1", "TankButton1", "HatsButton", "EffectsButton"}) {
        Press(tab);
    }
    // Number 0 of the hats and effects is marked as owned too, not just the first real item.
    for (const char* key : {"Car1", "Tank1", "Hats1", "Hats0", "Part0"}) {
        EXPECT_EQ(Int(key), 1) << key;
    }
    Press("ColorButton1");
    EXPECT_FALSE(harness_.Store().HasKey("Color1"));
    Press("Color3Free");  // owned without a key, so no buy panel
    EXPECT_FALSE(Shown("BuyPanel"));
}

// A seat that wears the tapped colour receives the colour the tapping seat gives up. Red at 1
// tapping 6 leaves Blue, which had 6, with 1; in the second case both Green and Yellow change from
// 7 to 1. In the third, Red taps the 2 it already wears and nothing moves.
TEST_F(ShopTest, ChoosingAColourTheOtherSeatsWearSwapsThem) {
    struct Case {
        std::vector<std::pair<const char*, int>> before;
        int tapped;
        std::vector<std::pair<const char*, int>> after;
    };
    const std::vector<Case> cases = {
        {{{"ColorRed", 1}, {"ColorBlue", 6}}, 6, {{"ColorRed", 6}, {"ColorBlue", 1}}},
        {{{"ColorRed", 1}, {"ColorGreen", 7}, {"ColorYellow", 7}},
         7,
         {{"ColorRed", 7}, {"ColorGreen", 1}, {"ColorYellow", 1}}},
        {{{"ColorRed", 2}, {"ColorBlue", 1}}, 2, {{"ColorRed", 2}, {"ColorBlue", 1}}},
    };
    Open(0);
    // The cases share one store, so seats not listed keep their colours from the case before: Blue
    // still has 1 in the second.
    for (const Case& c : cases) {
        // Colours 6 and 7 are marked as owned; otherwise the tap would lead to a purchase instead
        // of wearing them.
        harness_.Store().SetInt("Color6", 1);
        harness_.Store().SetInt("Color7", 1);
        for (auto [key, value] : c.before) {
            harness_.Store().SetInt(key, value);
        }
        Press("P1");
        Press("ColorButton1");
        const int saves = Saves();
        // The first four colours have buttons of another form: 2 gives Color2Free, while 6 gives
        // BuyColor6.
        Press(c.tapped <= 4 ? "Color" + std::to_string(c.tapped) + "Free"
                            : "BuyColor" + std::to_string(c.tapped));
        for (auto [key, value] : c.after) {
            EXPECT_EQ(Int(key), value) << key << " after tapping " << c.tapped;
        }
        // The backup is written even when the tapped colour is the one already worn.
        EXPECT_GT(Saves(), saves);
    }
}

TEST_F(ShopTest, SwitchingSeatsPointsEveryTabAndPreviewAtThatSeat) {
    Open(0);
    // Stored after the screen opened, so the switch to the third seat has to read it afresh.
    harness_.Store().SetInt("CarGreen", 3);
    Press("P3");
    // Seats count from 0, so P3 is seat 2, whose keys end in Green.
    EXPECT_EQ(Shop().SelectedSeat(), 2);
    Press("HatsButton");
    Press("BuyHats1");
    EXPECT_EQ(Int("HatsGreen"), 1);
    EXPECT_EQ(Int("HatsRed"), 0);
    Press("CarButton1");
    EXPECT_EQ(Shop().CarPreview->PlayerKey, "CarGreen");
    EXPECT_EQ(Shop().CarPreview->CarNum, 3);
    // The tank preview follows the seat although its tab was never opened here.
    EXPECT_EQ(Shop().TankPreview->PlayerKey, "TankGreen");
}

// The fallback is 1 for cars and tanks and 0 for hats and effects. The bad numbers are stored
// before Open so that the first showing already meets them.
TEST_F(ShopTest, StoredNumbersOutsideTheirListsShowTheSeatDefault) {
    harness_.Store().SetInt("CarRed", 99);
    harness_.Store().SetInt("TankRed", -4);
    harness_.Store().SetInt("HatsRed", 48);
    harness_.Store().SetInt("PartRed", 21);
    harness_.Store().SetInt("ColorRed", 31);
    Open(0);
    EXPECT_EQ(Shop().CarPreview->CarNum, 1);
    EXPECT_EQ(Shop().TankPreview->CarNum, 1);
    EXPECT_EQ(Shop().HatsController[0]->HatNum, 0);
    EXPECT_EQ(Shop().EffectPreview->HatNum, 0);
    // Nothing was shown past the lists, and the stored numbers are left for the player to change.
    EXPECT_EQ(Int("HatsRed"), 48);
}

TEST_F(ShopTest, NamesAreStoredAsTypedAndShownWithoutReadingTags) {
    const std::string tagged = "<color=#ff0000>Bo</color> b";
    harness_.Store().SetString("NameColorRed", tagged);
    Open(0);
    // GetText gives the string as set and Layout the text as it is drawn; both must still hold the
    // tags.
    EXPECT_EQ(Shop().NameText->GetText(), tagged);
    EXPECT_EQ(Shop().NameText->Layout().text, tagged) << "tags are drawn as typed";

    Press("CahngeName");
    engine::InputField& field = *Shop().NameField;
    EXPECT_EQ(field.CharacterLimit(), CustomizeController::kNameLimit);
    field.SetText("   ");
    harness_.Step(1);
    EXPECT_FALSE(Shop().OkButton->Interactable());
    // Called directly to show that the method refuses a blank name by itself, not just through the
    // disabled button.
    Shop().OkNameButton();
    EXPECT_EQ(harness_.Store().GetString("NameColorRed"), tagged);

    field.SetText(" Ann");
    harness_.Step(1);
    EXPECT_TRUE(Shop().OkButton->Interactable());
    Press("OkNameButton");
    // The leading space is kept: the blank check rejects names made of nothing but spaces and
    // trims nothing.
    EXPECT_EQ(harness_.Store().GetString("NameColorRed"), " Ann");
    EXPECT_FALSE(Shown("NamePanel"));
}

TEST_F(ShopTest, TheMenusLevelBadgeLevelsUpAndThenOpensTheProfile) {
    // 60 points are enough for the first level. The first press on the badge takes it and pays 200
    // coins; with no further level due, the second press opens the profile and the level stays at
    // 1.
    harness_.Store().SetFloat("CurPoints", 60.0f);
    Open(0);
    Press("CustomScreenBack");
    Press("LevelBadge");
    EXPECT_EQ(Int("CurLevel"), 1);
    EXPECT_EQ(Int("Coins"), 200);
    EXPECT_TRUE(Shown("NewLevelPanel"));
    Press("LevelUpClose");
    Press("LevelBadge");
    EXPECT_TRUE(Shown("ProfileCanvas"));
    EXPECT_EQ(Int("CurLevel"), 1);
}

TEST(ShopWhiteSpace, OnlySpacesCountAsBlank) {
    // An empty name has no other character in it, so it counts as blank, whereas a tab does not.
    EXPECT_TRUE(CustomizeController::ConsistsOfWhiteSpace(""));
    EXPECT_TRUE(CustomizeController::ConsistsOfWhiteSpace("   "));
    EXPECT_FALSE(CustomizeController::ConsistsOfWhiteSpace(" a"));
    EXPECT_FALSE(CustomizeController::ConsistsOfWhiteSpace("\t"));
}

}  // namespace
}  // namespace progression
