#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "shell/round/RoundController.h"
#include "support/SceneHarness.h"

namespace testsupport {

// A mini-game round in a fresh harness: the seats and the bot answer as the menu leaves them,
// the mode, a seeded random source, the persistent services, and the scene loaded and stepped
// until its game has started.
class RoundFixture : public ::testing::Test {
protected:
    struct Seats {
        int players = 1;
        int needBot = 0;
        int cups = 0;  // the mode: 0 quick game, 1 tournament, 2 board game, 3 versus
        uint64_t seed = 1;
    };

    // Loads `scene` and steps until its controller's game is on (false if it never starts); a
    // first-play tutorial is closed on the way.
    bool StartRound(const std::string& scene, const Seats& seats);
    // Loads `scene` without stepping.
    void LoadRound(const std::string& scene, const Seats& seats);

    SceneHarness& Harness() { return *harness_; }
    shell::RoundController& Round() const;
    template <class Controller>
    Controller& RoundAs() const {
        return dynamic_cast<Controller&>(Round());
    }
    // The four "...NewCount" keys, none where a key is not set.
    std::array<std::optional<int>, 4> NewCounts() const;
    // Steps until the round's outcome is reported (false if not within `maxSeconds`).
    bool PlayToOutcome(float maxSeconds);

    std::unique_ptr<SceneHarness> harness_;
};

}  // namespace testsupport
