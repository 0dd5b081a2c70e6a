#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace modes {

class BoardGameController;

// The launcher after the last mover of a round: it draws a game from the board's table, shows
// its picture, stores the board 1.5 s later and loads the game 1.5 s after that.
class BoardPlayMiniGame : public engine::Component {
public:
    static constexpr float kSaveAfter = 1.5f;
    static constexpr float kLoadAfter = 1.5f;

    engine::Ref<engine::Image> LevelImg;
    engine::Ref<engine::Text> LevelTitle;
    int LevelNum = 0;
    std::string LevelName;
    engine::Ref<modes::BoardGameController> BoardGameController;
    bool IsPlayTimer = false;
    float PlayTime = 0.0f;
    bool Isload = false;
    float LoadTimer = 0.0f;

    void OnEnable() override;
    void Update() override;

    void PlayTimer();
    void LoadScene();
};

}  // namespace modes
