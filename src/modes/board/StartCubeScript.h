#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "modes/board/RollingValue.h"

namespace modes {

class BoardGameController;

// A seat's start die, rolled once at the start of a new game: its value orders the first round.
// A person stops it with its button (or a quick tap of the stick), a bot after a wait.
class StartCubeScript : public engine::Component {
public:
    static constexpr float kTap = 0.2f;

    RollingValue Roll;
    bool IsClick = false;
    int PlayerNum = 0;
    bool IsAiPlayer = false;
    std::vector<engine::Ref<engine::Text>> CountText;
    engine::ObjectRef MyCube;
    engine::ObjectRef CountObject;
    engine::Ref<engine::Text> CountObjectText;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr PowerUpSound;
    engine::Ref<modes::BoardGameController> BoardGameController;
    std::string HorizontalAxys;
    std::string VertivcalAxys;
    float ClickTimer = 0.0f;
    float AItimer = 0.0f;
    float NeedTimer = 1.0f;

    void Start() override;
    void Update() override;

    void OpenCube();
    void GetAiplayerCount();

private:
    void Stop();
};

}  // namespace modes
