/*
 * Turns a category and label into a sprite id and hands it to the sprite renderer on the same
 * object. Awake and SetCategoryAndLabel both end in Apply, which stops with a logged error when
 * the entry or the renderer is lacking.
 */
#include "engine/render/SpriteResolver.h"

#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

SpriteResolver::SpriteResolver(SpriteResolverDef def)
    : table_(std::move(def.table)), category_(std::move(def.category)), label_(std::move(def.label)) {}

void SpriteResolver::Awake() {
    if (!category_.empty()) {
        Apply();
    }
}

bool SpriteResolver::SetCategoryAndLabel(std::string category, std::string label) {
    // The new pair is kept even when Apply fails, so Category and Label may name an entry that is
    // not the one shown.
    category_ = std::move(category);
    label_ = std::move(label);
    return Apply();
}

bool SpriteResolver::Apply() {
    // A resolver without a table is treated like one whose table lacks the entry.
    const std::string* sprite = table_ ? table_->Find(category_, label_) : nullptr;
    if (sprite == nullptr) {
        Log::Error("sprite resolver on \"" + Name() + "\": no sprite for \"" + category_ + "\" / \"" +
                   label_ + "\"");
        return false;
    }
    SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (renderer == nullptr) {
        Log::Error("sprite resolver on \"" + Name() + "\" has no sprite renderer beside it");
        return false;
    }
    renderer->SetSprite(*sprite);
    return true;
}

}  // namespace engine
