/*
 * Passes one on or off call to each trap of the group in list order, skipping references that are
 * not valid.
 */
#include "minigames/arena/ufo/PoolTrapGroupscript.h"

#include "minigames/arena/ufo/PoolTrapScript.h"

namespace minigames {

void PoolTrapGroupscript::Activate() {
    for (const engine::Ref<PoolTrapScript>& trap : PoolScript) {
        if (trap.IsValid()) {
            trap->TrapOn();
        }
    }
}

void PoolTrapGroupscript::Deactivate() {
    for (const engine::Ref<PoolTrapScript>& trap : PoolScript) {
        if (trap.IsValid()) {
            trap->TrapOff();
        }
    }
}

}  // namespace minigames
