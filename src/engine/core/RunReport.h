#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// What a run achieved, for the headless runner's output: game code states a round's outcome
// (winners, points, coins) when the round ends. The last outcome stated wins.
class RunReport {
public:
    static void SetOutcome(nlohmann::ordered_json outcome);
    static const nlohmann::ordered_json& Outcome();  // null until a round ended
    // Adds one member to the outcome (the coins an end panel paid, a round's scores).
    static void AddToOutcome(const std::string& key, nlohmann::ordered_json value);
};

}  // namespace engine
