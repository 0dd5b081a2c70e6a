#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/RenderList.h"

namespace engine {

class RenderSystem;

struct CameraDef {
    float orthographicSize = 5.0f;  // half the view's height, world units
    Color background = Color::FromBytes(49, 77, 121);
};

// An orthographic camera looking down z at its object's x, y. Screen points are pixels of a
// viewport of the given size, origin at the bottom left, y up.
class Camera : public Component {
public:
    explicit Camera(CameraDef def = {});
    ~Camera() override;

    // The enabled camera on an active object tagged "MainCamera", or nullptr.
    static Camera* Main();

    float OrthographicSize() const { return size_; }
    void SetOrthographicSize(float halfHeight);
    Color Background() const { return background_; }
    void SetBackground(Color color);

    glm::vec2 Center() const;
    RenderView View(float aspect) const;
    glm::vec2 WorldToScreen(glm::vec3 world, glm::vec2 viewportSize) const;
    // The world point under a screen point, at z = 0.
    glm::vec3 ScreenToWorld(glm::vec2 screen, glm::vec2 viewportSize) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    RenderSystem* system_;
    bool registered_ = false;
    float size_ = 5.0f;
    Color background_;
};

}  // namespace engine
