/*
 * Holds a round back behind a how-to-play panel until a settings flag says the panel has been
 * seen. AddRoundTutorial has to fill in the controller, key and panel before Start runs, since
 * Start reads them. From there control takes one of two ways to BeginRound: at once when the flag
 * is set, or through the panel's button and CloseTutorial.
 */
#include "shell/round/RoundTutorial.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "shell/round/RoundController.h"
#include "shell/ui/UiKit.h"

namespace shell {

void RoundTutorial::Start() {
    if (engine::Settings::GetInt(BasketTutorial) == 0) {
        GameTutorial();
    } else if (Controller.IsValid()) {
        Controller->BeginRound();
    }
}

void RoundTutorial::GameTutorial() {
    IsTutorial = true;
    engine::SetActive(TutorialPanel, true);
}

void RoundTutorial::CloseTutorial() {
    // The flag is cleared further down, so a second press of the button ends here and cannot begin
    // the round twice.
    if (!IsTutorial) {
        return;
    }
    if (Controller.IsValid() && Controller->Source.IsValid() && Controller->ButtonSound) {
        Controller->Source->PlayOneShot(Controller->ButtonSound);
    }
    engine::Settings::SetInt(BasketTutorial, 1);
    engine::SetActive(TutorialPanel, false);
    IsTutorial = false;
    if (Controller.IsValid()) {
        Controller->BeginRound();
    }
}

RoundTutorial* AddRoundTutorial(RoundController& controller, engine::GameObject* canvas,
                                const std::string& key, const std::string& textKey) {
    using ui::Palette;
    // The controller must not begin by itself, as this component now makes the BeginRound call.
    controller.options.waitForTutorial = true;
    auto* tutorial = controller.GetGameObject().AddComponent<RoundTutorial>();
    tutorial->Controller = &controller;
    tutorial->BasketTutorial = key;
    engine::GameObject* shade =
        &ui::MakeImage(canvas, "TutorialPanel", ui::Fill(), Palette::Shade, "")->GetGameObject();
    engine::GameObject* card =
        &ui::MakeImage(shade, "TutorialCard", ui::Centered({0, 0}, {1180, 640}), Palette::Card)
             ->GetGameObject();
    ui::MakeLocalText(card, "Title", ui::At({0.5f, 1}, {0, -90}, {1000, 100}), "MenuTutorialTitle", 68.0f,
                      Palette::Ink, engine::TextAnchor::MiddleCenter, true);
    ui::MakeLocalText(card, "Text", ui::Centered({0, 10}, {1040, 300}), textKey, 44.0f, Palette::InkSoft);
    // The button keeps a bare pointer to the component, so the component has to live as long as
    // the panel can be pressed.
    ui::MakeButton(
        card, "CloseTutorial", ui::At({0.5f, 0}, {0, 110}, {420, 150}), Palette::Good, "ButtonOk",
        [tutorial] { tutorial->CloseTutorial(); }, 60.0f);
    // Built hidden: GameTutorial is what opens it, so someone who has already seen it goes
    // straight into the round.
    shade->SetActive(false);
    tutorial->TutorialPanel = shade;
    return tutorial;
}

}  // namespace shell
