/*
 * Builds the reflection in Start and places it again in LateUpdate when PlacingFrame allows.
 */
#include "shell/decor/ActiveWaterReflection.h"

namespace shell {

void ActiveWaterReflection::Start() {
    BuildCopy();
}

void ActiveWaterReflection::LateUpdate() {
    if (PlacingFrame()) {
        PlaceCopy();
    }
}

}  // namespace shell
