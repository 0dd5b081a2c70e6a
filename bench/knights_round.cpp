// A whole knights round headless with four figures (one idle person and three bots), several
// times; prints game seconds per wall second. The target is at least 1000.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "BenchRound.h"
#include "engine/core/GameObject.h"
#include "minigames/arena/knights/KnightsGameController.h"

int main() {
    std::vector<double> rates;
    for (uint64_t seed = 1; seed <= 7; ++seed) {
        minigames::KnightsGameController* controller = nullptr;
        const auto begin = std::chrono::steady_clock::now();
        const double played = PlayRound("KnightsGame", 1, seed, 70.0, [&] {
            if (controller == nullptr) {
                if (engine::GameObject* camera = engine::GameObject::Find("Main Camera")) {
                    controller = camera->GetComponent<minigames::KnightsGameController>();
                }
            }
            return controller != nullptr && controller->IsGameOver;
        });
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        rates.push_back(played / wall);
        std::printf("round %llu: %.1f game s in %.1f ms = %.0f game s per wall s\n",
                    static_cast<unsigned long long>(seed), played, wall * 1000.0, played / wall);
    }
    std::sort(rates.begin(), rates.end());
    std::printf("median: %.0f game seconds per wall second (target: at least 1000)\n",
                rates[rates.size() / 2]);
    return 0;
}
