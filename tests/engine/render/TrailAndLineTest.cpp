/*
 * Checks which points a trail keeps over time, and which strips trails and lines put into the
 * render list. The trail tests move an object one unit per frame, so a point's x also tells which
 * frame recorded it, and its age can be counted in frames. Some tests look at the stored points,
 * others at the list that List() returns, where an item names a slice of a shared point array by
 * its first index and count.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine::testing {
namespace {

class Strips : public RenderTest {
protected:
    TrailRenderer* MakeTrail(TrailRendererDef def) {
        return GameObject::Create("car")->AddComponent<TrailRenderer>(def);
    }
    // Moves the object one unit right each frame.
    void Drive(TrailRenderer* trail, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The move comes before the frame, so that frame records the new place: the first
            // point lies at x 1, not 0.
            trail->GetTransform().Translate({1.0f, 0.0f, 0.0f});
            Frames(1);
        }
    }
};

TEST_F(Strips, TrailRecordsPositionsAndDropsThoseOlderThanItsTime) {
    TrailRenderer* trail = MakeTrail({.time = 0.1f});
    Drive(trail, 3);
    EXPECT_EQ(trail->PositionCount(), 3);
    // After 0.1 s (6 frames) the first points are gone; the trail is as long as its time.
    Drive(trail, 10);
    // Thirteen frames have brought the object to x 13. The point at x 8 is 5 frames old and stays;
    // the one at x 7 is 6 frames old, a full 0.1 s, and is gone. That leaves 8 to 13.
    EXPECT_EQ(trail->PositionCount(), 6);
    EXPECT_EQ(trail->Points().front().position.x, 8.0f);
    EXPECT_EQ(trail->Points().back().position.x, 13.0f);
    // Standing still adds nothing, and the rest expire.
    Frames(7);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(Strips, TrailStandsStillWhileTheGameIsPaused) {
    TrailRenderer* trail = MakeTrail({.time = 0.1f});
    Drive(trail, 4);
    Time::SetTimeScale(0.0f);
    Frames(30);
    // Thirty frames are five times the trail's life, so the four points survive only because their
    // age follows the scaled time.
    EXPECT_EQ(trail->PositionCount(), 4);
    Time::SetTimeScale(1.0f);
    Frames(10);
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST_F(Strips, TimeZeroClearsTheTrailUntilItIsGivenTimeAgain) {
    TrailRenderer* trail = MakeTrail({.time = 0.5f});
    Drive(trail, 5);
    trail->SetTime(0.0f);
    Drive(trail, 3);
    EXPECT_EQ(trail->PositionCount(), 0);
    EXPECT_TRUE(List().items.empty());
    trail->SetTime(0.5f);
    Drive(trail, 3);
    // Just the three new points count; the five from before the zero do not come back.
    EXPECT_EQ(trail->PositionCount(), 3);
}

TEST_F(Strips, TrailStripRunsFromOldEndToTheObjectWithWidthsAndColours) {
    TrailRenderer* trail = MakeTrail({.time = 1.0f,
                                      .startWidth = 1.0f,
                                      .endWidth = 0.0f,
                                      .startColor = Color::White(),
                                      .endColor = Color::Black(),
                                      .minVertexDistance = 0.0f});
    Drive(trail, 30);  // half a second of points
    trail->GetTransform().Translate({0.5f, 0.0f, 0.0f});
    const RenderList& list = List();
    ASSERT_EQ(list.items.size(), 1u);
    const RenderItem& item = list.items[0];
    ASSERT_EQ(item.count, 31u);  // 30 points and the head at the object
    const RenderPoint& oldest = list.points[item.first];
    const RenderPoint& head = list.points[item.first + item.count - 1];
    EXPECT_EQ(head.position, glm::vec2(30.5f, 0.0f));
    EXPECT_EQ(head.width, 1.0f);
    EXPECT_EQ(head.color, Color::White());
    // The oldest of the 30 points has aged 29 frames out of a life of 60, so it is 29/60 of the
    // way from the start width to the end width, about 0.517. Red fades from 1 to 0 by the same
    // share.
    EXPECT_NEAR(oldest.width, 1.0f - 29.0f / 60.0f, 1e-4f);
    EXPECT_LT(oldest.color.r, 0.55f);
}

TEST_F(Strips, LineInLocalSpaceMovesWithItsObjectAndInterpolatesAlongItsPoints) {
    GameObject* sling = GameObject::Create("sling");
    auto* rope =
        sling->AddComponent<LineRenderer>(LineRendererDef{.positions = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                                                          .useWorldSpace = false,
                                                          .startWidth = 0.2f,
                                                          .endWidth = 0.0f,
                                                          .loop = true});
    sling->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    const RenderList& list = List();
    ASSERT_EQ(list.items.size(), 1u);
    EXPECT_TRUE(list.items[0].loop);
    EXPECT_EQ(list.points[2].position, glm::vec2(2.0f, 3.0f));
    EXPECT_NEAR(list.points[1].width, 0.1f, 1e-6f);
    rope->SetUseWorldSpace(true);
    rope->SetPosition(2, {5.0f, 5.0f, 0.0f});
    // In world space the object's height of 3 is no longer added, otherwise this would be (5, 8).
    EXPECT_EQ(List().points[2].position, glm::vec2(5.0f, 5.0f));
    rope->SetPositionCount(1);
    // One point gives no segment to draw, so the line leaves the list altogether.
    EXPECT_TRUE(List().items.empty());
    EXPECT_THROW(rope->SetPosition(3, {}), std::logic_error);
}

}  // namespace
}  // namespace engine::testing
