#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "modes/board/RollingValue.h"

namespace modes {

class BoardGameController;
class BoardPlayer;

// A seat's turn die, shown when its turn opens: a person stops it with a quick tap of the
// stick, a bot after a wait of its own; the value stopped at is the number of steps to walk.
class CubeScript : public engine::Component {
public:
    static constexpr float kTap = 0.2f;

    RollingValue Roll;
    bool IsClick = false;
    std::vector<engine::Ref<engine::Text>> CountText;
    engine::Ref<engine::AudioSource> Source;
    engine::Template ConfettiPrefab;
    engine::Template TextPrefab;
    engine::Ref<modes::BoardGameController> BoardGameController;
    engine::Ref<modes::BoardPlayer> BoardPlayer;
    bool IsAiPlayer = false;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float ClickTimer = 0.0f;
    float AITimer = 0.0f;
    float AIneedTime = 1.0f;
    glm::vec2 WorldSpot{0.0f};  // where the stopped number rises when the die has no pawn

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void OpenCube();
    void OpenCubeAI();

private:
    void Stop();
};

}  // namespace modes
