#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"

namespace shell {

// Tints a menu image with a seat's palette colour: the seat chosen by one of the four flags, or
// the colour key the scene gives. Black stays pure black here. The shop calls GetColor() after a
// colour change; the image also re-reads its colour each time it is shown again.
class MenuUiColor : public engine::Component {
public:
    std::string PlayerKey;
    bool IsRed = false;
    bool IsBlue = false;
    bool IsGreen = false;
    bool IsYellow = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    void GetColor();
    engine::Color CurrentColor() const { return NewColor; }

private:
    engine::Image* Img = nullptr;
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();
    int EnableCount = 0;
};

}  // namespace shell
