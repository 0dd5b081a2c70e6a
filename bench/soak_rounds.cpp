// Soak run: 100 bot rounds of every built mini-game scene, with different seeds and one to four
// (idle) people. Fails (exit 1) when a round never reaches its outcome, a figure leaves the arena,
// or the bots score in fewer than half of a scene's rounds; a crash fails it anyway.
// Usage: soak_rounds [ROUNDS [SCENE-PREFIX]]: the prefix plays only the scenes whose names start
// with it ("Tank", "TankFlag").
#include <cstdio>
#include <cstdlib>
#include <string>

#include "BenchRound.h"
#include "app/GameList.h"
#include "shell/round/ClockedRound.h"
#include "shell/round/TimedScoreRound.h"

namespace {

// Something happened for the bots in this round: a score, or a figure that dropped out.
bool BotsScored() {
    const auto& outcome = shell::RunReport::Outcome();
    if (outcome.contains("scores")) {
        for (const auto& score : outcome["scores"]) {
            if (score.get<int>() != 0) {
                return true;
            }
        }
        return false;
    }
    auto* survivor = dynamic_cast<shell::LastSurvivorRound*>(FindRound());
    return survivor != nullptr && !survivor->Names.empty();
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::string only = argc > 2 ? argv[2] : "";
    bool failed = false;
    for (const minigames::MiniGame* game : app::BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            if (!scene.name.starts_with(only)) {
                continue;
            }
            int unfinished = 0;
            int strays = 0;
            int scored = 0;
            int leftToPeople = 0;
            for (int round = 0; round < rounds; ++round) {
                const int players = 1 + round % 4;
                bool lost = false;
                bool reported = false;
                bool onlyPeopleEndIt = false;
                bool first = true;
                PlayRound(scene.name, players, static_cast<uint64_t>(1000 + round), game->longestRound, [&] {
                    if (first) {
                        // Four idle people in a round with neither clock nor ending button
                        // (capture the flag) leave it to the people, who never act.
                        first = false;
                        shell::RoundController* controller = FindRound();
                        onlyPeopleEndIt = players == shell::kSeats &&
                                          dynamic_cast<shell::ClockedRound*>(controller) == nullptr &&
                                          dynamic_cast<shell::LastSurvivorRound*>(controller) == nullptr;
                    }
                    for (engine::GameObject* figure : engine::GameObject::FindGameObjectsWithTag("Player")) {
                        const glm::vec3 at = figure->GetTransform().Position();
                        if (!game->arena.Contains(at.x, at.y) && !lost) {
                            lost = true;
                            std::printf("%s round %d: %s at (%.2f, %.2f) left the arena\n",
                                        scene.name.c_str(), round, figure->Name().c_str(), at.x, at.y);
                        }
                    }
                    if (!reported && !shell::RunReport::Outcome().is_null()) {
                        reported = true;
                        scored += BotsScored() ? 1 : 0;
                    }
                });
                if (!reported && onlyPeopleEndIt) {
                    ++leftToPeople;
                } else if (!reported) {
                    ++unfinished;
                    std::printf("%s round %d (%d people, seed %d) never ended\n", scene.name.c_str(), round,
                                players, 1000 + round);
                }
                strays += lost ? 1 : 0;
            }
            const bool ok = unfinished == 0 && strays == 0 && scored * 2 >= rounds;
            std::printf("%-16s %d rounds: %d never ended, %d lost a figure, bots scored in %d",
                        scene.name.c_str(), rounds, unfinished, strays, scored);
            if (leftToPeople > 0) {
                std::printf(", %d left to idle people", leftToPeople);
            }
            std::printf("  %s\n", ok ? "ok" : "FAILED");
            failed = failed || !ok;
        }
    }
    return failed ? 1 : 0;
}
