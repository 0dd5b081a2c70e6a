#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/TextRenderer.h"

namespace shell {

// Tints a floating score label with the colour of the seat that scored; black becomes grey 75.
// The caller sets ColorName, writes the text and calls GetColor.
class CandyTextColor : public engine::Component {
public:
    engine::Ref<engine::TextRenderer> MyText;
    std::string ColorName;  // the seat's colour key, "ColorRed" ... "ColorYellow"
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();
    bool IsRythmGame = false;  // colour the label as soon as it starts

    void Start() override;

    void GetColor();
};

}  // namespace shell
