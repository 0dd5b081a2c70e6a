#pragma once

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "shell/round/RoundController.h"
#include "shell/round/RoundScreens.h"

namespace shell {
class ObjectPoller;
}

namespace minigames {

// How a round scene looks before its own figures and props: the main camera and the music.
struct RoundSceneDef {
    glm::vec3 cameraPosition{0.0f, 0.0f, -10.0f};
    engine::CameraDef camera{};
    std::string music = "music_bright";  // a looping clip, switched off when the round ends
    float musicVolume = 0.45f;
};

// What BeginRoundScene made: the main camera with the game's controller, an audio source and
// the scene's pools on it.
template <class Controller>
struct RoundScene {
    engine::GameObject* camera = nullptr;
    Controller* controller = nullptr;
    shell::ObjectPoller* pools = nullptr;
};

// The camera with its audio source; then the scene's pools, the start, win and button sounds and
// the background music, wired into `controller`.
engine::GameObject* MakeRoundCamera(const RoundSceneDef& def);
shell::ObjectPoller* SetUpRound(shell::RoundController& controller, const RoundSceneDef& def);

// Begins a round scene for the controller class: both of the above in one call.
template <class Controller>
RoundScene<Controller> BeginRoundScene(const RoundSceneDef& def = {}) {
    engine::GameObject* camera = MakeRoundCamera(def);
    Controller* controller = camera->AddComponent<Controller>();
    return {camera, controller, SetUpRound(*controller, def)};
}

// The camera's half height that shows `arenaHalfHeight` world units above and below its centre
// between the bands the round's HUD keeps along the top and the bottom of the screen, so that no
// score box covers a figure.
float HalfHeightClearOfHud(float arenaHalfHeight);

// The walls round a rectangular arena centred on the origin: a static loop of edges named `name`
// and tagged `tag` (empty: untagged), so nothing leaves the ground.
engine::GameObject* MakeArenaWalls(const std::string& name, const std::string& tag, glm::vec2 halfSize);
// The same walls as solid slabs `thickness` deep outside the rim: nothing gets through them in
// a scene that sweeps nothing (see engine::PhysicsSolver2D), where a thin edge could be jumped.
engine::GameObject* MakeThickArenaWalls(const std::string& name, const std::string& tag, glm::vec2 halfSize,
                                        float thickness);

// A pool of the scene: `size` objects made by `build`, handed out by `tag`.
void AddPool(shell::ObjectPoller& pools, const std::string& tag, std::function<engine::GameObject*()> build,
             int size);

// Builds every seat's figures with `build(seat, bot)` and hands them to the controller: the
// person's figure of each seat, and a bot figure for seats 2-4 when the game's bots are separate
// figures. The builder names, tags and layers its figure (shell::MakeSeatFigure); each is
// switched off here, and the seat table switches on those that play.
void AddSeatFigures(shell::RoundController& controller,
                    const std::function<engine::GameObject*(int seat, bool bot)>& build);

// Ends the scene's set-up: the round screens every game shares (scores, clock, start signal,
// banners, winners, pause, sticks or buttons), the two end panels, the end-of-round hook and, for
// a survivor round that has one, the ending canvas.
shell::RoundScreens FinishRoundScene(shell::RoundController& controller, const shell::RoundScreensDef& def);

}  // namespace minigames
