/*
 * Loads the same small round scene twice and calls the hook by hand, to show that points and
 * backup follow the round, not the number of calls.
 */
#include <gtest/gtest.h>

#include "progression/ads/ShowAds.h"
#include "shell/backup/GameData.h"
#include "support/SceneHarness.h"

namespace progression {
namespace {

TEST(ShowAds, EachFinishedRoundAddsItsPointsOnceAndWritesTheBackup) {
    testsupport::SceneHarness::Options options;
    options.gameScenes = false;
    testsupport::SceneHarness harness(options);
    ShowAds* hook = nullptr;
    harness.Engine().Scenes().Register(0, "Round", [&] {
        // The builder runs again on the restart, when the GameData made by the first load may
        // still be alive.
        if (!shell::GameData::Instance.IsValid()) {
            engine::GameObject::Create("GameData")->AddComponent<shell::GameData>();
        }
        hook = engine::GameObject::Create("Main Camera")->AddComponent<ShowAds>();
    });
    harness.Store().SetFloat("CurPoints", 10.0f);
    harness.Load("Round");
    const int saves = shell::GameData::Instance->SaveNum;
    hook->ShowInter();
    hook->ShowInter();
    // 10 + 25 = 35: the second call in the round adds nothing.
    EXPECT_EQ(harness.Store().GetFloat("CurPoints"), 35.0f);
    EXPECT_EQ(shell::GameData::Instance->SaveNum, saves + 1);

    // A restart builds a fresh hook, and the next round counts too.
    harness.Load("Round");
    hook->ShowInter();
    EXPECT_EQ(harness.Store().GetFloat("CurPoints"), 60.0f);
}

}  // namespace
}  // namespace progression
