// Soak run: 100 bot rounds of every built mini-game scene, with different seeds and one to four
// (idle) people. Fails (exit 1) when a round never reaches its outcome, a figure leaves the arena,
// the bots score in fewer than half of a scene's rounds, or a round's objects pile up past a bound
// (shots, ships and effects that are never removed); a crash fails it anyway.
// Usage: soak_rounds [ROUNDS [SCENE-PREFIX ...]]: the prefixes play only the scenes whose names
// start with one of them ("Tank", "TankFlag", "PaintGame").
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchRound.h"
#include "app/GameList.h"
#include "shell/round/ClockedRound.h"
#include "shell/round/TimedScoreRound.h"

namespace {

// More live objects than this in one round means something is made and never removed.
constexpr size_t kObjectBound = 3000;

// Something happened for the bots in this round: a score, a winner (a race's runner can win
// without a point), or a figure that dropped out.
bool BotsScored() {
    const auto& outcome = shell::RunReport::Outcome();
    if (outcome.contains("winners") && !outcome["winners"].empty()) {
        return true;
    }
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
    const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    bool failed = false;
    for (const minigames::MiniGame* game : app::BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const std::string& prefix) {
                    return scene.name.starts_with(prefix);
                })) {
                continue;
            }
            int unfinished = 0;
            int strays = 0;
            int scored = 0;
            int leftToPeople = 0;
            size_t peak = 0;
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
                    peak = std::max(peak, engine::Engine::Current().GetWorld().Objects().size());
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
            const bool ok = unfinished == 0 && strays == 0 && scored * 2 >= rounds && peak <= kObjectBound;
            std::printf(
                "%-16s %d rounds: %d never ended, %d lost a figure, bots scored in %d, at most %zu objects",
                scene.name.c_str(), rounds, unfinished, strays, scored, peak);
            if (leftToPeople > 0) {
                std::printf(", %d left to idle people", leftToPeople);
            }
            std::printf("  %s\n", ok ? "ok" : "FAILED");
            failed = failed || !ok;
        }
    }
    return failed ? 1 : 0;
}
