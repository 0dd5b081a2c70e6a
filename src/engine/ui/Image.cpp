/*
 * Stores an image's settings and looks up its sprite lazily: SpriteIndex searches the library
 * again only when the id or the library's version has changed.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Image::Image(ImageDef def)
    : Graphic(def.color, def.raycastTarget),
      sprite_(std::move(def.sprite)),
      fillMethod_(def.fillMethod),
      fillOrigin_(def.fillOrigin),
      fillClockwise_(def.fillClockwise),
      preserveAspect_(def.preserveAspect) {
    SetFillAmount(def.fillAmount);
}

void Image::SetSprite(std::string id) {
    if (id != sprite_) {
        sprite_ = std::move(id);
        // Marks the cached index as stale, which relies on the library's version not being 0.
        spriteVersion_ = 0;
    }
}

void Image::SetFillAmount(float amount) {
    // Clamping would let a NaN through. A refused value in the constructor leaves the default of
    // 1.
    if (!std::isfinite(amount)) {
        Log::Error("image fill amount is not a number; kept");
        return;
    }
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
}

int Image::SpriteIndex() const {
    SpriteLibrary& library = RenderSystem::Get().Sprites();
    if (spriteVersion_ != library.Version()) {
        spriteIndex_ = sprite_.empty() ? library.Find("Square") : library.Resolve(sprite_);
        spriteVersion_ = library.Version();
    }
    return spriteIndex_;
}

}  // namespace engine
