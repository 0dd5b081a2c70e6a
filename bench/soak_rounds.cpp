// Soak run: 100 bot rounds of every built mini-game scene, with different seeds and one to four
// (idle) people. Fails (exit 1) when a round never reaches its outcome, a figure leaves the arena,
// the bots score in fewer than half of a scene's rounds, or a round's objects pile up past a bound
// (shots, ships and effects that are never removed); a crash fails it anyway.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchRound.h"
#include "app/GameList.h"
#include "shell/round/TimedScoreRound.h"

namespace {

// More live objects than this in one round means something is made and never removed.
constexpr size_t kObjectBound = 3000;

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

// soak_rounds [rounds] [scene ...]: 100 rounds of every built scene, or of the scenes named.
int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    bool failed = false;
    for (const minigames::MiniGame* game : app::BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            if (!only.empty() && std::find(only.begin(), only.end(), scene.name) == only.end()) {
                continue;
            }
            int unfinished = 0;
            int strays = 0;
            int scored = 0;
            size_t peak = 0;
            for (int round = 0; round < rounds; ++round) {
                const int players = 1 + round % 4;
                bool lost = false;
                bool reported = false;
                PlayRound(scene.name, players, static_cast<uint64_t>(1000 + round), game->longestRound, [&] {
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
                unfinished += reported ? 0 : 1;
                strays += lost ? 1 : 0;
            }
            const bool ok = unfinished == 0 && strays == 0 && scored * 2 >= rounds && peak <= kObjectBound;
            std::printf(
                "%-16s %d rounds: %d never ended, %d lost a figure, bots scored in %d, at most %zu objects  "
                "%s\n",
                scene.name.c_str(), rounds, unfinished, strays, scored, peak, ok ? "ok" : "FAILED");
            failed = failed || !ok;
        }
    }
    return failed ? 1 : 0;
}
