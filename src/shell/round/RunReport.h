#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace shell {

// What a run achieved, for the headless runner's output: a round states its outcome (winners,
// points, scores) when it ends and the end panel adds the coins it paid. The last outcome stated
// wins. Each engine has its own: an outcome written under an earlier engine reads as null.
class RunReport {
public:
    static void SetOutcome(nlohmann::ordered_json outcome);
    static const nlohmann::ordered_json& Outcome();  // null until a round ended
    // Adds one member to the outcome (the coins an end panel paid, a round's scores).
    static void AddToOutcome(const std::string& key, nlohmann::ordered_json value);
};

}  // namespace shell
