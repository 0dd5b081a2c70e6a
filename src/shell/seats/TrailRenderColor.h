#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/TrailRenderer.h"

namespace shell {

// Tints a trail with the seat's palette colour as soon as its object is made; black stays black,
// and with no palette the tint is white.
class TrailRenderColor : public engine::Component {
public:
    engine::Ref<engine::TrailRenderer> TR;  // the trail on this object unless the scene names one
    std::string PlayerKey;                  // "ColorRed" ... "ColorYellow"
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();

    void Awake() override;
};

}  // namespace shell
