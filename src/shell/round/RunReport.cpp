/*
 * Keeps a single JSON outcome in a function-local static, tagged with the serial of the engine it
 * belongs to. Readers and writers both go through Current, which resets the value to null once the
 * serial has changed.
 */
#include "shell/round/RunReport.h"

#include <cstdint>

#include "engine/core/Engine.h"

namespace shell {

namespace {

struct Stored {
    uint64_t engine = 0;
    nlohmann::ordered_json outcome;
};

// The outcome of the current engine, started afresh for a new one.
nlohmann::ordered_json& Current() {
    static Stored stored;
    const uint64_t serial = engine::Engine::Current().Serial();
    if (stored.engine != serial) {
        stored = {serial, nullptr};
    }
    return stored.outcome;
}

}  // namespace

void RunReport::SetOutcome(nlohmann::ordered_json outcome) {
    Current() = std::move(outcome);
}

const nlohmann::ordered_json& RunReport::Outcome() {
    // The reference is to the shared value itself, so a later write shows through it.
    return Current();
}

void RunReport::AddToOutcome(const std::string& key, nlohmann::ordered_json value) {
    nlohmann::ordered_json& outcome = Current();
    // Whatever is not an object, null included, gives way to an empty one, because a string key on
    // an array or number throws.
    if (!outcome.is_object()) {
        outcome = nlohmann::ordered_json::object();
    }
    outcome[key] = std::move(value);
}

}  // namespace shell
