/*
 * Activates one randomly drawn entry of CanvasObjects when the component is enabled and
 * deactivates the whole list when it is disabled, so the next draw starts from a cleared set.
 */
#include "shell/menu/MainMenuRandomAnimations.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"

namespace shell {

void MainMenuRandomAnimations::OnEnable() {
    if (CanvasObjects.empty()) {
        return;
    }
    RandomCount = engine::Random::Range(0, static_cast<int>(CanvasObjects.size()));
    if (const engine::ObjectRef& shown = CanvasObjects[static_cast<size_t>(RandomCount)]; shown.IsValid()) {
        shown->SetActive(true);
    }
}

void MainMenuRandomAnimations::OnDisable() {
    for (const engine::ObjectRef& decoration : CanvasObjects) {
        if (decoration.IsValid()) {
            decoration->SetActive(false);
        }
    }
}

}  // namespace shell
