/*
 * Reads and writes one JSON outcome held by the current engine, so the class has no state of its
 * own.
 */
#include "engine/core/RunReport.h"

#include "engine/core/Engine.h"

namespace engine {

void RunReport::SetOutcome(nlohmann::ordered_json outcome) {
    Engine::Current().Outcome() = std::move(outcome);
}

const nlohmann::ordered_json& RunReport::Outcome() {
    return Engine::Current().Outcome();
}

void RunReport::AddToOutcome(const std::string& key, nlohmann::ordered_json value) {
    nlohmann::ordered_json& outcome = Engine::Current().Outcome();
    // An array or number set earlier is dropped, since indexing it by a string key would throw.
    if (!outcome.is_object()) {
        outcome = nlohmann::ordered_json::object();
    }
    outcome[key] = std::move(value);
}

}  // namespace engine
