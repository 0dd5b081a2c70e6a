/*
 * Creates and destroys scene objects through the current engine's world. Both Instantiate forms
 * run the template's factory inside a batch, so a whole tree is put together before its components
 * get their first callbacks. Destroying and marking as persistent ignore null and pass everything
 * else to the world.
 */
#include "engine/core/Objects.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/platform/Assert.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

// Closes the batch even when a builder throws (tests trap asserts as exceptions).
class BatchScope {
public:
    explicit BatchScope(World& world) : world_(world) { world_.BeginBatch(); }
    ~BatchScope() { world_.EndBatch(); }
    BatchScope(const BatchScope&) = delete;
    BatchScope& operator=(const BatchScope&) = delete;

private:
    World& world_;
};

}  // namespace

void BuildBatch(const std::function<void()>& build) {
    BatchScope batch(Engine::Current().GetWorld());
    build();
}

GameObject* Instantiate(const Template& from) {
    ENGINE_ASSERT(static_cast<bool>(from), "instantiate of an empty template");
    GameObject* root = nullptr;
    BuildBatch([&] { root = from.build(); });
    // The batch has already closed here, so whatever the factory did make is processed before a
    // null root is noticed.
    ENGINE_ASSERT(root != nullptr, "template \"" + from.name + "\" built nothing");
    return root;
}

GameObject* Instantiate(const Template& from, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent) {
    ENGINE_ASSERT(static_cast<bool>(from), "instantiate of an empty template");
    GameObject* root = nullptr;
    BuildBatch([&] {
        root = from.build();
        // Checked inside the closure because the lines below dereference root.
        ENGINE_ASSERT(root != nullptr, "template \"" + from.name + "\" built nothing");
        // Placement and parenting come before the batch closes, so Awake and OnEnable see the
        // requested position, rotation and parent rather than what the factory left.
        root->GetTransform().SetPosition(position);
        root->GetTransform().SetRotation(rotation);
        if (parent != nullptr) {
            root->GetTransform().SetParent(&parent->GetTransform(), true);
        }
    });
    return root;
}

void Destroy(GameObject* object, float delay) {
    if (object != nullptr) {
        Engine::Current().GetWorld().Destroy(*object, delay);
    }
}

void Destroy(Component* component) {
    if (component != nullptr) {
        Engine::Current().GetWorld().Destroy(*component);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        Engine::Current().GetWorld().MarkPersistent(*object);
    }
}

}  // namespace engine
