/*
 * Paints its image once, on Awake, so ColorManager::Instance must be set by then; without it the
 * image and NewColor stay as they are.
 */
#include "progression/shop/ColorGiftCheck.h"

#include "shell/seats/ColorManager.h"

namespace progression {

void ColorGiftCheck::Awake() {
    if (!Img.IsValid()) {
        Img = GetComponent<engine::Image>();
    }
    const shell::ColorManager* palette = shell::ColorManager::Instance.Get();
    if (palette == nullptr) {
        return;
    }
    NewColor = palette->Entry(ColorCount);
    if (Img.IsValid()) {
        Img->SetColor(NewColor);
    }
}

}  // namespace progression
