/*
 * Latches on the first player contact and starts the linked mover, if there is one.
 */
#include "shell/decor/HazardTrigger.h"

#include "engine/physics/Collider2D.h"

namespace shell {

void HazardTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ChackPlayer || !other.CompareTag("Player")) {
        return;
    }
    // Set before MS is checked, so the first entry counts even without a mover.
    ChackPlayer = true;
    if (MS.IsValid()) {
        MS->IsMove = true;
    }
}

}  // namespace shell
