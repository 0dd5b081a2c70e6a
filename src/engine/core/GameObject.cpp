/*
 * Carries out the parts of a scene object that need the World, Engine and Component definitions.
 * Static creation and lookups go to the current engine's world, so they need a live engine, while
 * activation, attachment and parent changes go to the world the object was built in. AddComponent
 * calls SetFrameHooks before Attach, so the world receives a component whose masks are already
 * set.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

uint64_t GameObject::physicsListenersAdded_ = 0;

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return Engine::Current().GetWorld().CreateObject(std::move(name), parent);
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Engine::Current().GetWorld().FindWithTag(tag);
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Engine::Current().GetWorld().FindAllWithTag(tag);
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::Current().GetWorld().FindByName(name);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer " + std::to_string(layer) + " of \"" + name_ + "\" is outside 0-31; kept " +
                   std::to_string(layer_));
        return;
    }
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    world_.SetActive(*this, active);
}

// Only the root's flag decides: a child of a persistent root answers true, and moving it under
// another root can change the answer.
bool GameObject::IsPersistent() const {
    const GameObject* root = this;
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    return root->persistent_;
}

GameObject* GameObject::Parent() const {
    Transform* parent = transform_.Parent();
    return parent != nullptr ? &parent->Owner() : nullptr;
}

void GameObject::ParentChanged() {
    world_.HierarchyChanged(*this);
}

void GameObject::SetFrameHooks(Component& component, uint8_t frameHooks, uint8_t physicsHooks) {
    component.frameHooks_ = frameHooks;
    component.physicsHooks_ = physicsHooks;
    physicsHooks_ |= physicsHooks;
    // Adds one per listening component, however many events it listens for: mask 5 counts once,
    // mask 0 not at all.
    physicsListenersAdded_ += physicsHooks != 0 ? 1 : 0;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    world_.Attach(*this, std::move(component));
}

bool GameObject::IsDetached(const Component& component) {
    return component.detached_;
}

}  // namespace engine
