/*
 * Puts every scene of the built games through the same three checks: a seed repeats its round,
 * nothing scores after the end or leaves the arena, and empty seats gain nothing. The scene list
 * becomes the test parameter, and each test starts a fresh round from it. PlayRound brings rounds
 * to an outcome where the rules allow one without active people, and the tests then compare the
 * run report, the figures and the written counts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "app/GameList.h"
#include "shell/round/LastSurvivorRound.h"
#include "shell/round/RunReport.h"
#include "shell/round/TeamScoreRound.h"
#include "shell/round/TimedScoreRound.h"
#include "support/RoundFixture.h"

namespace minigames {
namespace {

// The game is borrowed from the list of built games and has to outlive the test run.
struct BuiltScene {
    const MiniGame* game;
    std::string scene;
};

// gtest finds this by argument lookup and prints the scene's name in place of the raw bytes of the
// struct.
void PrintTo(const BuiltScene& built, std::ostream* out) {
    *out << built.scene;
}

std::vector<BuiltScene> AllBuiltScenes() {
    std::vector<BuiltScene> scenes;
    for (const MiniGame* game : app::BuiltGames()) {
        for (const MiniGame::Scene& scene : game->scenes) {
            scenes.push_back({game, scene.name});
        }
    }
    return scenes;
}

// The rules every built mini-game keeps, played by bots and idle people.
class BuiltScenes : public testsupport::RoundFixture, public ::testing::WithParamInterface<BuiltScene> {
protected:
    // Plays the round to its outcome; a survivor round whose people stand idle without bots is
    // ended the way its ending button would, and one without such a button is left to them.
    void PlayRound() {
        const BuiltScene& built = GetParam();
        // False means that the game's longest round passed without an outcome. A survivor round is
        // then ended by hand; another kind may stay open only if it has no bots or all seats are
        // taken by people, and otherwise the test fails.
        if (!PlayToOutcome(built.game->longestRound)) {
            auto* survivor = dynamic_cast<shell::LastSurvivorRound*>(&Round());
            if (survivor == nullptr && (Round().NeedBot == 0 || Round().PlayerNumers == shell::kSeats)) {
                return;  // no bots, no clock and no ending button (capture the flag): the people's to end
            }
            ASSERT_NE(survivor, nullptr) << built.scene << " never ended";
            survivor->EndGameRound();
            ASSERT_TRUE(PlayToOutcome(1.0f));
        }
    }
    // The figures where they ended and the outcome, as one text to compare.
    std::string FinalState() const {
        // Positions are written with four decimals, for example "|PlayerRed 1.2500 -3.0000", so a
        // drift too small to change them passes unnoticed. The order of the figures is part of the
        // text as well.
        std::string state = shell::RunReport::Outcome().dump();
        for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Player")) {
            const glm::vec3 at = figure->GetTransform().Position();
            char line[128];
            // snprintf cuts a long name off at the buffer's end instead of writing past it.
            std::snprintf(line, sizeof line, "|%s %.4f %.4f", figure->Name().c_str(), at.x, at.y);
            state += line;
        }
        return state;
    }
};

TEST_P(BuiltScenes, TheSameSeedPlaysTheSameRound) {
    std::string first;
    // Both runs load the scene anew in one process, so state left over from the first would show
    // up as a difference.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(StartRound(GetParam().scene, {.players = 1, .seed = 21}));
        PlayRound();
        const std::string state = FinalState();
        if (run == 0) {
            first = state;
        } else {
            EXPECT_EQ(state, first);
        }
    }
}

TEST_P(BuiltScenes, NothingScoresAfterTheEndAndNoFigureLeavesTheArena) {
    ASSERT_TRUE(StartRound(GetParam().scene, {.players = 1, .seed = 5}));
    const WorldRect arena = GetParam().game->arena;
    bool inside = true;
    ASSERT_TRUE(Harness().StepUntil(
        [&] {
            // The condition doubles as a probe: it looks at the figures each time it is evaluated,
            // and once inside is false it stays false, even if the figure comes back.
            for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Player")) {
                const glm::vec3 at = figure->GetTransform().Position();
                inside = inside && arena.Contains(at.x, at.y);
            }
            return !shell::RunReport::Outcome().is_null();
        },
        GetParam().game->longestRound));
    EXPECT_TRUE(inside) << "a figure left the arena";
    if (auto* timed = dynamic_cast<shell::TimedScoreRound*>(&Round())) {
        // A copy, so that scoring during the next 4 s cannot change the value it is compared with.
        const std::array<int, 4> atTheEnd = timed->Scores();
        Harness().StepSeconds(4.0f);
        EXPECT_EQ(timed->Scores(), atTheEnd);
        EXPECT_EQ(shell::RunReport::Outcome()["scores"], nlohmann::ordered_json(atTheEnd));
    }
    if (auto* team = dynamic_cast<shell::TeamScoreRound*>(&Round())) {
        const std::array<int, 2> atTheEnd = {team->RedGoals, team->BlueGoals};
        Harness().StepSeconds(4.0f);
        EXPECT_EQ((std::array<int, 2>{team->RedGoals, team->BlueGoals}), atTheEnd);
        EXPECT_EQ(shell::RunReport::Outcome()["scores"], nlohmann::ordered_json(atTheEnd));
    }
}

TEST_P(BuiltScenes, SeatsNobodyPlaysNeverWinOrScore) {
    // Two people and no bots leave seats 2 and 3 empty.
    ASSERT_TRUE(StartRound(GetParam().scene, {.players = 2, .needBot = 0, .cups = 1, .seed = 8}));
    PlayRound();
    const auto& outcome = shell::RunReport::Outcome();  // none in a round left to idle people
    // A round without an outcome has no winners to read, so an empty array takes their place and
    // the loop does nothing.
    for (const auto& winner : outcome.is_object() ? outcome["winners"] : nlohmann::ordered_json::array()) {
        EXPECT_TRUE(winner == "Red" || winner == "Blue") << winner;
    }
    const auto counts = NewCounts();
    if (GetParam().game->writesRoundPoints) {
        EXPECT_TRUE(counts[0].has_value() && counts[1].has_value()) << "the two people's places are written";
    }
    for (int seat : {2, 3}) {
        // A count that was never written passes as zero; only a positive one is an error.
        EXPECT_FALSE(counts[static_cast<size_t>(seat)].value_or(0) > 0) << "seat " << seat;
    }
}

// The scene name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(EveryGame, BuiltScenes, ::testing::ValuesIn(AllBuiltScenes()),
                         [](const ::testing::TestParamInfo<BuiltScene>& info) { return info.param.scene; });

}  // namespace
}  // namespace minigames
