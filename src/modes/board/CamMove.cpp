/*
 * Each late update first eases the zoom, if one is running, then moves the camera towards its
 * target. The zoom calls only set the goal and restart elapsed; LateUpdate does the work over
 * `duration` seconds. Without a target the zoom still runs but the position stays.
 */
#include "modes/board/CamMove.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace modes {

namespace {

float Lerp(float a, float b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void CamMove::LateUpdate() {
    const float dt = engine::Time::DeltaTime();
    engine::Camera* camera = MyCamera.Get();
    if (transition && camera != nullptr) {
        elapsed += dt / duration;
        // Zooming out runs evenly from Zoom1 to Zoom2; zooming back starts from the current size,
        // so it can begin partway through a zoom-out.
        const float size =
            ZoomCount == 0 ? Lerp(camera->OrthographicSize(), Zoom1, elapsed) : Lerp(Zoom1, Zoom2, elapsed);
        camera->SetOrthographicSize(size);
        if (elapsed > 1.0f) {
            elapsed = 0.0f;
            transition = false;
        }
    }
    const engine::GameObject* target = m_Target.Get();
    if (target == nullptr) {
        return;
    }
    glm::vec3 at = GetTransform().Position();
    const glm::vec3 goal = target->GetTransform().Position();
    for (int axis = 0; axis < 2; ++axis) {
        // Each axis covers a share of the remaining gap, 4% for a dt of 0.02 s, and snaps to the
        // goal once within margin.
        at[axis] = std::abs(at[axis] - goal[axis]) > margin ? Lerp(at[axis], goal[axis], dt / m_DampTime)
                                                            : goal[axis];
        if (bounds) {
            at[axis] = std::clamp(at[axis], minCamPos[axis], maxCamPos[axis]);
        }
    }
    GetTransform().SetPosition(at);
}

void CamMove::ChangeZoom() {
    Zoom2 = 8.0f;
    ZoomCount = 1;
    elapsed = 0.0f;
    transition = true;
}

void CamMove::ChangeZoomPlane() {
    Zoom2 = 10.0f;
    ZoomCount = 1;
    elapsed = 0.0f;
    transition = true;
}

void CamMove::ZoomBack() {
    // Ignored unless zoomed out, so repeated calls cannot restart the ease.
    if (ZoomCount != 1) {
        return;
    }
    ZoomCount = 0;
    elapsed = 0.0f;
    transition = true;
}

void CamMove::Follow(engine::GameObject* target) {
    m_Target = target;
}

}  // namespace modes
