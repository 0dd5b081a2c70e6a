#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/SpriteCategories.h"

namespace engine {

struct SpriteResolverDef {
    std::shared_ptr<const SpriteCategories> table{};
    std::string category{};  // empty: nothing is picked until SetCategoryAndLabel
    std::string label{};
};

// Picks the sprite of the sprite renderer on its object by category and label from the game's
// table. An entry the table lacks is logged and leaves the sprite as it was.
class SpriteResolver : public Component {
public:
    explicit SpriteResolver(SpriteResolverDef def = {});

    // Returns whether the sprite was set.
    bool SetCategoryAndLabel(std::string category, std::string label);
    const std::string& Category() const { return category_; }
    const std::string& Label() const { return label_; }

    void Awake() override;

private:
    bool Apply();

    std::shared_ptr<const SpriteCategories> table_;
    std::string category_;
    std::string label_;
};

}  // namespace engine
