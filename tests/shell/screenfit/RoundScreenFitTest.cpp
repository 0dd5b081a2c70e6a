#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/round/RunReport.h"
#include "support/RoundFixture.h"
#include "support/ScreenFitCheck.h"

namespace shell {
namespace {

struct BuiltScene {
    const minigames::MiniGame* game;
    std::string scene;
};

void PrintTo(const BuiltScene& built, std::ostream* out) {
    *out << built.scene;
}

std::vector<BuiltScene> AllBuiltScenes() {
    std::vector<BuiltScene> scenes;
    for (const minigames::MiniGame* game : app::BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            scenes.push_back({game, scene.name});
        }
    }
    return scenes;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) {
        joined += "\n  " + line;
    }
    return joined;
}

// The game's arena as the main camera shows it on the 1920 x 1080 canvas, cut to the screen.
engine::Rect ArenaOnCanvas(const minigames::WorldRect& arena) {
    const engine::RenderView view = engine::RenderSystem::Get().ViewFor(16.0f / 9.0f);
    const glm::vec2 half = engine::Canvas::kReferenceSize * 0.5f;
    const auto toCanvas = [&](float x, float y) {
        return half + (glm::vec2(x, y) - view.center) / glm::vec2(view.halfWidth, view.halfHeight) * half;
    };
    const engine::Rect placed{toCanvas(arena.left, arena.bottom), toCanvas(arena.right, arena.top)};
    return placed.Intersect({glm::vec2(0.0f), engine::Canvas::kReferenceSize});
}

// Every built round, as four people see it and to its end: the HUD keeps clear of where the
// figures play, and the banner, the winners and then the end panel read without one text over
// another, in every language.
class ScreenFitRound : public testsupport::RoundFixture, public ::testing::WithParamInterface<BuiltScene> {};

TEST_P(ScreenFitRound, TheHudLeavesTheArenaClearWithFourPeople) {
    ASSERT_TRUE(StartRound(GetParam().scene, {.players = 4, .needBot = 0, .seed = 3}));
    Harness().StepSeconds(1.0f);
    const std::vector<std::string> problems =
        testsupport::ScreenFitCheck::CheckHudClearOf(GetParam().scene, ArenaOnCanvas(GetParam().game->arena));
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

TEST_P(ScreenFitRound, TheEndReadsWithoutOverlapsInEveryLanguage) {
    testsupport::ScreenFitCheck check;
    ASSERT_TRUE(StartRound(GetParam().scene, {.players = 1, .needBot = 1, .seed = 3}));
    check.UseFonts();
    if (!PlayToOutcome(GetParam().game->longestRound)) {
        auto* survivor = dynamic_cast<LastSurvivorRound*>(&Round());
        ASSERT_NE(survivor, nullptr) << "the round never ended";
        survivor->EndGameRound();
        ASSERT_TRUE(PlayToOutcome(1.0f));
    }
    // The banner and the winners, then the end panel over them.
    Harness().StepSeconds(0.6f);
    std::vector<std::string> problems = check.CheckOverlaps(GetParam().scene + " at the end");
    Harness().StepSeconds(3.5f);
    const std::vector<std::string> panel = check.CheckOverlaps(GetParam().scene + " on the end panel");
    problems.insert(problems.end(), panel.begin(), panel.end());
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ScreenFitRound, ::testing::ValuesIn(AllBuiltScenes()),
                         [](const ::testing::TestParamInfo<BuiltScene>& info) { return info.param.scene; });

}  // namespace
}  // namespace shell
