/*
 * Clamps each base colour a graphic is given, at construction or later, and logs one that is out
 * of range.
 */
#include "engine/ui/Graphic.h"

#include "engine/platform/Log.h"

namespace engine {

Graphic::Graphic(Color color, bool raycastTarget) : raycastTarget_(raycastTarget) {
    SetColor(color);
}

void Graphic::SetColor(Color color) {
    if (!color.IsValid()) {
        Log::Error("UI colour outside 0-1; clamped");
    }
    color_ = color.Clamped();
}

}  // namespace engine
