/*
 * Plays scene 0 in a harness and checks the gate in front of the menu. A set age and a ticked box
 * enable YesButton, whose press stores PlayerAge and PolicyPlayer, swaps the policy panel for the
 * intro panel and leads to the menu about four seconds later. A store that already holds the
 * consent skips the gate, so such values go in before the scene loads. After a slider or tick
 * change the tests step a frame, so that captions and buttons have followed before they are read.
 */
#include <gtest/gtest.h>

#include "engine/core/Services.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "progression/ads/AdManager.h"
#include "progression/time/WorldTimeAPI.h"
#include "shell/achievements/AchievUnlock.h"
#include "shell/backup/GameData.h"
#include "shell/intro/Intro.h"
#include "shell/options/OptionsIntro.h"
#include "shell/seats/ColorManager.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

class IntroTest : public ::testing::Test {
protected:
    // The lookup is dereferenced unchecked, so a scene with this object must be loaded before the
    // call.
    engine::Slider& AgeSlider() { return *harness_.Find("AgeSlider")->GetComponent<engine::Slider>(); }
    std::string AgeText() { return harness_.Find("AgeText")->GetComponent<engine::Text>()->GetText(); }
    bool ConfirmEnabled() {
        return harness_.Find("YesButton")->GetComponent<engine::Button>()->IsInteractable();
    }
    bool Shown(const char* name) { return harness_.Find(name) != nullptr; }

    testsupport::SceneHarness harness_;
};

TEST_F(IntroTest, AFirstStartWaitsForAnAgeAndConsent) {
    harness_.Load(0);
    harness_.Step(2);
    EXPECT_TRUE(Shown("PolicyPanel"));
    EXPECT_FALSE(Shown("IntroPanel"));
    EXPECT_EQ(AgeText(), "-");
    EXPECT_FALSE(ConfirmEnabled());
    // The refused press must have no delayed effect either: ten seconds are well past the four
    // that a confirmed start takes to reach the menu.
    EXPECT_FALSE(harness_.Press("YesButton"));
    harness_.StepSeconds(10.0f);
    EXPECT_EQ(harness_.LoadedScenes(), (std::vector<std::string>{"Intro"})) << "the menu never loads";
    EXPECT_FALSE(progression::AdManager::Instance.IsValid()) << "no advertising before consent";

    // The tick box is not touched here, so it starts ticked and the age alone decides.
    AgeSlider().SetValue(9);
    harness_.Step(1);
    EXPECT_EQ(AgeText(), "9");
    EXPECT_TRUE(ConfirmEnabled());
    AgeSlider().SetValue(0);
    harness_.Step(1);
    EXPECT_EQ(AgeText(), "-") << "back to 0 disables confirm again";
    EXPECT_FALSE(ConfirmEnabled());
}

// A greyed Confirm says what it waits for, in the device language; the privacy link shows its
// address, so the page can be found when no browser opens.
TEST(IntroConsentTest, SaysWhatIsMissingAndWhereThePolicyIs) {
    // The locale is an option of the harness constructor, so this test builds its own harness
    // instead of using the fixture's.
    testsupport::SceneHarness::Options options;
    options.locale = "de_DE";
    testsupport::SceneHarness harness(options);
    harness.Load(0);
    harness.Step(2);
    auto missing = [&] {
        return harness.Find("MissingText")->GetComponent<engine::Text>()->GetText();
    };
    EXPECT_EQ(missing(), "Stelle zuerst dein Alter ein");
    harness.Find("AgeSlider")->GetComponent<engine::Slider>()->SetValue(30);
    harness.Step(1);
    EXPECT_EQ(missing(), "");
    // The box starts ticked, so this first press clears it and the hint moves on from the age to
    // the box.
    ASSERT_TRUE(harness.Press("PolicyTick"));
    harness.Step(1);
    EXPECT_EQ(missing(), "Hake das Kästchen ab, um zuzustimmen");

    ASSERT_TRUE(harness.Press("PolicyLink"));
    // The caption sits on the link's first child, not on the link object itself.
    const std::string shown = harness.Find("PolicyLink")
                                  ->GetTransform()
                                  .Children()
                                  .front()
                                  ->Owner()
                                  .GetComponent<engine::Text>()
                                  ->GetText();
    EXPECT_NE(shown.find("privacy"), std::string::npos) << shown;
}

TEST_F(IntroTest, ConfirmStoresTheWholeAgeAndLoadsTheMenuFourSecondsLater) {
    harness_.Load(0);
    harness_.Step(1);
    // With whole numbers off the slider can hold 12.7, which separates the shown value from the
    // stored one: the text keeps 12.7 and PlayerAge becomes 12, cut off rather than rounded to 13.
    AgeSlider().SetWholeNumbers(false);
    AgeSlider().SetValue(12.7f);
    harness_.Step(1);
    EXPECT_EQ(AgeText(), "12.7");
    ASSERT_TRUE(harness_.Press("YesButton"));
    EXPECT_EQ(harness_.Store().GetInt("PlayerAge"), 12);
    EXPECT_EQ(harness_.Store().GetInt("PolicyPlayer"), 1);
    EXPECT_TRUE(Shown("IntroPanel"));
    EXPECT_FALSE(Shown("PolicyPanel"));
    // 3.9 s must still be short of the load and 3.9 + 0.2 = 4.1 s past it, which pins the wait to
    // about four seconds.
    harness_.StepSeconds(3.9f);
    EXPECT_EQ(harness_.LoadedScenes().size(), 1u);
    harness_.StepSeconds(0.2f);
    EXPECT_EQ(harness_.LoadedScenes().back(), "Menu");
    EXPECT_TRUE(progression::AdManager::Instance.IsValid()) << "switched on at consent and kept";
}

TEST_F(IntroTest, TheTickBoxIsNeededToo) {
    harness_.Load(0);
    harness_.Step(1);
    AgeSlider().SetValue(30);
    harness_.Step(1);
    ASSERT_TRUE(ConfirmEnabled());
    ASSERT_TRUE(harness_.Press("PolicyTick"));
    harness_.Step(1);
    EXPECT_FALSE(ConfirmEnabled()) << "an age alone is not consent";
    // The mark is reached through its parent's transform, because it is expected to be switched
    // off and its own flag is what counts.
    EXPECT_FALSE(harness_.Find("PolicyTick")->GetTransform().Find("Tick")->Owner().ActiveSelf());
    ASSERT_TRUE(harness_.Press("PolicyTick"));
    harness_.Step(1);
    EXPECT_TRUE(ConfirmEnabled()) << "ticked again";
    EXPECT_TRUE(harness_.Press("YesButton"));
}

TEST_F(IntroTest, TheLinkOpensThePolicyPage) {
    harness_.Load(0);
    harness_.Step(2);
    ASSERT_TRUE(harness_.Press("PolicyLink"));
    // A cast to a reference throws std::bad_cast when the harness has another kind of opener, so
    // the test fails here instead of reading a wrong object.
    auto& opener = dynamic_cast<engine::RecordingUrlOpener&>(*harness_.Engine().Services().urls);
    ASSERT_EQ(opener.Opened().size(), 1u);
    EXPECT_NE(opener.Opened()[0].find("privacy.html"), std::string::npos);
}

TEST_F(IntroTest, LaterStartsGoStraightToTheIntroAndKeepSixServicesOnce) {
    // Both answers go into the store before Load, as the scene picks its first panel from them.
    harness_.Store().SetInt("PolicyPlayer", 1);
    harness_.Store().SetInt("PlayerAge", 40);
    harness_.Load(0);
    harness_.Step(2);
    EXPECT_FALSE(Shown("PolicyPanel"));
    EXPECT_TRUE(Shown("IntroPanel"));
    harness_.StepSeconds(4.1f);
    ASSERT_EQ(harness_.LoadedScenes().back(), "Menu");
    EXPECT_EQ(harness_.Store().GetInt("PlayerAge"), 40) << "the first answer is kept";
    EXPECT_EQ(progression::AdManager::Instance->PlayerAge, 40);
    harness_.Step(2);
    // Counts objects by name in the whole world, since an Instance handle could not reveal a
    // second copy. A count of 0 would mean that the service was lost on the way to the menu, 2
    // that it was made twice.
    for (const char* service :
         {"GameData", "OptionsIntro", "AchievUnlock", "ColorManager", "WorldTimeAPI", "AdManager"}) {
        int copies = 0;
        for (const auto& object : harness_.Engine().GetWorld().Objects()) {
            copies += object->Name() == service ? 1 : 0;
        }
        EXPECT_EQ(copies, 1) << service;
    }
    EXPECT_TRUE(GameData::Instance.IsValid());
    EXPECT_TRUE(OptionsIntro::Instance.IsValid());
    EXPECT_TRUE(AchievUnlock::Instance.IsValid());
    EXPECT_TRUE(ColorManager::Instance.IsValid());
    EXPECT_TRUE(progression::WorldTimeAPI::Instance.IsValid());
}

// 12.7f is really about 12.6999998, so the expected "12.7" also shows that float noise stays out
// of the text.
TEST(NumberText, WholeValuesPrintWithoutDecimals) {
    EXPECT_EQ(NumberText(12.0f), "12");
    EXPECT_EQ(NumberText(12.7f), "12.7");
    EXPECT_EQ(NumberText(0.5f), "0.5");
}

}  // namespace
}  // namespace shell
