#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class Component;
class DelayedCalls;
class RoutineScheduler;
struct TimeState;

// Every live scene object and component, and the life-cycle rules that tie them together.
class World {
public:
    World(const TimeState& time, DelayedCalls& calls, RoutineScheduler& routines);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateObject(std::string name, GameObject* parent);
    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void SetActive(GameObject& object, bool active);
    void SetEnabled(Component& component, bool enabled);
    void Destroy(GameObject& object, float delay = 0.0f);
    void Destroy(Component& component);
    void MarkPersistent(GameObject& object);
    // A new parent can switch the object on or off.
    void HierarchyChanged(GameObject& object) { RefreshHierarchy(object); }

    // While a batch is open (a scene or a template being built), new components wait; closing the
    // outermost batch runs their Awake and OnEnable in creation order.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    // Frame steps.
    void RunPendingStarts();
    void CallFixedUpdate();
    void CallUpdate();
    void CallLateUpdate();
    void FlushDestroys();
    // Scene unload: every object that is not persistent goes now, with its callbacks.
    void DestroySceneObjects();
    // Engine shutdown: everything goes, persistent objects included.
    void DestroyAll();

    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    GameObject* FindByName(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects_; }

private:
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component, bool objectGoingInactive);
    void RefreshHierarchy(GameObject& object);
    void DestroyObjectNow(GameObject& root);
    void DestroyComponentNow(Component& component);
    void ReleaseCallsAndRoutines(Component& component);
    void RemoveDeadEntries();
    void RefreshHookLists();
    template <class Hook>
    void CallHook(std::vector<Component*>& list, uint8_t bit, Hook hook);
    void CollectDueDelayedDestroys();
    static void CollectTree(GameObject& root, std::vector<GameObject*>& tree);
    static bool Findable(const GameObject& object);

    const TimeState& time_;
    DelayedCalls& calls_;
    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // The components that may still have each per-frame hook, in creation order.
    std::vector<Component*> fixedUpdaters_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<Component>> batchComponents_;
    std::vector<ObjectRef> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    // A component went from an object that stays: the objects' own lists need sweeping too.
    bool componentsLeftObjects_ = false;
    struct DelayedDestroy {
        ObjectRef object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
    bool hookListsDirty_ = true;
};

}  // namespace engine
