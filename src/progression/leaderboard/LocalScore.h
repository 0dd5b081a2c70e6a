#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shell {
class HatsController;
class PlayerColorCheck;
}  // namespace shell

namespace progression {

// One row of the seat score table: the seat's place, name, dressed figure and score, on a band
// of the seat's colour. It reads the seat's dress a moment after each time it is shown, so the
// table has numbered the rows first and a change made in the shop shows at the next opening.
class LocalScore : public engine::Component {
public:
    static constexpr float kDressDelay = 0.01f;

    int PlayerNum = 0;  // 1-4: Red, Blue, Green, Yellow
    std::string PlayerKey;
    std::string PlayerName;
    engine::Ref<engine::Text> NameText;
    int BoardScore = 0;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> NumText;
    int HatNum = 0;
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();
    engine::Ref<shell::PlayerColorCheck> PlayerColorCheck;
    engine::Ref<shell::HatsController> HatsController;
    engine::Ref<engine::Image> BGImage;
    engine::Ref<engine::Image> LineImage;
    engine::Color Color1 = engine::Color::White();
    engine::Color Color2 = engine::Color::White();
    bool IsStart = false;

    void Start() override;
    void OnEnable() override;

    void SetPropertis();
    void SetLineColor();
    void SetValue();
    void SetColor1();
    void SetColor2();
};

}  // namespace progression
