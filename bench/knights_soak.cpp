// Soak run: 100 bot rounds of knights with different seeds. Fails (exit 1) if a balloon ends up
// outside the ground or a bot seat never scores in any round; a crash fails it anyway.
#include <cmath>
#include <cstdio>

#include "BenchRound.h"
#include "engine/core/GameObject.h"
#include "minigames/arena/knights/BallonScript.h"
#include "minigames/arena/knights/BallonsController.h"
#include "minigames/arena/knights/KnightsGameController.h"

int main(int argc, char** argv) {
    // An argument that isn't a number becomes 0: no round is played, no seat scores, and the exit
    // code is 1.
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 100;
    bool scored[4] = {};
    int strays = 0;
    for (int round = 0; round < rounds; ++round) {
        // Both pointers belong to one round's scene, so they start empty again for the next round,
        // which builds its own engine.
        minigames::KnightsGameController* controller = nullptr;
        minigames::BallonsController* balloons = nullptr;
        // The seed follows from the round number, so a stray reported in round 7 can be replayed
        // with seed 1007.
        PlayRound(
            "KnightsGame", 1, static_cast<uint64_t>(1000 + round), 70.0,
            [&] { return controller != nullptr && controller->IsGameOver; },
            [&] {
                // Looked up on the first frame only and kept for the rest of the round, which
                // spares a search by name in every frame.
                if (controller == nullptr) {
                    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
                    controller = camera->GetComponent<minigames::KnightsGameController>();
                    balloons = camera->GetComponent<minigames::BallonsController>();
                }
                for (const auto& balloon : balloons->Ballons) {
                    // Validity is tested first, because the reference may only be followed when
                    // its balloon still exists; inactive balloons don't count as strays.
                    if (!balloon.IsValid() || !balloon->GetGameObject().ActiveInHierarchy()) {
                        continue;
                    }
                    const glm::vec3 at = balloon->GetTransform().Position();
                    // The limits are measured from the origin to each side, so a balloon at (8.2,
                    // 1.0) is outside.
                    if (std::abs(at.x) > 8.0f || std::abs(at.y) > 4.4f) {
                        // Counts sightings rather than balloons: one that stays outside for 30
                        // frames adds 30.
                        ++strays;
                        std::printf("round %d: balloon at (%.2f, %.2f) is outside the ground\n", round, at.x,
                                    at.y);
                    }
                }
                if (controller->IsGameOver) {
                    // One score above zero in any finished round is enough, since the flag is
                    // never cleared between rounds.
                    for (int seat = 0; seat < 4; ++seat) {
                        scored[seat] = scored[seat] || controller->Score(seat) > 0;
                    }
                }
            });
    }
    std::printf("%d rounds; bot seats that scored: Blue %s, Green %s, Yellow %s; balloons outside: %d\n",
                rounds, scored[1] ? "yes" : "no", scored[2] ? "yes" : "no", scored[3] ? "yes" : "no", strays);
    // Seat 0 belongs to the idle person and is left out of the verdict; only the three bot seats
    // have to score.
    return strays == 0 && scored[1] && scored[2] && scored[3] ? 0 : 1;
}
