#include "modes/board/InventoryButtonScript.h"

namespace modes {

void InventoryButtonScript::Inventory() {
    const bool open = ImageNum == 0;
    Show(open ? 1 : 0);
    engine::SetActive(CubeObject, !open);
    engine::SetActive(ItemsCanvas, open);
    const engine::AudioClipPtr& clip = open ? ButtonNext : ButtonBack;
    if (Source.IsValid() && clip) {
        Source->PlayOneShot(clip);
    }
}

void InventoryButtonScript::OnDisable() {
    // The die is left as the turn has it: a bonus brings it back when its action ends.
    Show(0);
    engine::SetActive(ItemsCanvas, false);
}

void InventoryButtonScript::Show(int image) {
    ImageNum = image;
    if (engine::Image* button = ButtonImg.Get()) {
        button->SetSprite(BagImg[static_cast<size_t>(image)]);
    }
}

}  // namespace modes
