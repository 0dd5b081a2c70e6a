#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TintGroup.h"

namespace shell {

// Tints a figure's hat and its other seat-coloured sprites with the seat's palette colour. Black
// would vanish on the dark scenes, so it is drawn (20, 20, 20), and (15, 15, 15) on boards.
class HatsColor : public engine::Component {
public:
    bool IsRed = false;
    bool IsBlue = false;
    bool IsGreen = false;
    bool IsYellow = false;
    std::string HatsColorKey;  // "ColorRed" ... "ColorYellow"
    int ColorCount = 0;
    bool IsLeaderBoard = false;  // the owner sets ColorCount and calls GetColorLeaderBoard
    bool IsAnima = false;        // tint SmI instead of SR
    std::vector<engine::Ref<engine::SpriteRenderer>> SR;
    std::vector<engine::Ref<engine::TintGroup>> SmI;
    engine::Color NewColor = engine::Color::White();

    void Awake() override;
    void Start() override;

    void GetColor();
    // A board row: ColorCount as the owner set it, or a random colour (never white) when it is 0.
    void GetColorLeaderBoard();

private:
    void TintSprites();
};

}  // namespace shell
