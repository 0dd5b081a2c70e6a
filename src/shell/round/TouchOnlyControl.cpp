/*
 * Sets the alpha of the object's CanvasGroup to 1 while a pointer is in use and to 0 otherwise,
 * once on waking and then every frame.
 */
#include "shell/round/TouchOnlyControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UiSystem.h"

namespace shell {

void TouchOnlyControl::Awake() {
    Show();
}

void TouchOnlyControl::Update() {
    Show();
}

void TouchOnlyControl::Show() {
    // A lookup that finds no group is remembered too, and is repeated only once the serial moves.
    if (GetGameObject().ComponentSerial() != groupSerial_) {
        groupSerial_ = GetGameObject().ComponentSerial();
        group_ = GetComponent<engine::CanvasGroup>();
    }
    engine::CanvasGroup* group = group_.Get();
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(engine::UiSystem::Get().Focus().PointerInUse() ? 1.0f : 0.0f);
}

}  // namespace shell
