#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {

class Component;
class World;

// A scene object: name, tag, layer, active flag, a transform and an ordered list of components.
class GameObject final : public Object {
public:
    // Creates an object in the running scene (active, at the origin, under `parent` if given).
    static GameObject* Create(std::string name, GameObject* parent = nullptr);

    // Active objects only, in creation order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    static GameObject* Find(std::string_view name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // True from the Destroy call until the object is gone at the end of the frame.
    bool IsDestroying() const { return destroying_; }
    bool IsPersistent() const;

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    GameObject* Parent() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        SetFrameHooks(*raw, detail::FrameHooksOf<T>(), detail::PhysicsHooksOf<T>());
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get());
                match != nullptr && !IsDetached(*component)) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get());
                match != nullptr && !IsDetached(*component)) {
                found.push_back(match);
            }
        }
        return found;
    }

    // Self first, then the children depth-first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.Children()) {
            if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Self first, then each ancestor.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // Changes whenever a component is added or goes: what a component lookup found stays right
    // while it stands still.
    uint64_t ComponentSerial() const { return componentSerial_; }
    // Changes whenever any object anywhere gains or loses a component or a parent: what a lookup
    // up or down the tree found stays right while it stands still.
    static uint64_t StructureSerial() { return structureSerial_; }
    // The physics events (detail::PhysicsHook bits) a component added to it may listen for;
    // components that have gone since still count.
    uint8_t PhysicsHooks() const { return physicsHooks_; }
    // Counts the components added anywhere that listen for physics events: while it stands still,
    // what any object may listen for stands still too.
    static uint64_t PhysicsListenersAdded() { return physicsListenersAdded_; }

    ~GameObject() override;

private:
    friend class World;
    GameObject(World& world, std::string name);

    friend class Transform;
    void Attach(std::unique_ptr<Component> component);
    void SetFrameHooks(Component& component, uint8_t frameHooks, uint8_t physicsHooks);
    void ParentChanged();
    static bool IsDetached(const Component& component);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (Transform* child : transform_.Children()) {
            child->Owner().CollectInChildren(found, includeInactive);
        }
    }

    World& world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool released_ = false;  // its callbacks have run; deleted when the destroy pass ends
    bool persistent_ = false;
    uint8_t physicsHooks_ = 0;  // of every component added
    uint64_t componentSerial_ = 1;
    inline static uint64_t structureSerial_ = 1;
    static uint64_t physicsListenersAdded_;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

// Shows or hides an object that may be gone (then nothing happens).
inline void SetActive(const ObjectRef& object, bool active) {
    if (GameObject* live = object.Get()) {
        live->SetActive(active);
    }
}

}  // namespace engine
