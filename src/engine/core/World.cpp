/*
 * Drives components through Awake, OnEnable, Start, the per-frame hooks, OnDisable and OnDestroy,
 * and owns the objects that hold them. Attaching and switching on or off lead to ActivateComponent
 * and DeactivateComponent, whose flags keep Awake and Start to one run and pair OnDisable with
 * OnEnable. Start is queued for RunPendingStarts, and frame hooks wait until it has run. Destroy
 * only marks and queues; FlushDestroys runs the callbacks and frees the memory afterwards. The
 * queues hold Ref handles that are looked up again before use, because a callback can change
 * almost anything here.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/DelayedCalls.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"

namespace engine {

World::World(const TimeState& time, DelayedCalls& calls, RoutineScheduler& routines)
    : time_(time), calls_(calls), routines_(routines) {}

World::~World() {
    // Without callbacks: by now the engine has run DestroyAll, or the process is going away.
    components_.clear();
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    // Links are cut in all objects before any is freed, since clearing objects_ frees them one at
    // a time and a link could then point at one already gone.
    for (auto& object : objects_) {
        object->transform_.parent_ = nullptr;
        object->transform_.children_.clear();
    }
    objects_.clear();
}

// The returned pointer does not own the object: objects_ does, and RemoveDeadEntries frees it once
// it is released.
GameObject* World::CreateObject(std::string name, GameObject* parent) {
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject* object = objects_.back().get();
    if (parent != nullptr) {
        object->transform_.SetParent(&parent->transform_, false);
    }
    return object;
}

// The object owns the component, while components_ keeps a plain pointer in creation order. The
// owner is set before activation because ActivateComponent and the callbacks it runs read it.
void World::Attach(GameObject& object, std::unique_ptr<Component> component) {
    ENGINE_ASSERT(!object.destroying_, "component added to an object that is being destroyed");
    Component& added = *component;
    added.owner_ = &object;
    object.components_.push_back(std::move(component));
    ++object.componentSerial_;
    ++GameObject::structureSerial_;
    components_.push_back(&added);
    if (batchDepth_ > 0) {
        // The flag, not just the waiting list, holds the component back: SetActive or SetEnabled
        // during the batch also reach ActivateComponent, which returns early while it is set.
        added.awaitingBatch_ = true;
        batchComponents_.emplace_back(&added);
    } else {
        ActivateComponent(added);
    }
}

void World::EndBatch() {
    ENGINE_ASSERT(batchDepth_ > 0, "EndBatch without BeginBatch");
    if (--batchDepth_ > 0) {
        return;
    }
    // Taken out first, so that an Awake or OnEnable which opens a batch of its own fills a fresh
    // list instead of the one being walked.
    std::vector<Ref<Component>> waiting = std::move(batchComponents_);
    batchComponents_.clear();
    // All flags are cleared before the first activation. An Awake may switch on another object of
    // the same batch, and its components must be able to wake then; the second loop finds them
    // already done and does not repeat their callbacks.
    for (const Ref<Component>& ref : waiting) {
        if (Component* component = ref.Get()) {
            component->awaitingBatch_ = false;
        }
    }
    for (const Ref<Component>& ref : waiting) {
        if (Component* component = ref.Get()) {
            ActivateComponent(*component);
        }
    }
}

// Can be called at any time and does only the steps that are still due. Awake needs just an active
// object, so a disabled component gets it too, but OnEnable and Start wait until it is enabled.
// Flags are set before their callback, so a nested call does not run it twice.
void World::ActivateComponent(Component& component) {
    GameObject& object = *component.owner_;
    auto live = [&] {
        return object.activeInHierarchy_ && !object.destroying_ && !component.destroying_;
    };
    if (component.awaitingBatch_ || !live()) {
        return;
    }
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
        // Awake may have switched off or destroyed its own object or component, so the state is
        // read again before going on.
        if (!live()) {
            return;
        }
    }
    if (component.enabled_ && !component.enableCalled_) {
        component.enableCalled_ = true;
        // Only a component with frame hooks is on the lists; one without leaves them as they are.
        hookListsDirty_ = hookListsDirty_ || component.frameHooks_ != 0;
        component.OnEnable();
    }
    // OnEnable may have disabled the component again, hence the fresh look at enableCalled_.
    // startQueued_ prevents duplicates: off and on again before the next RunPendingStarts still
    // leaves one entry.
    if (component.enableCalled_ && !component.started_ && !component.startQueued_) {
        component.startQueued_ = true;
        pendingStarts_.emplace_back(&component);
    }
}

// OnDisable runs only if OnEnable did. Routines stop only when the whole object goes inactive;
// disabling just the component leaves them running.
void World::DeactivateComponent(Component& component, bool objectGoingInactive) {
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        hookListsDirty_ = hookListsDirty_ || component.frameHooks_ != 0;
        component.OnDisable();
    }
    if (objectGoingInactive) {
        routines_.StopOwnedBy(component);
    }
}

// Under an inactive parent this only records the wish: activeInHierarchy_ stays false until the
// parent comes on, and RefreshHierarchy then picks it up.
void World::SetActive(GameObject& object, bool active) {
    if (object.activeSelf_ == active) {
        return;
    }
    object.activeSelf_ = active;
    RefreshHierarchy(object);
}

// Keeps the rule that an object is active in the hierarchy when its own switch is on and its
// parent is active in the hierarchy. With the parent off and activeSelf_ on, the result is false.
void World::RefreshHierarchy(GameObject& object) {
    const Transform* parent = object.transform_.parent_;
    const bool parentActive = parent == nullptr || parent->Owner().activeInHierarchy_;
    const bool nowActive = parentActive && object.activeSelf_;
    // Descendants depend on this object only through this value, so an unchanged value ends the
    // walk for the whole subtree.
    if (nowActive == object.activeInHierarchy_) {
        return;
    }
    object.activeInHierarchy_ = nowActive;
    // Callbacks may add components or change the hierarchy; walk copies and re-read the state.
    std::vector<Ref<Component>> components;
    components.reserve(object.components_.size());
    for (const auto& component : object.components_) {
        components.emplace_back(component.get());
    }
    for (const Ref<Component>& ref : components) {
        Component* component = ref.Get();
        if (component == nullptr) {
            continue;
        }
        // Read again for each component: an earlier callback may have switched the object the
        // other way, and the rest must follow the newest state.
        if (object.activeInHierarchy_) {
            ActivateComponent(*component);
        } else {
            DeactivateComponent(*component, true);
        }
    }
    std::vector<ObjectRef> children;
    for (Transform* child : object.transform_.children_) {
        children.emplace_back(&child->Owner());
    }
    for (const ObjectRef& child : children) {
        // A child that a callback destroyed or moved to another parent is skipped, as it no longer
        // takes its state from this object.
        if (GameObject* live = child.Get();
            live != nullptr && live->transform_.parent_ == &object.transform_) {
            RefreshHierarchy(*live);
        }
    }
}

void World::SetEnabled(Component& component, bool enabled) {
    if (component.enabled_ == enabled) {
        return;
    }
    component.enabled_ = enabled;
    if (enabled) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component, false);
    }
}

// With a delay the object stays fully alive until it is due: at time 10 a delay of 2.5 gives 12.5,
// and destroying_ is set only then. Without one, nothing is freed here either; the callbacks wait
// for FlushDestroys.
void World::Destroy(GameObject& object, float delay) {
    if (object.destroying_) {
        return;
    }
    if (delay > 0.0f) {
        delayedDestroys_.push_back(DelayedDestroy{ObjectRef(&object), time_.time + delay});
        return;
    }
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // The whole subtree is marked at once, so the find methods and ActivateComponent pass it over
    // from now on. Only the root is queued, because DestroyObjectNow collects the tree again.
    for (GameObject* member : tree) {
        member->destroying_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

void World::Destroy(Component& component) {
    if (component.destroying_) {
        return;
    }
    component.destroying_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void World::MarkPersistent(GameObject& object) {
    // Scene unload looks only at top-level objects and takes their children along, so a persistent
    // child would go with its parent if it stayed there.
    if (object.transform_.parent_ != nullptr) {
        Log::Warning("\"" + object.name_ + "\" kept across scenes is moved to the top of the hierarchy");
        object.transform_.SetParent(nullptr, true);
    }
    object.persistent_ = true;
}

void World::RunPendingStarts() {
    // The queue is emptied first, so components switched on by a Start wait for the next call
    // instead of growing the list under this loop.
    std::vector<Ref<Component>> pending = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const Ref<Component>& ref : pending) {
        Component* component = ref.Get();
        if (component == nullptr) {
            continue;
        }
        // Cleared before the checks, since a component skipped below could otherwise never be
        // queued again.
        component->startQueued_ = false;
        if (component->started_ || !component->enableCalled_ || component->destroying_ ||
            component->owner_->destroying_) {
            continue;  // a component switched off before its Start is queued again when switched on
        }
        // Set before the call, so that switching the component off and on inside Start does not
        // queue a second one.
        component->started_ = true;
        component->Start();
    }
}

namespace {

bool Runs(const Component& component) {
    return component.IsActiveAndEnabled();
}

}  // namespace

// The per-frame walks go over the live components whose class overrides the hook, rebuilt only
// after something changed.
// Components made during a walk have not started yet, so the checks skip them anyway.
void World::RefreshHookLists() {
    if (!hookListsDirty_) {
        return;
    }
    hookListsDirty_ = false;
    fixedUpdaters_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    // Walking components_ in creation order gives each list that order. A component that overrides
    // several hooks is put on several lists.
    for (Component* component : components_) {
        if (component->detached_ || !component->enableCalled_) {
            continue;
        }
        if ((component->frameHooks_ & detail::kFixedUpdateHook) != 0) {
            fixedUpdaters_.push_back(component);
        }
        if ((component->frameHooks_ & detail::kUpdateHook) != 0) {
            updaters_.push_back(component);
        }
        if ((component->frameHooks_ & detail::kLateUpdateHook) != 0) {
            lateUpdaters_.push_back(component);
        }
    }
}

// The lists hold plain pointers, which stay valid because components are freed only in
// RemoveDeadEntries. A hook must therefore not call FlushDestroys itself; Destroy is fine, as it
// only queues.
template <class Hook>
void World::CallHook(std::vector<Component*>& list, uint8_t bit, Hook hook) {
    RefreshHookLists();
    // The list stays as it is during the walk: a change marks it for the next walk.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        // Checked at the moment of the call, because an earlier hook in this walk may have
        // switched the component off.
        if ((component->frameHooks_ & bit) != 0 && component->started_ && Runs(*component)) {
            hook(*component);
        }
    }
}

void World::CallFixedUpdate() {
    CallHook(fixedUpdaters_, detail::kFixedUpdateHook, [](Component& c) { c.FixedUpdate(); });
}

void World::CallUpdate() {
    CallHook(updaters_, detail::kUpdateHook, [](Component& c) { c.Update(); });
}

void World::CallLateUpdate() {
    CallHook(lateUpdaters_, detail::kLateUpdateHook, [](Component& c) { c.LateUpdate(); });
}

void World::CollectDueDelayedDestroys() {
    // Kept in place: most frames nothing is due, and the list is not copied for that.
    std::erase_if(delayedDestroys_, [this](const DelayedDestroy& entry) {
        GameObject* object = entry.object.Get();
        if (object == nullptr) {
            return true;
        }
        if (!IsDue(entry.due, time_.time)) {
            return false;
        }
        // Without a delay Destroy adds nothing to delayedDestroys_ and runs no callbacks, so the
        // list does not change while erase_if walks it.
        Destroy(*object);
        return true;
    });
}

// Each round handles single components, then objects, then frees what went. Due delays are
// collected once at the start, so a delayed destroy requested by a callback waits for a later
// flush.
void World::FlushDestroys() {
    CollectDueDelayedDestroys();
    // Callbacks of what goes may destroy more; keep going until nothing is queued.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        std::vector<Ref<Component>> components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (const Ref<Component>& ref : components) {
            // A component whose object is going too is left to DestroyObjectNow, which runs its
            // callbacks along with the rest of the tree.
            if (Component* component = ref.Get(); component != nullptr && !component->owner_->destroying_) {
                DestroyComponentNow(*component);
            }
        }
        std::vector<ObjectRef> objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const ObjectRef& ref : objects) {
            // An object may already have gone with an earlier root of this round, for example when
            // it was moved under that root after being queued.
            if (GameObject* object = ref.Get(); object != nullptr && !object->released_) {
                DestroyObjectNow(*object);
            }
        }
        RemoveDeadEntries();
    }
}

// Lists parents before their children and siblings in order; the destroy callbacks follow that
// order.
void World::CollectTree(GameObject& root, std::vector<GameObject*>& tree) {
    tree.push_back(&root);
    for (Transform* child : root.transform_.children_) {
        CollectTree(child->Owner(), tree);
    }
}

void World::ReleaseCallsAndRoutines(Component& component) {
    calls_.RemoveOwnedBy(component);
    routines_.StopOwnedBy(component);
}

// Works in passes over the whole tree: every OnDisable, then every OnDestroy, then cleanup and
// detaching. An OnDestroy can thus still reach the tree's other objects, already disabled.
void World::DestroyObjectNow(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    std::vector<ObjectRef> refs(tree.begin(), tree.end());
    for (const ObjectRef& ref : refs) {
        if (GameObject* object = ref.Get()) {
            object->destroying_ = true;
            object->released_ = true;
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& component = *object->components_[i];
                if (component.enableCalled_) {
                    // The walk lists need no rebuild for this, since RemoveDeadEntries takes the
                    // detached components out of them.
                    component.enableCalled_ = false;
                    component.OnDisable();
                }
            }
        }
    }
    for (const ObjectRef& ref : refs) {
        if (GameObject* object = ref.Get()) {
            for (size_t i = 0; i < object->components_.size(); ++i) {
                Component& component = *object->components_[i];
                ++object->componentSerial_;
                ++GameObject::structureSerial_;
                // OnDestroy is owed only to a component that had Awake. One destroyed on its own
                // earlier in the round is still in this list, and detached_ keeps it from a second
                // call.
                if (component.awoken_ && !component.detached_) {
                    component.detached_ = true;
                    component.OnDestroy();
                }
                component.detached_ = true;
            }
        }
    }
    for (const ObjectRef& ref : refs) {
        if (GameObject* object = ref.Get()) {
            for (const auto& component : object->components_) {
                // Done after all callbacks, so calls and routines that OnDisable or OnDestroy
                // started are removed as well.
                ReleaseCallsAndRoutines(*component);
            }
            object->transform_.DetachFromParent();
        }
    }
    // Anything parented under a dying object during its callbacks survives at the top level.
    for (const ObjectRef& ref : refs) {
        if (GameObject* object = ref.Get()) {
            // A copy, because detaching a stray changes children_. The tree's own members were
            // detached above, so only newcomers are left.
            std::vector<Transform*> strays = object->transform_.children_;
            for (Transform* stray : strays) {
                stray->DetachFromParent();
                RefreshHierarchy(stray->Owner());
            }
        }
    }
}

void World::DestroyComponentNow(Component& component) {
    if (component.enableCalled_) {
        component.enableCalled_ = false;
        component.OnDisable();
    }
    ++component.owner_->componentSerial_;
    ++GameObject::structureSerial_;
    if (component.awoken_ && !component.detached_) {
        component.detached_ = true;
        component.OnDestroy();
    }
    component.detached_ = true;
    // The owner stays, so RemoveDeadEntries has to search the objects' own lists for this
    // component.
    componentsLeftObjects_ = true;
    ReleaseCallsAndRoutines(component);
}

// The order matters: plain pointers are dropped first, while detached_ can still be read through
// them, and only then do the owning lists free the components and objects.
void World::RemoveDeadEntries() {
    const auto detached = [](const Component* component) {
        return component->detached_;
    };
    std::erase_if(components_, detached);
    // The walk lists lose what went and keep their order: what a rebuild would give them.
    std::erase_if(fixedUpdaters_, detached);
    std::erase_if(updaters_, detached);
    std::erase_if(lateUpdaters_, detached);
    std::erase_if(pendingStarts_, [](const Ref<Component>& ref) { return !ref.IsValid() || ref->detached_; });
    // Whole objects that went take their components with them; only a component destroyed on
    // its own leaves a dead entry in a live object's list.
    if (componentsLeftObjects_) {
        componentsLeftObjects_ = false;
        for (auto& object : objects_) {
            if (!object->released_) {
                std::erase_if(object->components_,
                              [](const auto& component) { return component->detached_; });
            }
        }
    }
    std::erase_if(objects_, [](const auto& object) { return object->released_; });
}

void World::DestroySceneObjects() {
    // Objects made by callbacks during the unload go too; give up after a few rounds rather than loop.
    for (int round = 0; round < 4; ++round) {
        bool any = false;
        // Destroy only marks and queues, so objects_ does not change during this loop. If an
        // OnDestroy creates an object, the next round takes it, and a round that finds none is the
        // last.
        for (auto& object : objects_) {
            if (object->transform_.parent_ == nullptr && !object->persistent_ && !object->destroying_) {
                Destroy(*object);
                any = true;
            }
        }
        FlushDestroys();
        if (!any) {
            break;
        }
    }
    // Delays still pending are dropped, those of persistent objects included.
    delayedDestroys_.clear();
}

void World::DestroyAll() {
    for (auto& object : objects_) {
        object->persistent_ = false;
    }
    DestroySceneObjects();
    pendingStarts_.clear();
}

bool World::Findable(const GameObject& object) {
    return object.activeInHierarchy_ && !object.destroying_;
}

// Objects are searched in creation order, so the oldest active match wins; null means there is
// none.
GameObject* World::FindWithTag(std::string_view tag) const {
    for (const auto& object : objects_) {
        if (Findable(*object) && object->tag_ == tag) {
            return object.get();
        }
    }
    return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (const auto& object : objects_) {
        if (Findable(*object) && object->tag_ == tag) {
            found.push_back(object.get());
        }
    }
    return found;
}

GameObject* World::FindByName(std::string_view name) const {
    for (const auto& object : objects_) {
        if (Findable(*object) && object->name_ == name) {
            return object.get();
        }
    }
    return nullptr;
}

}  // namespace engine
