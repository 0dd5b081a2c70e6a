#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace modes {

// The board camera: it glides after the pawn, chest or overview point it is pointed at, kept
// within the board's bounds, and eases between its near and far zoom.
class CamMove : public engine::Component {
public:
    float Zoom1 = 6.5f;
    float Zoom2 = 8.0f;
    int ZoomCount = 0;  // 0 near, 1 far
    float elapsed = 0.0f;
    bool transition = false;
    engine::Ref<engine::Camera> MyCamera;
    float m_DampTime = 0.5f;
    float duration = 4.0f;
    engine::ObjectRef m_Target;
    float margin = 0.02f;
    bool bounds = true;
    glm::vec2 minCamPos{0.0f};
    glm::vec2 maxCamPos{0.0f};

    void LateUpdate() override;

    // Out to the far zoom and back: each zoom-out is matched by exactly one zoom-back, however
    // often either is asked for.
    void ChangeZoom();
    void ChangeZoomPlane();
    void ZoomBack();

    void Follow(engine::GameObject* target);
};

}  // namespace modes
