#pragma once

#include "engine/core/GameObject.h"
#include "minigames/common/MiniGame.h"

namespace minigames {

// The plane of a seat, person or bot, kept inside `sky`.
engine::GameObject* MakeSeatPlane(int seat, bool bot, const WorldRect& sky);

// The pooled bullet, the pooled target plane of a seat's colour and the pooled blast.
engine::GameObject* MakePlaneBullet();
engine::GameObject* MakeTargetPlane(int seat);
engine::GameObject* MakePlaneBlast();

// A balloon that drifts across and stops bullets.
engine::GameObject* MakeBalloonHazard();

// The physics layers of the round.
inline constexpr int kPlaneLayerBase = 10;  // + seat
inline constexpr int kPlaneBulletLayer = 20;
inline constexpr int kPlaneTargetLayer = 16;
inline constexpr int kPlaneHazardLayer = 17;
inline constexpr int kPlaneWallLayer = 8;

// The target planes' pools, one per seat colour.
inline constexpr const char* kTargetPools[4] = {"TargetRed", "TargetBlue", "TargetGreen", "TargetYellow"};

}  // namespace minigames
