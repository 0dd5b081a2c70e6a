#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Component;
class GameObject;

// A template is a named factory: a function that builds a fresh object tree in the running scene
// and returns its root. Components hold templates the way they hold any other scene data.
struct Template {
    std::string name;
    std::function<GameObject*()> build;
    explicit operator bool() const { return static_cast<bool>(build); }
};

// Builds the template's tree; its Awake and OnEnable calls have run when this returns, its Start
// calls come at the next frame, so the caller can still set fields.
GameObject* Instantiate(const Template& from);
GameObject* Instantiate(const Template& from, const glm::vec3& position, const glm::quat& rotation,
                        GameObject* parent = nullptr);

// Takes effect at the end of the frame (or after `delay` seconds of scaled time), children included.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
// Keeps a top-level object, and everything under it, across scene loads.
void DontDestroyOnLoad(GameObject* object);

// Runs its closure as one batch: every component made inside gets Awake/OnEnable when it ends.
void BuildBatch(const std::function<void()>& build);

}  // namespace engine
