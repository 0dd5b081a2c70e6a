#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace progression {

// Switches the menu's view to the leaderboard and back; the background follows a moment later.
class OpenLeaderBoard : public engine::Component {
public:
    static constexpr float kSwitchDelay = 0.2f;

    engine::ObjectRef MainCamera;
    engine::ObjectRef BoardCamera;
    engine::ObjectRef BackgroundCanvas;
    engine::ObjectRef NoConnectionCanvas;
    bool IsNotConnection = false;
    engine::Ref<engine::AudioSource> Source;
    engine::AudioClipPtr ButtonSound;
    engine::AudioClipPtr BackSound;

    void OpenBoard();
    void CloseConnectionCanvas();
    void BackToMainMenu();

private:
    void ShowBoard();
};

}  // namespace progression
