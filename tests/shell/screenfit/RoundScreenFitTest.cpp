#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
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

// The checks themselves: a score pill moved down over the arena is caught, and so is the winner's
// badge moved up over the banner.
class ScreenFitRoundCheck : public testsupport::RoundFixture {};

TEST_F(ScreenFitRoundCheck, CatchesAPillOverTheArenaAndABadgeOverTheBanner) {
    const minigames::MiniGame* knights = nullptr;
    for (const BuiltScene& built : AllBuiltScenes()) {
        knights = built.scene == "KnightsGame" ? built.game : knights;
    }
    ASSERT_NE(knights, nullptr);
    ASSERT_TRUE(StartRound("KnightsGame", {.players = 4, .needBot = 0, .seed = 3}));
    Harness().StepSeconds(2.0f);
    const engine::Rect arena = ArenaOnCanvas(knights->arena);
    ASSERT_TRUE(testsupport::ScreenFitCheck::CheckHudClearOf("KnightsGame", arena).empty());
    auto* pill = Harness().Find("ScoreGreen")->GetComponent<engine::RectTransform>();
    pill->SetAnchoredPosition(pill->AnchoredPosition() - glm::vec2(0.0f, 150.0f));
    Harness().Step(1);
    const std::vector<std::string> hud = testsupport::ScreenFitCheck::CheckHudClearOf("KnightsGame", arena);
    ASSERT_EQ(hud.size(), 1u) << Joined(hud);
    EXPECT_NE(hud[0].find("ScoreGreen"), std::string::npos) << hud[0];

    testsupport::ScreenFitCheck check;
    check.UseFonts();
    Round().GameOverPanel->SetActive(true);
    engine::GameObject* winner = Round().WinObject[0].Get();
    winner->SetActive(true);
    Harness().StepSeconds(0.5f);  // the banner's pop
    ASSERT_TRUE(check.CheckOverlaps("KnightsGame").empty()) << Joined(check.CheckOverlaps("KnightsGame"));
    auto* place = winner->GetComponent<engine::RectTransform>();
    place->SetAnchoredPosition(place->AnchoredPosition() + glm::vec2(400.0f, 320.0f));
    Harness().Step(1);
    const std::vector<std::string> overlaps = check.CheckOverlaps("KnightsGame");
    ASSERT_FALSE(overlaps.empty());
    EXPECT_NE(overlaps[0].find("GameOverPanel/Text overlaps"), std::string::npos) << Joined(overlaps);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, ScreenFitRound, ::testing::ValuesIn(AllBuiltScenes()),
                         [](const ::testing::TestParamInfo<BuiltScene>& info) { return info.param.scene; });

}  // namespace
}  // namespace shell
