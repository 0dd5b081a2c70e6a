/*
 * Checks how anchors, pivot, position and size delta become a rectangle on the 1920 x 1080 canvas,
 * and how scale and rotation change its bounds. Along each axis the size is the anchor span times
 * the parent's size plus the size delta, and the pivot is placed at its share of the anchor span
 * plus the anchored position. Both GetRect and CanvasBounds are in canvas units, and CanvasBounds
 * takes in scale and rotation as well.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"

namespace engine::testing {
namespace {

class RectLayout : public UiTest {};

// Compares edge by edge with a tolerance of a thousandth of a unit, since the rects come from
// float arithmetic.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.max.x, expected.max.x, 1e-3f);
    EXPECT_NEAR(actual.max.y, expected.max.y, 1e-3f);
}

TEST_F(RectLayout, AnchorsPivotPositionAndSizeDeltaPlaceTheRectInItsParent) {
    struct Case {
        const char* what;
        RectTransformDef def;
        Rect expected;
    };
    // For the last case the anchors span 480 to 1440 across. The pivot at the left edge goes to
    // 480 + 10 = 490 and the width is 960 + 20 = 980, so the right edge is at 1470.
    const Case cases[] = {
        {"centred by default", {}, {{910, 490}, {1010, 590}}},
        {"stretched over the parent",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {0, 0}},
         {{0, 0}, {1920, 1080}}},
        {"stretched with a margin",
         {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = {-40, -20}},
         {{20, 10}, {1900, 1070}}},
        {"top-left corner",
         {.anchorMin = {0, 1},
          .anchorMax = {0, 1},
          .pivot = {0, 1},
          .anchoredPosition = {30, -40},
          .sizeDelta = {200, 100}},
         {{30, 940}, {230, 1040}}},
        {"bottom-right corner",
         {.anchorMin = {1, 0},
          .anchorMax = {1, 0},
          .pivot = {1, 0},
          .anchoredPosition = {-10, 10},
          .sizeDelta = {50, 60}},
         {{1860, 10}, {1910, 70}}},
        {"a bar across the middle",
         {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .anchoredPosition = {0, 100}, .sizeDelta = {0, 80}},
         {{0, 600}, {1920, 680}}},
        {"a span with its pivot at the corner",
         {.anchorMin = {0.25f, 0.25f},
          .anchorMax = {0.75f, 0.75f},
          .pivot = {0, 0},
          .anchoredPosition = {10, 0},
          .sizeDelta = {20, 20}},
         {{490, 270}, {1470, 830}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* rect = GameObject::Create(c.what, canvas_)->AddComponent<RectTransform>(c.def);
        ExpectRect(rect->GetRect(), c.expected);
        // With no scale or rotation, both methods must give the same rectangle.
        ExpectRect(rect->CanvasBounds(), c.expected);
    }
}

TEST_F(RectLayout, ChildrenLayOutInTheirParentsRectThroughPlainObjects) {
    auto* panel =
        GameObject::Create("panel", canvas_)
            ->AddComponent<RectTransform>(RectTransformDef{
                .anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {400, 200}});
    // An object without a rect is passed over: the child's parent rect is the panel's.
    GameObject* group = GameObject::Create("group", &panel->GetGameObject());  // no RectTransform
    auto* child =
        GameObject::Create("child", group)
            ->AddComponent<RectTransform>(RectTransformDef{
                .anchorMin = {1, 0}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .sizeDelta = {50, -20}});
    // The panel covers (0, 880) to (400, 1080). The child's height is 200 - 20 = 180 around the
    // middle at 980, so it runs from 890 to 1070, and its right edge sits on the panel's at 400.
    ExpectRect(child->GetRect(), {{350, 890}, {400, 1070}});
    ExpectRect(child->ParentRect(), {{0, 880}, {400, 1080}});
    EXPECT_EQ(child->GetCanvas(), canvas_->GetComponent<Canvas>());
}

TEST_F(RectLayout, LocalScaleAndZRotationApplyAroundThePivotToChildrenToo) {
    auto* bar = GameObject::Create("bar", canvas_)
                    ->AddComponent<RectTransform>(RectTransformDef{.anchorMin = {0, 0},
                                                                   .anchorMax = {0, 0},
                                                                   .pivot = {0, 0.5f},
                                                                   .anchoredPosition = {100, 150},
                                                                   .sizeDelta = {200, 100}});
    auto* tip = GameObject::Create("tip", &bar->GetGameObject())
                    ->AddComponent<RectTransform>(RectTransformDef{
                        .anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {10, 10}});
    // A time bar at half its width keeps its left end.
    bar->GetTransform().SetLocalScale({0.5f, 1.0f, 1.0f});
    ExpectRect(bar->CanvasBounds(), {{100, 100}, {200, 200}});
    // Unscaled, the tip spans 295 to 305. Its distance from the bar's pivot at x = 100 is halved:
    // 195 becomes 97.5 and 205 becomes 102.5.
    ExpectRect(tip->CanvasBounds(), {{197.5f, 145}, {202.5f, 155}});
    // A quarter turn about the pivot.
    bar->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    bar->GetTransform().SetLocalEulerAngles({0, 0, 90});
    // The turn maps an offset (x, y) from the pivot to (-y, x). The bar's 0 to 200 along x becomes
    // its height, and its -50 to 50 along y becomes its width.
    ExpectRect(bar->CanvasBounds(), {{50, 150}, {150, 350}});
    const glm::vec2 tipCentre = tip->CanvasBounds().Center();
    EXPECT_NEAR(tipCentre.x, 100.0f, 1e-3f);
    EXPECT_NEAR(tipCentre.y, 350.0f, 1e-3f);
}

TEST_F(RectLayout, BadValuesAreLoggedAndKept) {
    LogCapture log;
    auto* rect = GameObject::Create("r", canvas_)->AddComponent<RectTransform>();
    rect->SetSizeDelta({std::nanf(""), 3.0f});
    // One bad component refuses the whole call: the valid height of 3 is not taken either, and the
    // default of 100 by 100 stays.
    EXPECT_EQ(rect->SizeDelta(), glm::vec2(100.0f));
    EXPECT_TRUE(log.Contains("rect size"));
}

}  // namespace
}  // namespace engine::testing
