#pragma once

#include "engine/core/GameObject.h"

namespace shell {
class CameraShake;
}

namespace minigames {

class MagnetGameController;

// The physics layers of the round (the items' are in MagnetBall.h).
inline constexpr int kMagnetPlayerLayerBase = 13;  // + seat
inline constexpr int kMagnetLayer = 18;            // the magnets in front of the figures

// A seat's figure: a person's (magnet ahead along its up axis) or a bot's (along its right axis,
// with steering and a sensor for loose items).
engine::GameObject* MakeMagnetPlayer(int seat, bool bot);

// The pooled items by their pool tag ("MagnetBall1", "MagnetBall2", "MagnetBomb"), the flash
// where an item appears and the blast of a bomb in a goal.
engine::GameObject* MakeMagnetItem(const char* kind);
engine::GameObject* MakeSpawnFlash();
engine::GameObject* MakeBombBlast();

// A seat's goal, tagged "Rocket", with its light flash and its score popup.
engine::GameObject* MakeMagnetGoal(int seat, MagnetGameController& controller, shell::CameraShake& shake);

}  // namespace minigames
