#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/menu/MenuScene.h"

namespace progression {

class CoinCountUp;

// The menu's reward screens: the daily reward with its llama gifts, the fortune wheel, the gift
// chest, the two free-coins offers, the rate prompt and the community button. Their entry buttons
// sit in the main screen's top corners; each screen is an overlay on the main screen.
class RewardScreens {
public:
    // The menu's progression panels with the rewards added to the main screen.
    static shell::MenuProgressionPanels WithRewards(shell::MenuProgressionPanels panels);
    // The intro scene's part: the daily reward's once-a-run start-up.
    static void AddToIntro();

    // The pieces every reward screen is built from.
    struct CoinsWon {
        engine::GameObject* root = nullptr;
        engine::Text* coins = nullptr;
        engine::Button* x2 = nullptr;
        engine::GameObject* x2Disabled = nullptr;
        engine::Button* close = nullptr;
    };
    // A full-screen dimmed layer that swallows clicks; hidden.
    static engine::GameObject* Overlay(engine::GameObject* parent, std::string name);
    // A round entry button with a drawn picture and a one-line caption below it.
    static engine::Button* EntryButton(engine::GameObject* parent, std::string name, glm::vec2 anchor,
                                       glm::vec2 position, std::string sprite, std::string_view captionKey,
                                       std::function<void()> onClick);
    // "You won!", the turning light rays, the coin and its number, the coin fountain, the doubling
    // button with its greyed copy and a collect button.
    static CoinsWon CoinsWonScreen(engine::GameObject* parent, std::string name);
    static engine::AudioSource* Sound(engine::GameObject* object);
    // The count-up's sounds and number on a screen.
    static void WireCount(CoinCountUp& count, engine::GameObject* owner, engine::Text* coinsText);
    static engine::Text* Caption(engine::GameObject* parent, std::string name,
                                 const engine::RectTransformDef& rect, std::string_view key, float size);
    // A round red close button with a cross, centred at `position`.
    static engine::Button* CloseButton(engine::GameObject* parent, std::string name, glm::vec2 position,
                                       std::function<void()> onClick);
    // The look of a button that cannot be pressed now, as a plain picture (not a widget).
    static engine::GameObject* GreyedCopy(engine::GameObject* parent, std::string name,
                                          const engine::RectTransformDef& rect, std::string_view key);
    static engine::Button* WideButton(engine::GameObject* parent, std::string name,
                                      const engine::RectTransformDef& rect, engine::Color colour,
                                      std::string_view key, std::function<void()> onClick);
    // A looping turn (degrees per loop) or pulse for things that should look alive.
    static engine::AnimationClip Spin(float seconds);
    static engine::AnimationClip Pulse(float amount, float seconds);

    static void BuildDaily(engine::GameObject* main, engine::GameObject* corner);
    static void BuildWheel(engine::GameObject* main, engine::GameObject* corner);
    static void BuildChest(engine::GameObject* main, engine::GameObject* corner);
    static void BuildFreeCoins(engine::GameObject* main, engine::GameObject* corner);
    static void BuildRatePrompt(engine::GameObject* main);
    static void BuildSocial(engine::GameObject* main);
    // The always-active object that holds every reward screen's logic, one child per screen.
    static engine::GameObject* Logic(std::string name);
    // After the profile exists: hands it to every screen that refreshes coin lines.
    static void ConnectProfile(engine::GameObject* main);
};

}  // namespace progression
