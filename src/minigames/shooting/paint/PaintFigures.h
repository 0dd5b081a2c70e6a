#pragma once

#include <glm/glm.hpp>

namespace engine {
class GameObject;
}

namespace minigames {

// The sizes of the three kinds of target, and the zone tag each carries.
enum class PaintTargetKind { Large, Medium, Small };

// A seat's gun on its swivel stand at `at`, with its row of five balls; the seat's pool of balls
// is "PaintBall" + the seat's colour word.
engine::GameObject* MakePaintGun(int seat, glm::vec2 at);
// One of a seat's paint balls, with the splash it leaves.
engine::GameObject* MakePaintBall(int seat);
engine::GameObject* MakePaintSplash(int seat);
// A target on a lane that slides it from side to side, `span` either side of the middle and back
// in `period` seconds.
engine::GameObject* MakePaintTarget(PaintTargetKind kind, float lane, float span, float period,
                                    bool fromLeft);
engine::GameObject* MakePaintCrate(glm::vec2 at);

// The seat's pool tag.
const char* PaintPoolTag(int seat);

}  // namespace minigames
