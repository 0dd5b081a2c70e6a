#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace shell {

class RoundController;

// A how-to-play panel before a game's very first round. The round waits while the panel is open;
// its button stores the key as seen and starts the round. A key other than 0 counts as seen, so an
// edited backup never leaves a round that cannot start.
class RoundTutorial : public engine::Component {
public:
    engine::Ref<RoundController> Controller;
    std::string BasketTutorial;  // the settings key of the game's tutorial flag
    engine::ObjectRef TutorialPanel;
    bool IsTutorial = false;

    void Start() override;

    void GameTutorial();
    void CloseTutorial();
};

// Adds the tutorial to a round scene: the component on the controller's object (the controller is
// told to wait) and the panel on `canvas`, with `textKey` as its text and a button named
// "CloseTutorial".
RoundTutorial* AddRoundTutorial(RoundController& controller, engine::GameObject* canvas,
                                const std::string& key, const std::string& textKey);

}  // namespace shell
