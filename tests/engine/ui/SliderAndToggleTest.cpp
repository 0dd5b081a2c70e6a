/*
 * Drives a slider and a toggle with made-up pointer events and checks what their listeners hear. A
 * slider test builds its control under the fixture's canvas, presses or drags in canvas units, and
 * then compares the value, the anchors of fill and handle, or seen_, which the listener fills in
 * order. The expected numbers follow from where the pointer falls on the 200-unit track.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine::testing {
namespace {

class Sliders : public UiTest {
protected:
    // A 200 x 40 slider at (100, 100) with a fill and a 20-wide handle inside it.
    Slider* MakeSlider(SliderDef def) {
        GameObject* object = &Panel("slider", canvas_, {{100, 100}, {300, 140}})->GetGameObject();
        auto* fill = GameObject::Create("fill", object)->AddComponent<RectTransform>();
        fill->Stretch();
        auto* handle = GameObject::Create("handle", object)
                           ->AddComponent<RectTransform>(RectTransformDef{
                               .anchorMin = {0, 0}, .anchorMax = {0, 1}, .sizeDelta = {20, 0}});
        handle->GetGameObject().AddComponent<Image>();
        def.fillRect = fill;
        def.handleRect = handle;
        auto* slider = object->AddComponent<Slider>(def);
        // Attached after the component exists, so seen_ holds only changes made from here on.
        slider->onValueChanged.push_back([this](float value) { seen_.push_back(value); });
        return slider;
    }
    void Drag(glm::vec2 from, const std::vector<glm::vec2>& to) {
        Events().PointerDown(1, from);
        for (glm::vec2 point : to) {
            Events().PointerMove(1, point);
        }
        Events().PointerUp(1, to.empty() ? from : to.back());
    }
    std::vector<float> seen_;
};

TEST_F(Sliders, DraggingAlongTheTrackSetsTheValueAndMovesFillAndHandle) {
    Slider* slider = MakeSlider({});
    // The track runs from x = 100 to 300. The press gives (150 - 100) / 200 = 0.25, the moves give
    // 0.75 and, clamped at the end, 1. The release repeats the last point and adds no entry.
    Drag({150, 120}, {{250, 120}, {900, 120}});
    EXPECT_EQ(seen_, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_EQ(slider->Value(), 1.0f);
    Drag({150, 120}, {});
    EXPECT_EQ(GameObject::Find("fill")->GetComponent<RectTransform>()->AnchorMax().x, 0.25f);
    const RectTransform* handle = GameObject::Find("handle")->GetComponent<RectTransform>();
    EXPECT_EQ(handle->AnchorMin().x, 0.25f);
    EXPECT_EQ(handle->CanvasBounds().Center().x, 150.0f);
    // A press on the handle keeps its grip instead of jumping under the finger.
    seen_.clear();
    // The handle is centred on 150 and spans 140 to 160, so this press grips it 5 units off centre
    // and changes nothing. The move to 175 puts the centre at 170: 70 / 200 = 0.35.
    Drag({155, 120}, {{175, 120}});
    EXPECT_EQ(seen_, (std::vector<float>{0.35f}));
}

TEST_F(Sliders, WholeNumbersRoundAndOnlyChangesAreHeard) {
    Slider* slider = MakeSlider({.minValue = 0, .maxValue = 100, .wholeNumbers = true});
    // One whole step is 2 units wide. 112.6 is 6.3 and gives 6, 113.4 is 6.7 and gives 7; the list
    // holds whichever way the 6.5 at 113.0 rounds.
    Drag({100, 120}, {{112.6f, 120}, {113.0f, 120}, {113.4f, 120}, {114.0f, 120}});
    EXPECT_EQ(seen_, (std::vector<float>{6.0f, 7.0f}));
    slider->SetValue(42.4f);
    EXPECT_EQ(slider->Value(), 42.0f);
    seen_.clear();
    // Rounds to the 42 already held, so nothing is heard.
    slider->SetValue(42.2f);
    slider->SetValueWithoutNotify(10.0f);
    EXPECT_TRUE(seen_.empty());
    EXPECT_EQ(slider->Value(), 10.0f);
}

TEST_F(Sliders, DirectionsAndRangesMapTheTrack) {
    Slider* slider = MakeSlider({.minValue = 10, .maxValue = 20, .direction = SliderDirection::RightToLeft});
    // A quarter from the left is three quarters from the right: 10 + 0.75 * 10 = 17.5. The fill
    // then covers the track from 0.25 to its right end.
    Drag({150, 120}, {});
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.75f);
    EXPECT_EQ(GameObject::Find("fill")->GetComponent<RectTransform>()->AnchorMin().x, 0.25f);
    slider->SetDirection(SliderDirection::BottomToTop);
    Drag({200, 130}, {});
    EXPECT_FLOAT_EQ(slider->Value(), 17.5f);
    LogCapture log;
    // The bounds are exchanged to 1 and 5, and the value 17.5 is clamped to the new maximum.
    slider->SetRange(5, 1);
    EXPECT_EQ(slider->MinValue(), 1.0f);
    EXPECT_EQ(slider->Value(), 5.0f);
    EXPECT_TRUE(log.Contains("swapped"));
}

TEST_F(Sliders, ANonInteractableSliderIgnoresDrags) {
    Slider* slider = MakeSlider({.value = 0.5f, .interactable = false});
    Drag({110, 120}, {{120, 120}});
    EXPECT_EQ(slider->Value(), 0.5f);
    EXPECT_TRUE(seen_.empty());
}

class Toggles : public UiTest {};

TEST_F(Toggles, AClickFlipsItShowsTheTickAndTellsTheListeners) {
    Image* box = Panel("tick box", canvas_, {{0, 0}, {80, 80}});
    Image* tick = Panel("tick", &box->GetGameObject(), {{10, 10}, {70, 70}});
    // The tick lies over the tapped point (40, 40); without this it would be the one hit instead
    // of the box.
    tick->SetRaycastTarget(false);
    auto* toggle = box->GetGameObject().AddComponent<Toggle>(ToggleDef{.isOn = true, .checkmark = tick});
    std::vector<bool> heard;
    toggle->onValueChanged.push_back([&heard](bool on) { heard.push_back(on); });
    Tap(1, {40, 40});
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_FALSE(tick->Enabled());
    Tap(1, {40, 40});
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(tick->Enabled());
    // Neither setting the state it already has nor a tap while not interactable may add to heard.
    toggle->SetIsOn(true);
    toggle->SetInteractable(false);
    Tap(1, {40, 40});
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace engine::testing
