/*
 * Holds a panel's fade and input switches, passing the constructor's alpha through the same check
 * as later changes.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

CanvasGroup::CanvasGroup(CanvasGroupDef def)
    : interactable_(def.interactable), blocksRaycasts_(def.blocksRaycasts) {
    SetAlpha(def.alpha);
}

void CanvasGroup::SetAlpha(float alpha) {
    if (!(std::isfinite(alpha) && alpha >= 0.0f && alpha <= 1.0f)) {
        Log::Error("canvas group alpha " + std::to_string(alpha) + " is outside 0-1; clamped");
        // 1.5 becomes 1 and -0.2 becomes 0, while NaN and both infinities become 1.
        alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 1.0f;
    }
    alpha_ = alpha;
}

}  // namespace engine
