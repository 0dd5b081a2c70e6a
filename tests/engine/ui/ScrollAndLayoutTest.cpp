/*
 * Tests a scrolling list and a vertical layout group. The scroll tests move a 900-high content
 * behind a 300-high view by drag, fling, wheel or normalized position, and read the result from
 * the content's anchored y, which runs from 0 at the top to 600 at the bottom. The layout tests
 * check exact row rectangles after a layout pass, which runs on a direct UpdateLayout call or with
 * a frame. Rows are stacked downward from the top edge.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::testing {
namespace {

class Scrolling : public UiTest {
protected:
    // A 400 x 300 view at (100, 100) onto a 900-high list pinned to its top.
    ScrollRect* MakeScroll(ScrollMovement movement, bool inertia = false) {
        Image* view = Panel("view", canvas_, {{100, 100}, {500, 400}});
        content_ =
            GameObject::Create("content", &view->GetGameObject())
                ->AddComponent<RectTransform>(RectTransformDef{
                    .anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, 900}});
        return view->GetGameObject().AddComponent<ScrollRect>(
            ScrollRectDef{.content = content_, .movementType = movement, .inertia = inertia});
    }
    // Sends evenly spaced moves, the last one exactly on the end point. No frame runs in between,
    // so the content's movement comes from the pointer events alone.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4) {
        Events().PointerDown(1, from);
        for (int i = 1; i <= steps; ++i) {
            Events().PointerMove(1, from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Events().PointerUp(1, to);
    }
    RectTransform* content_ = nullptr;
};

TEST_F(Scrolling, DraggingMovesTheContentAndTheNormalizedPosition) {
    ScrollRect* scroll = MakeScroll(ScrollMovement::Clamped);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    Drag({300, 150}, {300, 350});
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 200.0f);
    // The position is 1 at the top and 0 at the bottom: 1 - 200 / 600 = 2/3.
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 2.0f / 3.0f, 1e-5f);
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 600.0f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0.0f);  // it scrolls up and down only
}

TEST_F(Scrolling, ClampedContentStopsAtBothEnds) {
    MakeScroll(ScrollMovement::Clamped);
    // Asks for 890 units and gets the 600 there are. The pointer leaves the view on the way and
    // the drag goes on.
    Drag({300, 110}, {600, 1000});
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 600.0f);
    // Each of these drags goes back 280: 600, 320, 40, and then the last one is cut at 0.
    Drag({300, 390}, {300, 110});
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 320.0f);
    Drag({300, 390}, {300, 110});
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 40.0f);
    Drag({300, 390}, {300, 110});
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0.0f);
}

TEST_F(Scrolling, ElasticContentOverstretchesLessThanTheDragAndSpringsBack) {
    MakeScroll(ScrollMovement::Elastic);
    Events().PointerDown(1, {300, 350});
    Events().PointerMove(1, {300, 200});
    // The content starts at its top end, so the whole 200 units of this drag go past the limit,
    // and the content gives way by only part of them.
    Events().PointerMove(1, {300, 150});
    const float stretched = content_->AnchoredPosition().y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -200.0f);
    Events().PointerUp(1, {300, 150});
    // Back within half a second of real time, paused game or not.
    Time::SetTimeScale(0.0f);
    // The spring has to run on unscaled time, since the time scale is 0 here.
    Frames(30);
    EXPECT_NEAR(content_->AnchoredPosition().y, 0.0f, 0.5f);
}

TEST_F(Scrolling, InertiaGlidesOnAfterAFlingAndSlowsDown) {
    MakeScroll(ScrollMovement::Clamped, true);
    Events().PointerDown(1, {300, 150});
    for (int i = 1; i <= 4; ++i) {
        Events().PointerMove(1, {300, 150.0f + 20.0f * static_cast<float>(i)});
        // A frame after each move gives the drag a duration, from which a release speed can be
        // worked out.
        Frames(1);
    }
    Events().PointerUp(1, {300, 230});
    const float released = content_->AnchoredPosition().y;
    Frames(5);
    const float later = content_->AnchoredPosition().y;
    EXPECT_GT(later, released);
    Frames(600);
    // Exactly zero: the glide has to come to a full stop and not just fade towards one.
    EXPECT_EQ(GameObject::Find("view")->GetComponent<ScrollRect>()->Velocity(), glm::vec2(0.0f));
    EXPECT_LE(content_->AnchoredPosition().y, 600.0f);
}

TEST_F(Scrolling, TheWheelScrollsByItsSensitivityAndStopsAtTheEnds) {
    ScrollRect* scroll = MakeScroll(ScrollMovement::Elastic);
    Events().Wheel({300, 250}, {0, -2});
    // Two steps move 120 units, so one step is worth 60 at the default sensitivity.
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 120.0f);
    Events().Wheel({300, 250}, {0, 5});
    // Five steps back would give 120 - 300 = -180. The wheel stops at the end even though this
    // list is elastic.
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0.0f);
    Events().Wheel({900, 250}, {0, -2});  // not over the view
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0.0f);
    std::vector<float> heard;
    scroll->onValueChanged.push_back([&heard](glm::vec2 position) { heard.push_back(position.y); });
    Events().Wheel({300, 250}, {0, -20});
    // 20 steps ask for 1200 units and are cut at 600, which is reported once as position 0.
    EXPECT_EQ(heard, (std::vector<float>{0.0f}));
}

TEST_F(Scrolling, ARowButtonClicksOnATapButADragScrollsInstead) {
    MakeScroll(ScrollMovement::Clamped);
    int clicks = 0;
    // The first row: the content's top 100 units, inside the view at y 300 to 400.
    Button* row = MakeButton("row", &content_->GetGameObject(), {{0, 800}, {400, 900}}, &clicks);
    Tap(1, {300, 350});
    EXPECT_EQ(clicks, 1);
    Events().PointerDown(1, {300, 350});
    Events().PointerMove(1, {300, 355});  // a wobble is still a tap
    Events().PointerUp(1, {300, 355});
    EXPECT_EQ(clicks, 2);
    Drag({300, 310}, {300, 390});
    EXPECT_EQ(clicks, 2);
    // The list moves by the full 80 units, so the distance covered before the drag was recognised
    // is not lost.
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 80.0f);
    // Once the drag takes over, the row must drop its pressed look as well as its click.
    EXPECT_EQ(row->State(), SelectableState::Normal);
}

TEST_F(Scrolling, ContentOutsideTheViewIsNeitherHitNorDrawnUnclipped) {
    MakeScroll(ScrollMovement::Clamped);
    int clicks = 0;
    // Row four sits below the view's bottom edge until the list scrolls.
    MakeButton("row4", &content_->GetGameObject(), {{0, 500}, {400, 600}}, &clicks);
    Panel("underneath", canvas_, {{0, 0}, {100, 100}});
    // Row four covers y 0 to 100 on the canvas, while the view starts at y 100, so this point is
    // on the row but outside the view.
    Tap(1, {300, 50});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(NameAt({300, 50}), "");
    const UiList& list = UiSystem::Get().BuildUiList();
    bool found = false;
    for (const UiItem& item : list.items) {
        if (item.object->Name() == "row4") {
            found = true;
            // The row is still in the draw list and carries the view's rectangle as its clip.
            EXPECT_TRUE(item.clipped);
            EXPECT_EQ(item.clip, (Rect{{100, 100}, {500, 400}}));
        }
    }
    // Without this the test would pass if the row were missing from the list.
    EXPECT_TRUE(found);
}

class Layouts : public UiTest {};

TEST_F(Layouts, AVerticalGroupStacksItsRowsAndAFitterGrowsItToThem) {
    GameObject* list = GameObject::Create("list", canvas_);
    auto* rect = list->AddComponent<RectTransform>(
        RectTransformDef{.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .sizeDelta = {500, 10}});
    // Padding at the sides leaves 500 - 10 - 10 = 480 for the rows, whatever width they were made
    // with. Their own heights are kept.
    list->AddComponent<VerticalLayoutGroup>(
        VerticalLayoutGroupDef{.padding = {.left = 10, .right = 10, .top = 20, .bottom = 30}, .spacing = 5});
    list->AddComponent<ContentSizeFitter>();
    std::vector<RectTransform*> rows;
    for (float height : {50.0f, 100.0f, 40.0f}) {
        rows.push_back(Element("row", list, {{0, 0}, {10, height}})->GetComponent<RectTransform>());
    }
    // An inactive row takes up neither height nor spacing.
    GameObject::Create("hidden row", list)->AddComponent<RectTransform>()->GetGameObject().SetActive(false);
    UiSystem::Get().UpdateLayout();
    EXPECT_FLOAT_EQ(rect->GetRect().Height(), 20 + 50 + 5 + 100 + 5 + 40 + 30);
    // The list's pivot is its top edge, so it grows downward from 1080. The first row starts 20
    // below that, at 1060, and the next one 5 below the first row's bottom at 1010.
    EXPECT_EQ(rows[0]->GetRect(), (Rect{{10, 1010}, {490, 1060}}));
    EXPECT_EQ(rows[1]->GetRect(), (Rect{{10, 905}, {490, 1005}}));
    EXPECT_EQ(rows[2]->CanvasBounds(), (Rect{{10, 860}, {490, 900}}));
    // A row switched off closes the gap at the next layout.
    rows[1]->GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(rows[2]->GetRect(), (Rect{{10, 965}, {490, 1005}}));
    EXPECT_FLOAT_EQ(rect->GetRect().Height(), 20 + 50 + 5 + 40 + 30);
}

TEST_F(Layouts, ChildAlignmentAndSharedHeights) {
    GameObject* column = Element("column", canvas_, {{0, 0}, {300, 300}});
    auto* group = column->AddComponent<VerticalLayoutGroup>(VerticalLayoutGroupDef{
        .childAlignment = TextAnchor::MiddleCenter, .controlChildWidth = false, .controlChildHeight = false});
    RectTransform* a = Element("a", column, {{0, 0}, {100, 50}})->GetComponent<RectTransform>();
    RectTransform* b = Element("b", column, {{0, 0}, {200, 50}})->GetComponent<RectTransform>();
    UiSystem::Get().UpdateLayout();
    // The two rows are 100 high together, so they fill y 100 to 200 of the 300-high column, each
    // centred across at its own width.
    EXPECT_EQ(a->GetRect(), (Rect{{100, 150}, {200, 200}}));
    EXPECT_EQ(b->GetRect(), (Rect{{50, 100}, {250, 150}}));
    // SetDef replaces the whole definition: the width setting left out here returns to its
    // default, and the rows fill the column's width again.
    group->SetDef({.spacing = 20, .controlChildHeight = true});
    UiSystem::Get().UpdateLayout();
    // The height left after the spacing is shared equally: (300 - 20) / 2 = 140 for each row.
    EXPECT_EQ(a->GetRect(), (Rect{{0, 160}, {300, 300}}));
    EXPECT_EQ(b->GetRect(), (Rect{{0, 0}, {300, 140}}));
}

}  // namespace
}  // namespace engine::testing
