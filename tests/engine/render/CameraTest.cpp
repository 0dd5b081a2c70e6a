/*
 * Checks which camera counts as the main one, how screen pixels and world points map onto each
 * other, and what view the render list takes from the camera. The tests create their cameras
 * through one helper that names and tags the object first.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"

namespace engine::testing {
namespace {

class CameraModel : public RenderTest {
protected:
    Camera* MakeCamera(const char* name, const char* tag, CameraDef def = {}) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(tag);
        return object->AddComponent<Camera>(def);
    }
};

TEST_F(CameraModel, MainIsTheEnabledCameraOnAnActiveObjectTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Made first, so being the oldest camera is not enough to become the main one.
    MakeCamera("minimap", "Untagged");
    Camera* main = MakeCamera("main", "MainCamera");
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Enabled again before the object is switched off, so the second null result comes from the
    // inactive object alone.
    main->SetEnabled(true);
    main->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraModel, ScreenAndWorldPointsMapThroughTheOrthographicView) {
    Camera* camera = MakeCamera("main", "MainCamera", {.orthographicSize = 5.0f});
    camera->GetTransform().SetPosition({10.0f, -2.0f, -10.0f});
    const glm::vec2 viewport{1280.0f, 720.0f};
    // The view is 10 units high and 16/9 of that wide, centred on the camera.
    EXPECT_EQ(camera->WorldToScreen({10.0f, -2.0f, 0.0f}, viewport), glm::vec2(640.0f, 360.0f));
    // Half the width is 5 * 16 / 9, about 8.89, so this is the point (18.89, 3), the top right
    // corner. It maps to (1280, 720), which means screen y grows upwards.
    const glm::vec2 corner = camera->WorldToScreen({10.0f + 5.0f * 16.0f / 9.0f, 3.0f, 0.0f}, viewport);
    EXPECT_NEAR(corner.x, 1280.0f, 1e-3f);
    EXPECT_NEAR(corner.y, 720.0f, 1e-3f);
    const glm::vec3 world = camera->ScreenToWorld({0.0f, 360.0f}, viewport);
    EXPECT_NEAR(world.x, 10.0f - 5.0f * 16.0f / 9.0f, 1e-4f);
    EXPECT_NEAR(world.y, -2.0f, 1e-5f);
    // Round trip.
    const glm::vec2 screen{123.0f, 456.0f};
    const glm::vec2 back = camera->WorldToScreen(camera->ScreenToWorld(screen, viewport), viewport);
    EXPECT_NEAR(back.x, screen.x, 1e-3f);
    EXPECT_NEAR(back.y, screen.y, 1e-3f);
}

TEST_F(CameraModel, TheListCarriesTheMainCamerasViewAndBadSizesAreRefused) {
    LogCapture log;
    Camera* camera =
        MakeCamera("main", "MainCamera", {.orthographicSize = 6.5f, .background = Color::Black()});
    // A size of zero is refused and logged, and the earlier 6.5 stays in force.
    camera->SetOrthographicSize(0.0f);
    EXPECT_TRUE(log.Contains("camera size"));
    // The argument is the aspect ratio: half the width is 6.5 * 2 = 13.
    const RenderView view = Render().BuildWorldList(2.0f).view;
    EXPECT_TRUE(view.hasCamera);
    EXPECT_EQ(view.halfHeight, 6.5f);
    EXPECT_EQ(view.halfWidth, 13.0f);
    EXPECT_EQ(view.background, Color::Black());
}

}  // namespace
}  // namespace engine::testing
