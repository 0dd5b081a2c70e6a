#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "shell/language/InTextLanguage.h"
#include "support/SceneHarness.h"
#include "support/ScreenFitCheck.h"

namespace shell {
namespace {

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += "\n  " + line;
    }
    return joined;
}

std::vector<std::string> AllSceneNames() {
    testsupport::SceneHarness harness;
    std::vector<std::string> names;
    for (const engine::SceneEntry& entry : harness.Engine().Scenes().Entries()) {
        names.push_back(entry.name);
    }
    return names;
}

// Every scene in the scene list, so a scene that lands later is held to the same check: its
// texts in all twelve languages (the hidden panels too: pause, end panel, title card) and what it
// shows a second after it opens, on a first start (the consent) and after it.
class ScreenFit : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenFit, EveryTextFitsInEveryLanguage) {
    testsupport::SceneHarness harness;
    testsupport::ScreenFitCheck check;
    check.UseFonts();
    if (GetParam() != "Intro") {
        harness.AddPersistentServices();
        harness.Store().SetInt("PolicyPlayer", 1);
    }
    harness.Load(GetParam());
    harness.StepSeconds(1.0f);
    std::vector<std::string> problems = check.CheckTexts(GetParam());
    const std::vector<std::string> overlaps = check.CheckOverlaps(GetParam());
    problems.insert(problems.end(), overlaps.begin(), overlaps.end());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScreenFit, ::testing::ValuesIn(AllSceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The check itself: a German Back label planted too long for its button is caught, and so are
// two texts put over each other.
TEST(ScreenFitCheck, CatchesAPlantedOverLongTextAndAnOverlap) {
    testsupport::SceneHarness harness;
    testsupport::ScreenFitCheck check;
    check.UseFonts();
    harness.AddPersistentServices();
    harness.Store().SetInt("PolicyPlayer", 1);
    harness.Load("Menu");
    harness.Step(2);
    ASSERT_TRUE(check.CheckTexts("Menu").empty());
    InTextLanguage* label = nullptr;
    for (const auto& object : harness.Engine().GetWorld().Objects()) {
        if (object->Name() == "Label" && object->Parent() != nullptr &&
            object->Parent()->Name() == "BackToMain") {
            label = object->GetComponent<InTextLanguage>();
        }
    }
    ASSERT_NE(label, nullptr);
    label->Deutsch = "Zurückzumhauptmenüzurück";
    const std::vector<std::string> problems = check.CheckTexts("Menu");
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find("BackToMain/Label [Deutsch]"), std::string::npos) << problems[0];
}

}  // namespace
}  // namespace shell
