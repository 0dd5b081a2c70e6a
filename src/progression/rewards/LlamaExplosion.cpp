/*
 * Passes ForcePower to its UiBody in Start; without one, nothing moves.
 */
#include "progression/rewards/LlamaExplosion.h"

namespace progression {

void LlamaExplosion::Start() {
    if (rb.IsValid()) {
        rb->PushUp(ForcePower);
    }
}

}  // namespace progression
