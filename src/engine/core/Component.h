#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/platform/Assert.h"

namespace engine {

class Collider2D;
struct Collision2D;

// Identity of a member function, so delayed calls can be cancelled and asked about by method.
struct MethodKey {
    std::array<unsigned char, 2 * sizeof(void*)> bytes{};

    template <class T>
    static MethodKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(MethodKey::bytes));
        MethodKey key;
        std::memcpy(key.bytes.data(), &method, sizeof(method));
        return key;
    }
    friend bool operator==(const MethodKey&, const MethodKey&) = default;
};

// Behaviour attached to a scene object. The engine calls the hooks below; see the life cycle in
// docs/ARCHITECTURE.md. Every hook is optional.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *owner_; }
    Transform& GetTransform() const { return owner_->GetTransform(); }
    const std::string& Name() const { return owner_->Name(); }
    bool CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, on an active object, not being destroyed. Asked for every component every frame.
    bool IsActiveAndEnabled() const {
        return enableCalled_ && !destroying_ && owner_ != nullptr && owner_->ActiveInHierarchy() &&
               !owner_->IsDestroying();
    }

    template <class T>
    T* GetComponent() const {
        return owner_->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return owner_->GetComponentInChildren<T>(includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        return owner_->GetComponentInParent<T>();
    }

    // Delayed and repeating calls of a member function of this component, in scaled time.
    template <class T>
    void Invoke(void (T::*method)(), float delay) {
        ScheduleCall(MethodKey::Of(method), BindMethod(method), delay, -1.0f);
    }
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float period) {
        ENGINE_ASSERT(period >= 0.0f, "a repeating call needs a period of 0 or more");
        ScheduleCall(MethodKey::Of(method), BindMethod(method), delay, period);
    }
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelCalls(MethodKey::Of(method), true);
    }
    void CancelInvoke() { CancelCalls(MethodKey{}, false); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasCalls(MethodKey::Of(method), true);
    }
    bool IsInvoking() const { return HasCalls(MethodKey{}, false); }

    // Routines run until their first wait at once, then resume from the engine's frame.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Life cycle. Which of the per-frame hooks a component overrides is decided from its type
    // when it is added (GameObject::AddComponent), so a class that overrides none of them costs
    // the frame nothing, and an override may call its base class's hook.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, after each physics step. Whether a class overrides the enter and stay
    // callbacks is decided from its type when it is added, like the per-frame hooks: pairs that
    // nobody listens to get no such events and no contact points.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}

    using PhysicsHook = detail::PhysicsHook;
    // Whether its class overrides the callback of that hook; the others are the empty defaults.
    bool ListensFor(PhysicsHook hook) const { return (physicsHooks_ & static_cast<uint8_t>(hook)) != 0; }

private:
    friend class GameObject;
    friend class World;

    template <class T>
    std::function<void()> BindMethod(void (T::*method)()) {
        static_assert(std::is_base_of_v<Component, T>, "delayed calls name a component's method");
        T* self = dynamic_cast<T*>(this);
        ENGINE_ASSERT(self != nullptr, "delayed call of a method of another class");
        return [self, method] {
            (self->*method)();
        };
    }
    void ScheduleCall(const MethodKey& key, std::function<void()> call, float delay, float period);
    void CancelCalls(const MethodKey& key, bool matchKey);
    bool HasCalls(const MethodKey& key, bool matchKey) const;

    GameObject* owner_ = nullptr;
    uint8_t frameHooks_ = 0;    // set by GameObject::AddComponent
    uint8_t physicsHooks_ = 0;  // likewise
    bool enabled_ = true;
    // Life-cycle bookkeeping, kept by World.
    bool awoken_ = false;
    bool enableCalled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool awaitingBatch_ = false;
    bool destroying_ = false;
    bool detached_ = false;
};

}  // namespace engine
