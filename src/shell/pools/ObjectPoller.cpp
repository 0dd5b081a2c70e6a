/*
 * Keeps a queue of inactive objects per tag and hands them out in turn. Start fills the queues, so
 * SpawnFromPool finds nothing before it has run. Each object handed out goes straight to the back
 * of its queue, so users never have to return it to the pool themselves.
 */
#include "shell/pools/ObjectPoller.h"

#include "engine/platform/Log.h"
#include "shell/pools/IPolledObject.h"

namespace shell {

engine::Ref<ObjectPoller> ObjectPoller::Instance;

void ObjectPoller::Awake() {
    Instance = this;
}

void ObjectPoller::Start() {
    poolDictionary.clear();
    for (const Pool& pool : pools) {
        std::deque<engine::ObjectRef> queue;
        // Without a prefab the loop makes nothing, and the tag is entered with an empty queue.
        for (int i = 0; i < pool.size && pool.prefab; ++i) {
            engine::GameObject* made = engine::Instantiate(pool.prefab);
            made->SetActive(false);
            queue.emplace_back(made);
        }
        if (poolDictionary.count(pool.tag) != 0) {
            engine::Log::Warning("Pool with tag: " + pool.tag + " is defined twice; the first one is kept.");
            continue;
        }
        poolDictionary.emplace(pool.tag, std::move(queue));
    }
}

engine::GameObject* ObjectPoller::SpawnFromPool(std::string_view tag, const glm::vec3& position,
                                                const glm::quat& rotation) {
    auto found = poolDictionary.find(tag);
    // An empty pool answers like an unknown tag.
    if (found == poolDictionary.end() || found->second.empty()) {
        engine::Log::Warning("Pool with tag: " + std::string(tag) + " doesn't exist.");
        return nullptr;
    }
    std::deque<engine::ObjectRef>& queue = found->second;
    engine::ObjectRef head = queue.front();
    queue.pop_front();
    engine::GameObject* object = head.Get();
    if (object == nullptr) {
        // Someone destroyed a pooled object: the pool just gets smaller.
        engine::Log::Warning("Pool with tag: " + std::string(tag) + " lost an object that was destroyed.");
        // The destroyed object has already left the queue, so each retry works on a shorter one
        // and the recursion ends.
        return queue.empty() ? nullptr : SpawnFromPool(tag, position, rotation);
    }
    // Switched on and placed before the components are told, so that OnObjectSpawn already sees
    // the new position.
    object->SetActive(true);
    object->GetTransform().SetPosition(position);
    object->GetTransform().SetRotation(rotation);
    for (const auto& component : object->Components()) {
        if (auto* polled = dynamic_cast<IPolledObject*>(component.get())) {
            polled->OnObjectSpawn();
        }
    }
    // With three objects in a pool, the fourth spawn gets the first object again, whether or not
    // it was switched off.
    queue.push_back(head);
    return object;
}

}  // namespace shell
