#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "support/SceneHarness.h"

namespace app {
namespace {

// Every scene of the game loads, runs a few seconds with each seat count, and reads only settings
// keys that the game declared (the harness fails the test on any other read).
TEST(SceneList, EverySceneRunsAndReadsOnlyDeclaredKeys) {
    engine::SceneRegistry list;
    RegisterScenes(list);
    ASSERT_NE(list.Find(0), nullptr);
    ASSERT_NE(list.Find(1), nullptr);
    for (const engine::SceneEntry& entry : list.Entries()) {
        for (int players = 1; players <= 4; ++players) {
            SCOPED_TRACE(entry.name + " with " + std::to_string(players) + " players");
            testsupport::SceneHarness harness;
            harness.Store().SetInt("PlayerNumers", players);
            harness.Store().SetInt("NeedBot", 1);
            harness.Load(entry.name);
            harness.StepSeconds(3.0f);
            EXPECT_TRUE(harness.UndeclaredReads().empty());
        }
    }
}

// A scene that is not built yet is a way back, never a dead end: its menu button leads to the menu
// and leaves nothing of it behind.
TEST(SceneList, EveryPlaceholderLeadsBackToTheMenu) {
    engine::SceneRegistry list;
    RegisterScenes(list);
    for (const engine::SceneEntry& entry : list.Entries()) {
        if (!entry.IsPlaceholder()) {
            continue;
        }
        SCOPED_TRACE(entry.name);
        testsupport::SceneHarness harness;
        harness.Store().SetInt("PlayerNumers", 2);
        harness.Load(entry.name);
        harness.StepSeconds(0.5f);
        ASSERT_TRUE(harness.Press("MenuButton"));
        harness.Step(2);
        EXPECT_EQ(harness.LoadedScenes().back(), "Menu");
        EXPECT_EQ(harness.Find("ComingSoon"), nullptr) << "the placeholder's card went with it";
    }
}

TEST(SceneList, BuildIndicesAreDenseFromZero) {
    engine::SceneRegistry list;
    RegisterScenes(list);
    for (int index = 0; index < static_cast<int>(list.Entries().size()); ++index) {
        EXPECT_NE(list.Find(index), nullptr) << "no scene at build index " << index;
    }
}

}  // namespace
}  // namespace app
