/*
 * Shows a cell's flash and plays its step sound, then hides the flash after kFlashTime; a further
 * step during the flash restarts that wait.
 */
#include "modes/board/BoardCircleScript.h"

namespace modes {

void BoardCircleScript::ChangeColor() {
    if (IsStatic) {
        return;
    }
    engine::SetActive(SR, true);
    if (Source.IsValid() && MySound) {
        Source->SetPitch(1.0f);
        Source->SetVolume(0.2f);
        Source->PlayOneShot(MySound);
    }
    CancelInvoke(&BoardCircleScript::FlashOff);
    Invoke(&BoardCircleScript::FlashOff, kFlashTime);
}

void BoardCircleScript::FlashOff() {
    engine::SetActive(SR, false);
}

}  // namespace modes
