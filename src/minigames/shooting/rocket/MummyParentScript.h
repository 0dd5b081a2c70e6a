#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "minigames/shooting/rocket/RocketTuning.h"

namespace engine {
class Transform;
}

namespace minigames {

// A mummy: asleep until a rocket or a blast wakes it; 2.5 s later it spins along its path, turning
// gradually toward each waypoint and hurting everyone it touches; at the last one it rests 2 s
// and falls asleep where it stopped, its next run heading for the first waypoint again. A mummy
// woken in a single-player round counts toward achievement 15.
class MummyParentScript : public engine::Component {
public:
    enum State { Asleep = 0, Waking = 1, Spinning = 2, Resting = 3 };

    std::array<engine::ObjectRef, 4> MummyState;
    bool IsSpin = false;
    float speed = kRocket.mummySpeed;
    engine::ObjectRef Path;
    int curnode = 0;
    int MummyCount = 0;

    void Start() override;
    void FixedUpdate() override;

    void MummyActivation();
    void SpinMummy();
    void RestartState();

    State Shown() const { return shown_; }
    int NodeCount() const { return static_cast<int>(nodes_.size()); }

private:
    void Show(State state);
    std::vector<engine::Transform*> nodes_;
    State shown_ = Asleep;
};

}  // namespace minigames
