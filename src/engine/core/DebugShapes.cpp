/*
 * Keeps a list of shape callbacks and runs them in turn to fill one shared buffer.
 */
#include "engine/core/DebugShapes.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/platform/Assert.h"

namespace engine {

DebugShapes& DebugShapes::Get() {
    return Engine::Current().GetOrAddSystem<DebugShapes>();
}

int DebugShapes::AddProvider(Provider provider) {
    ENGINE_ASSERT(provider != nullptr, "a debug shape provider needs a function");
    providers_.push_back({nextId_, std::move(provider)});
    return nextId_++;
}

void DebugShapes::RemoveProvider(int id) {
    std::erase_if(providers_, [id](const Entry& entry) { return entry.id == id; });
}

// The buffer is reused: the next call clears it, so a caller that needs the shapes for longer must
// copy them.
const std::vector<DebugShape>& DebugShapes::Collect() {
    shapes_.clear();
    for (const Entry& entry : providers_) {
        entry.provider(shapes_);
    }
    return shapes_;
}

}  // namespace engine
