#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace progression {

// A palette swatch: the image shows palette entry ColorCount as it is, black included.
class ColorGiftCheck : public engine::Component {
public:
    engine::Ref<engine::Image> Img;
    int ColorCount = 1;
    engine::Color NewColor = engine::Color::White();

    void Awake() override;
};

}  // namespace progression
