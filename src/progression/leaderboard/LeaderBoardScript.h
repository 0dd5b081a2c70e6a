#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace shell {
class HatsController;
class PlayerColorCheck;
}  // namespace shell

namespace progression {

// One row of the all-time or the weekly board: a simulated bot whose values the controller
// sets, or the player's own row, which wears seat Red's dress and shows its score. The row dresses
// itself the first time it is shown; the player's row re-reads the seat each later time.
class LeaderBoardScript : public engine::Component {
public:
    bool IsMyPlayer = false;
    bool IsWeek = false;  // the player's row on the weekly board
    std::string PlayerName;
    int ColorCount = 1;
    int HatNum = 0;
    int BoardScore = 0;
    engine::Ref<engine::Text> NameText;
    engine::Ref<engine::Text> ScoreText;
    engine::Ref<engine::Text> PlaceText;
    engine::Ref<shell::PlayerColorCheck> PlayerColorCheck;
    engine::Ref<shell::HatsController> HatsController;
    engine::Ref<engine::Image> MyImg;
    engine::Color Color1 = engine::Color::White();
    engine::Color Color2 = engine::Color::White();
    engine::Ref<engine::Image> BGImg;
    engine::ObjectRef MyOutline;
    engine::Ref<engine::Image> StarImg;
    std::vector<std::string> StarSprites;
    int TrophyNum = 0;
    bool IsStart = false;

    void OnEnable() override;

    void ChangePlayerProperties();
    void SetColor1();
    void SetColor2();
    // "MyTrophy" = TrophyNum.
    void SetTrophy();
    // The row's place on its board: its number, and a badge for the first `badges` places.
    void SetPlace(int place, int badges);

private:
    void DressBot();
};

}  // namespace progression
