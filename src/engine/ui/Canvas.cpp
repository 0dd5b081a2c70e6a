/*
 * Keeps a canvas registered with the UI system while it is enabled; the destructor unregisters it
 * only if OnDisable has not done so already.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UiSystem.h"

namespace engine {

Canvas::Canvas(CanvasDef def)
    : system_(&UiSystem::Get()), sortOrder_(def.sortOrder), sequence_(system_->NextSequence()) {}

Canvas::~Canvas() {
    if (registered_) {
        system_->Unregister(*this);
    }
}

void Canvas::OnEnable() {
    system_->Register(*this);
    registered_ = true;
}

void Canvas::OnDisable() {
    system_->Unregister(*this);
    registered_ = false;
}

}  // namespace engine
