#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/Assert.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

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
    // Enabled, on an active object, not being destroyed.
    bool IsActiveAndEnabled() const;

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

    // Life cycle. The per-frame hooks of this base class tell the engine that a component does
    // not override them, so it stops calling them: an override must not call them either.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { DropHook(kFixedUpdateHook); }
    virtual void Update() { DropHook(kUpdateHook); }
    virtual void LateUpdate() { DropHook(kLateUpdateHook); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics callbacks, after each physics step. As with the per-frame hooks, this base class's
    // enter and stay callbacks tell the engine that a component does not listen for them, so pairs
    // that nobody listens to get no such events and no contact points: an override must not call
    // them either.
    virtual void OnCollisionEnter2D(const Collision2D&) { DropPhysicsHook(PhysicsHook::CollisionEnter); }
    virtual void OnCollisionStay2D(const Collision2D&) { DropPhysicsHook(PhysicsHook::CollisionStay); }
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) { DropPhysicsHook(PhysicsHook::TriggerStay); }
    virtual void OnTriggerExit2D(Collider2D&) {}

    enum class PhysicsHook : uint8_t { CollisionEnter = 1, CollisionStay = 2, TriggerStay = 4 };
    // True until this base class's callback for the event has run.
    bool MayListen(PhysicsHook hook) const { return (physicsHooks_ & static_cast<uint8_t>(hook)) != 0; }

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

    void DropPhysicsHook(PhysicsHook hook) {
        physicsHooks_ &= static_cast<uint8_t>(~static_cast<uint8_t>(hook));
    }
    void DropHook(uint8_t hook) {
        frameHooks_ &= static_cast<uint8_t>(~hook);
        hooksDropped_ = true;
    }
    static inline bool hooksDropped_ = false;  // the engine's hook lists need tidying
    static constexpr uint8_t kFixedUpdateHook = 1;
    static constexpr uint8_t kUpdateHook = 2;
    static constexpr uint8_t kLateUpdateHook = 4;

    GameObject* owner_ = nullptr;
    uint8_t frameHooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
    uint8_t physicsHooks_ = 0xFF;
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
