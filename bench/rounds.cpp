// Every built mini-game scene, a whole headless round with one idle person and three bots, seven
// seeds each; prints one line per scene: the median game seconds per wall second. The target is
// at least 1000.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "BenchRound.h"
#include "app/GameList.h"

// rounds [scene ...]: every built scene, or the scenes named.
int main(int argc, char** argv) {
    const std::vector<std::string> only(argv + 1, argv + argc);
    for (const minigames::MiniGame* game : app::BuiltGames()) {
        for (const minigames::MiniGame::Scene& scene : game->scenes) {
            if (!only.empty() && std::find(only.begin(), only.end(), scene.name) == only.end()) {
                continue;
            }
            std::vector<double> rates;
            for (uint64_t seed = 1; seed <= 7; ++seed) {
                const auto begin = std::chrono::steady_clock::now();
                const double played = PlayRound(scene.name, 1, seed, game->longestRound);
                const double wall =
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
                rates.push_back(played / wall);
            }
            std::sort(rates.begin(), rates.end());
            std::printf(
                "%-16s %6.0f game seconds per wall second (median of %zu rounds; target at least 1000)\n",
                scene.name.c_str(), rates[rates.size() / 2], rates.size());
        }
    }
    return 0;
}
