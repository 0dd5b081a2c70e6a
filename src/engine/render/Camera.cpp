/*
 * Holds the size and background of a view and converts points between world and screen. Both
 * conversions take their extents from View, so they undo each other in x and y for the same
 * viewport. Enabling registers the camera with the render system and disabling takes it out again.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Camera::Camera(CameraDef def) : system_(&RenderSystem::Get()) {
    SetOrthographicSize(def.orthographicSize);
    SetBackground(def.background);
}

Camera::~Camera() {
    // After OnDisable the camera is already unregistered, so only one destroyed while still
    // enabled is taken out here.
    if (registered_) {
        system_->Unregister(*this);
    }
}

Camera* Camera::Main() {
    return RenderSystem::Get().MainCamera();
}

void Camera::SetOrthographicSize(float halfHeight) {
    // Negated so that NaN is refused too. size_ starts at 5 and stays above 0, which WorldToScreen
    // relies on when it divides by the half extents.
    if (!(std::isfinite(halfHeight) && halfHeight > 0.0f)) {
        Log::Error("camera size " + std::to_string(halfHeight) + " is not above 0; kept at " +
                   std::to_string(size_));
        return;
    }
    size_ = halfHeight;
}

void Camera::SetBackground(Color color) {
    if (!color.IsValid()) {
        Log::Error("camera background colour outside 0-1; clamped");
    }
    background_ = color.Clamped();
}

glm::vec2 Camera::Center() const {
    const glm::vec3 position = GetTransform().Position();
    return {position.x, position.y};
}

RenderView Camera::View(float aspect) const {
    RenderView view;
    view.hasCamera = true;
    view.center = Center();
    view.halfHeight = size_;
    // Size 5 at aspect 2 gives a half width of 10; an aspect that is not above 0 gives a square
    // view.
    view.halfWidth = size_ * (aspect > 0.0f ? aspect : 1.0f);
    view.background = background_;
    return view;
}

glm::vec2 Camera::WorldToScreen(glm::vec3 world, glm::vec2 viewportSize) const {
    if (viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) {
        return glm::vec2(0.0f);
    }
    const RenderView view = View(viewportSize.x / viewportSize.y);
    // With half extents 10 by 5 around the origin and a 200 by 100 viewport, world (5, 0) becomes
    // (0.5, 0) here and pixel (150, 50) below.
    const glm::vec2 relative = (glm::vec2(world) - view.center) / glm::vec2(view.halfWidth, view.halfHeight);
    return (relative * 0.5f + 0.5f) * viewportSize;
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen, glm::vec2 viewportSize) const {
    if (viewportSize.x <= 0.0f || viewportSize.y <= 0.0f) {
        return glm::vec3(Center(), 0.0f);
    }
    const RenderView view = View(viewportSize.x / viewportSize.y);
    // Pixel (150, 50) of 200 by 100 goes back to (0.5, 0), from -1 to 1 across the view.
    const glm::vec2 relative = screen / viewportSize * 2.0f - 1.0f;
    return {view.center + relative * glm::vec2(view.halfWidth, view.halfHeight), 0.0f};
}

void Camera::OnEnable() {
    system_->Register(*this);
    registered_ = true;
}

void Camera::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
}

}  // namespace engine
