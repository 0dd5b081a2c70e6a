/*
 * Holds the scenes in registration order, finds them by scanning for a name or build index, and
 * runs the builder of the one being loaded. SceneManager is separate from that list: it passes
 * load requests and questions about the active scene to the current engine.
 */
#include "engine/core/SceneRegistry.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

void SceneRegistry::Register(int buildIndex, std::string name, SceneBuilder builder) {
    ENGINE_ASSERT(buildIndex >= 0, "a scene's build index is 0 or more");
    ENGINE_ASSERT(Find(buildIndex) == nullptr, "two scenes registered under one build index");
    ENGINE_ASSERT(Find(name) == nullptr, "two scenes registered under one name");
    // Growing the vector may move its entries, so a pointer from Find holds only until the next
    // Register or Clear.
    entries_.push_back(SceneEntry{buildIndex, std::move(name), std::move(builder)});
}

const SceneEntry* SceneRegistry::Find(std::string_view name) const {
    for (const SceneEntry& entry : entries_) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

const SceneEntry* SceneRegistry::Find(int buildIndex) const {
    for (const SceneEntry& entry : entries_) {
        if (entry.buildIndex == buildIndex) {
            return &entry;
        }
    }
    return nullptr;
}

void SceneRegistry::Build(const SceneEntry& entry) const {
    // An entry without a builder goes to the shared placeholder builder; if none is set, one
    // object named after the scene stands in.
    if (!entry.IsPlaceholder()) {
        entry.builder();
    } else if (placeholderBuilder_) {
        placeholderBuilder_(entry);
    } else {
        GameObject::Create("Placeholder " + entry.name);
    }
}

void SceneManager::LoadScene(int buildIndex) {
    Engine::Current().RequestLoad(buildIndex);
}

void SceneManager::LoadScene(std::string_view name) {
    Engine::Current().RequestLoad(name);
}

int SceneManager::ActiveSceneIndex() {
    return Engine::Current().ActiveScene().buildIndex;
}

const std::string& SceneManager::ActiveSceneName() {
    return Engine::Current().ActiveScene().name;
}

}  // namespace engine
