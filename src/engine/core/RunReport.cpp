#include "engine/core/RunReport.h"

#include "engine/core/Engine.h"

namespace engine {

void RunReport::SetOutcome(nlohmann::ordered_json outcome) {
    Engine::Current().Outcome() = std::move(outcome);
}

const nlohmann::ordered_json& RunReport::Outcome() {
    return Engine::Current().Outcome();
}

void RunReport::Clear() {
    Engine::Current().Outcome() = nullptr;
}

}  // namespace engine
