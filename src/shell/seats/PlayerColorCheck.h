#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TintGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shell {

// Paints a seat's palette colour on one kind of target (sprites, a figure's tinted parts, UI
// images or the UI text on its own object) and, on a winner display, the seat's name too. Black
// stays black unless BlackColorCheck asks for a grey.
class PlayerColorCheck : public engine::Component {
public:
    bool IsBumperCar = false;    // black becomes grey 50
    bool IsRythmGame = false;    // black becomes grey 135
    bool IsLeaderBoard = false;  // the owner sets ColorCount and calls GetColorLeaderBoard
    bool BlackColorCheck = false;
    bool IsBoardGame = false;  // also hands the number to the ColorCountReceiver (pawn) on this object
    bool IsUI = false;         // targets: Img
    bool IsAnima = false;      // targets: SmI
    bool isText = false;       // target: the UI text on this object
    std::vector<engine::Ref<engine::SpriteRenderer>> SR;
    std::vector<engine::Ref<engine::TintGroup>> SmI;
    std::vector<engine::Ref<engine::Image>> Img;
    std::string PlayerKey;  // "ColorRed" ... "ColorYellow"
    int ColorCount = 0;
    engine::Color NewColor = engine::Color::White();
    bool IsPlayerWin = false;
    engine::Ref<engine::Text> TextName1;  // outlined in the seat's colour
    engine::Ref<engine::Text> TextName2;
    std::string PlayerName;

    void Start() override;

    // Reads the seat's colour number and name again and re-applies them.
    void GetColor();
    // Colours Img from the ColorCount the caller has set; no other flag or target counts.
    void GetColorLeaderBoard();

private:
    void Apply();

    std::string NameKey;  // "Name" + PlayerKey, formed when the component starts
};

}  // namespace shell
