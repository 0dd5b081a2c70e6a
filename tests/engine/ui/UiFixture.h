/*
 * Gives UI tests a canvas in a running scene and short ways to place elements on it and touch
 * them. Panel builds on Element, and MakeButton on Panel, so they share one rule for positions,
 * and the pointer helpers take points in the same units. Pointer events go straight to the event
 * system, without a window or real input.
 */
#pragma once

#include <string>

#include "engine/core/CoreFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine::testing {

// An empty running scene with one canvas, and helpers that place an element by its rect measured
// from its parent's bottom-left corner (canvas units, y up).
class UiTest : public CoreTest {
protected:
    // The base is constructed first, so the scene is there when the canvas object is created.
    UiTest() : canvas_(MakeCanvas("Canvas")) {}

    static GameObject* MakeCanvas(const std::string& name, int sortOrder = 0) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>(CanvasDef{.sortOrder = sortOrder});
        return object;
    }

    // Both anchors sit on the parent's bottom-left corner, so the size is sizeDelta alone and the
    // position is the rect's centre. {{100, 100}, {300, 140}} gives position (200, 120) and size
    // (200, 40).
    static GameObject* Element(const std::string& name, GameObject* parent, Rect rect) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<RectTransform>(RectTransformDef{.anchorMin = {0.0f, 0.0f},
                                                             .anchorMax = {0.0f, 0.0f},
                                                             .anchoredPosition = rect.Center(),
                                                             .sizeDelta = rect.Size()});
        return object;
    }

    static Image* Panel(const std::string& name, GameObject* parent, Rect rect) {
        return Element(name, parent, rect)->AddComponent<Image>();
    }

    // A button with an image; each click counts.
    Button* MakeButton(const std::string& name, GameObject* parent, Rect rect, int* clicks) {
        auto* button = Panel(name, parent, rect)->GetGameObject().AddComponent<Button>();
        // The listener keeps the pointer, so the caller's counter must outlive the last click.
        button->onClick.push_back([clicks] { ++*clicks; });
        return button;
    }

    static EventSystem& Events() { return UiSystem::Get().Events(); }

    static void Tap(int pointer, glm::vec2 position) {
        Events().PointerDown(pointer, position);
        Events().PointerUp(pointer, position);
    }

    // An empty result means that nothing was hit.
    static std::string NameAt(glm::vec2 position) {
        const GameObject* hit = Events().ObjectUnderPoint(position);
        return hit != nullptr ? hit->Name() : "";
    }

    GameObject* canvas_;
};

}  // namespace engine::testing
