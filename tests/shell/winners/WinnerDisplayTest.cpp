/*
 * Shows winner displays, coin awards and pooled objects in a running scene and checks what they
 * write to the settings store, what they display and when they go away. Build registers and loads
 * one scene with the palette, the four displays and the test's own extras, then runs a frame.
 * Tests that need stored scores, names or colours write them before Build. Show switches one
 * display on and runs a frame, in which its components credit the win and fill in the name and
 * colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/pools/ObjectPoller.h"
#include "shell/seats/ColorManager.h"
#include "shell/ui/UiKit.h"
#include "shell/winners/DestroyByTime.h"
#include "shell/winners/PlayerWinNameRotation.h"
#include "shell/winners/PlayerWinTransform.h"
#include "shell/winners/SetCoinsInGame.h"
#include "shell/winners/SetPlayerScore.h"
#include "shell/winners/WinnerDisplays.h"
#include "support/SceneHarness.h"

namespace shell {
namespace {

using engine::GameObject;

class WinnerDisplayTest : public ::testing::Test {
protected:
    WinnerDisplayTest() : harness_(Options()) {}
    static testsupport::SceneHarness::Options Options() {
        testsupport::SceneHarness::Options options;
        options.gameScenes = false;
        return options;
    }
    // The palette, the four displays under a canvas, and whatever else the test adds.
    void Build(const std::function<void()>& more = {}) {
        // The builder keeps its own copy of more, so it does not depend on Build's argument
        // staying alive.
        harness_.Engine().Scenes().Register(0, "Round", [this, more] {
            GameObject::Create("ColorManager")->AddComponent<ColorManager>();
            displays_ = BuildWinnerDisplays(ui::MakeCanvas("Canvas"));
            if (more) {
                more();
            }
        });
        harness_.Load("Round");
        harness_.Step(1);
    }
    // Seats index the displays in the order Red, Blue, Green, Yellow.
    void Show(int seat) {
        displays_[static_cast<size_t>(seat)]->SetActive(true);
        harness_.Step(1);
    }
    int Stored(const char* key) { return harness_.Store().GetInt(key); }

    testsupport::SceneHarness harness_;
    std::array<engine::ObjectRef, 4> displays_;
};

TEST_F(WinnerDisplayTest, EachShownWinnerCreditsItsOwnSeatOnce) {
    // A win adds 50: Red goes from 100 to 150 and its weekly score from 20 to 70, Green from 7 to
    // 57.
    harness_.Store().SetInt("RedScore", 100);
    harness_.Store().SetInt("RedWeekScore", 20);
    harness_.Store().SetInt("GreenScore", 7);
    Build();
    std::vector<std::string> names;
    for (const engine::ObjectRef& display : displays_) {
        EXPECT_FALSE(display->ActiveSelf());
        names.push_back(display->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"PlayerWin", "PlayerWin2", "PlayerWin3", "PlayerWin4"}));

    Show(0);
    Show(2);
    EXPECT_EQ(Stored("RedScore"), 150);
    EXPECT_EQ(Stored("RedWeekScore"), 70);
    EXPECT_EQ(Stored("GreenScore"), 57);
    // The keys must be absent, not merely zero: a display that was not shown writes nothing at
    // all.
    EXPECT_FALSE(harness_.Store().HasKey("BlueScore"));
    EXPECT_FALSE(harness_.Store().HasKey("YellowScore"));
    EXPECT_EQ(displays_[2]->GetComponent<SetPlayerScore>()->CheckScore, 57);

    // Switching off and on again must leave 57. A credit on every activation would give 107.
    displays_[2]->SetActive(false);
    Show(2);
    EXPECT_EQ(Stored("GreenScore"), 57) << "shown again, not credited again";
}

TEST_F(WinnerDisplayTest, BlueAndYellowFeedOnlyTheirOwnScores) {
    Build();
    Show(1);
    Show(3);
    // A seat without a stored score counts from zero, so its first win leaves 50.
    EXPECT_EQ(Stored("BlueScore"), 50);
    EXPECT_EQ(Stored("YellowScore"), 50);
    EXPECT_FALSE(harness_.Store().HasKey("RedWeekScore")) << "only Red feeds the weekly score";
}

TEST_F(WinnerDisplayTest, ADisplayOfAnyOtherNameCreditsNothing) {
    Build([] {
        // The name has to match exactly. The first differs only in its number and the second only
        // in letter case.
        for (const char* name : {"PlayerWin5", "playerwin", "Winner"}) {
            GameObject::Create(name)->AddComponent<SetPlayerScore>();
        }
    });
    // The four real displays are still inactive here, so any entry would come from the wrongly
    // named ones.
    EXPECT_TRUE(harness_.Store().Entries().empty());
}

TEST_F(WinnerDisplayTest, TheDisplayShowsTheSeatsNameTwiceAndItsColour) {
    // Index 6 is the palette entry whose colour is checked below as pink.
    harness_.Store().SetInt("ColorBlue", 6);
    harness_.Store().SetString("NameColorBlue", "Player 2");
    Build();
    Show(1);
    GameObject& display = *displays_[1];
    const engine::Color pink = engine::Color::FromBytes(251, 0, 112);
    // Each Find goes down one level, so this test fixes the hierarchy: Name and NameShadow under
    // NameLabel, and Badge under Figure. Renaming or moving one of them breaks the lookups.
    engine::Text* name =
        display.GetTransform().Find("NameLabel")->Find("Name")->Owner().GetComponent<engine::Text>();
    engine::Text* shadow =
        display.GetTransform().Find("NameLabel")->Find("NameShadow")->Owner().GetComponent<engine::Text>();
    EXPECT_EQ(name->GetText(), "Player 2");
    EXPECT_EQ(shadow->GetText(), "Player 2");
    EXPECT_EQ(name->Style().outlineColor, pink);
    // The seat's colour is in the outline, which would not be seen at a width of zero.
    EXPECT_GT(name->Style().outlineWidth, 0.0f);
    engine::Image* badge =
        display.GetTransform().Find("Figure")->Find("Badge")->Owner().GetComponent<engine::Image>();
    EXPECT_EQ(badge->GetColor(), pink);
}

TEST_F(WinnerDisplayTest, TheNameLabelStandsLikeItsFigureAndTheDisplayLiesFlat) {
    PlayerWinNameRotation* label = nullptr;
    GameObject* flat = nullptr;
    GameObject* figure = nullptr;
    Build([&] {
        figure = GameObject::Create("Figure");
        figure->GetTransform().SetEulerAngles({0, 0, 20});
        label = GameObject::Create("Label")->AddComponent<PlayerWinNameRotation>();
        // Set after the component was added, so the angle can't be copied while it is being added,
        // only once the label starts.
        label->AnimTransform = figure;
        flat = GameObject::Create("Display");
        flat->GetTransform().SetPosition({1, 2, 5});
        flat->AddComponent<PlayerWinTransform>();
    });
    EXPECT_NEAR(label->GetTransform().EulerAngles().z, 20.0f, 1e-3f);
    // Only z is flattened, from 5 to 0; x and y stay.
    EXPECT_EQ(flat->GetTransform().Position(), glm::vec3(1, 2, 0));
    figure->GetTransform().SetEulerAngles({0, 0, -40});
    harness_.Step(1);
    EXPECT_NEAR(label->GetTransform().EulerAngles().z, 20.0f, 1e-3f) << "copied once, when it shows";
}

TEST_F(WinnerDisplayTest, ACoinsAwardPaysTenToTwentyFourIntoCoinsOnly) {
    std::vector<SetCoinsInGame*> awards;
    harness_.Store().SetInt("Coins", 5);
    Build([&] {
        const engine::Template award = CoinsAwardTemplate();
        // The award takes 15 values, 10 to 24. With an even draw, the chance that 400 awards miss
        // a given end of the range is about one in a trillion, so the checks on both ends are
        // dependable.
        for (int i = 0; i < 400; ++i) {
            awards.push_back(engine::Instantiate(award)->GetComponent<SetCoinsInGame>());
        }
    });
    // Starts at the stored 5, because the awards add to the coins already there.
    int total = 5;
    // Both start values lie outside the award range, so the first award replaces them.
    int lowest = 100;
    int highest = 0;
    for (SetCoinsInGame* award : awards) {
        total += award->CoinsValue;
        lowest = std::min(lowest, award->CoinsValue);
        highest = std::max(highest, award->CoinsValue);
        EXPECT_EQ(award->CoinsText->GetText(), std::string("+").append(std::to_string(award->CoinsValue)));
    }
    EXPECT_EQ(lowest, 10);
    EXPECT_EQ(highest, 24) << "never 25";
    EXPECT_EQ(Stored("Coins"), total);
    // A coins award must not count as earned coins as well.
    EXPECT_FALSE(harness_.Store().HasKey("EarnedCoins"));
}

TEST_F(WinnerDisplayTest, APooledObjectIsSwitchedOffItsLifeTimeAfterEachHandOut) {
    ObjectPoller* poller = nullptr;
    GameObject* plain = nullptr;
    Build([&] {
        poller = GameObject::Create("Main Camera")->AddComponent<ObjectPoller>();
        // The pool holds a single Spark, so each hand-out has to return the same object.
        poller->pools = {{"Spark",
                          engine::Template{"Spark",
                                           [] {
                                               GameObject* spark = GameObject::Create("Spark");
                                               auto* timer = spark->AddComponent<DestroyByTime>();
                                               // With IsPool set, the end of the life time switches
                                               // the object off so it can be handed out again.
                                               // Smoke below leaves it unset and is destroyed.
                                               timer->IsPool = true;
                                               timer->LifeTime = 2.0f;
                                               return spark;
                                           }},
                          1}};
        plain = GameObject::Create("Smoke");
        plain->AddComponent<DestroyByTime>()->LifeTime = 1.0f;
    });
    // The reference can tell that its object was destroyed, which the raw pointer can't.
    engine::ObjectRef smoke = plain;
    auto spawn = [&] {
        return poller->SpawnFromPool("Spark", glm::vec3(0.0f), glm::quat(1, 0, 0, 0));
    };
    // Measures in engine time from now until the object is switched off, giving up after 5 s. The
    // switch happens on a frame, so callers allow one frame of 1/60 s on top of the life time.
    const auto secondsActive = [&](GameObject* spark) {
        const double from = harness_.Engine().GetTime().time;
        EXPECT_TRUE(harness_.StepUntil([spark] { return !spark->ActiveSelf(); }, 5.0f));
        return harness_.Engine().GetTime().time - from;
    };
    GameObject* spark = spawn();
    EXPECT_NEAR(secondsActive(spark), 2.0, 1.0 / 60 + 1e-4);
    EXPECT_FALSE(smoke.IsValid()) << "an object that is not pooled is destroyed";
    EXPECT_EQ(spawn(), spark);
    EXPECT_NEAR(secondsActive(spark), 2.0, 1.0 / 60 + 1e-4);

    // Given back early and handed out again: the old wait is gone, a new one starts.
    spawn();
    harness_.StepSeconds(1.0f);
    spark->SetActive(false);
    harness_.StepSeconds(0.5f);
    spawn();
    // The object was on for 1 s and off for 0.5 s. Had the first wait gone on, it would have ended
    // 2 - 1.5 = 0.5 s after this hand-out instead of the full 2 s.
    EXPECT_NEAR(secondsActive(spark), 2.0, 1.0 / 60 + 1e-4);
}

}  // namespace
}  // namespace shell
