/*
 * Keeps sprite ids in a map of maps, category first and then label, and looks them up without
 * creating entries.
 */
#include "engine/render/SpriteCategories.h"

#include <utility>

namespace engine {

void SpriteCategories::Add(const std::string& category, const std::string& label, std::string spriteId) {
    // Adding the same category and label again replaces the id.
    table_[category][label] = std::move(spriteId);
}

const std::string* SpriteCategories::Find(std::string_view category, std::string_view label) const {
    auto labels = table_.find(category);
    if (labels == table_.end()) {
        return nullptr;
    }
    auto entry = labels->second.find(label);
    return entry == labels->second.end() ? nullptr : &entry->second;
}

}  // namespace engine
