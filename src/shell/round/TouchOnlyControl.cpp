#include "shell/round/TouchOnlyControl.h"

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
    auto* group = GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        return;
    }
    group->SetAlpha(engine::UiSystem::Get().Focus().PointerInUse() ? 1.0f : 0.0f);
}

}  // namespace shell
