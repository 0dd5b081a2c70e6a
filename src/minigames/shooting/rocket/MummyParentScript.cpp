/*
 * Takes a mummy through four states, showing one of four objects for each. MummyActivation starts
 * the cycle, delayed calls lead on to SpinMummy and RestartState, and FixedUpdate does the
 * travelling while IsSpin is set. Start has to run first, since it collects the waypoints that
 * FixedUpdate steers by.
 */
#include "minigames/shooting/rocket/MummyParentScript.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "shell/achievements/AchievUnlock.h"

namespace minigames {

namespace {

// Adds each child before its own descendants, so the waypoints follow the hierarchy's order from
// top to bottom.
void CollectNodes(const engine::Transform& parent, std::vector<engine::Transform*>& nodes) {
    for (engine::Transform* child : parent.Children()) {
        nodes.push_back(child);
        CollectNodes(*child, nodes);
    }
}

}  // namespace

void MummyParentScript::Start() {
    MummyCount = engine::Settings::GetInt("MummyCount");
    nodes_.clear();
    if (engine::GameObject* path = Path.Get()) {
        CollectNodes(path->GetTransform(), nodes_);
    }
    Show(Asleep);
}

void MummyParentScript::Show(State state) {
    shown_ = state;
    for (size_t i = 0; i < MummyState.size(); ++i) {
        engine::SetActive(MummyState[i], static_cast<int>(i) == state);
    }
}

void MummyParentScript::MummyActivation() {
    // Two rockets in one step wake a sleeping mummy once; an awake one is not woken again.
    if (shown_ != Asleep) {
        return;
    }
    const int achievement = kRocket.mummyAchievement;
    if (engine::Settings::GetInt(shell::AchievUnlock::Key(achievement)) == 0 &&
        engine::Settings::GetInt("PlayerNumers") == 1) {
        // Read at every wake: another mummy of the scene may have counted one since.
        MummyCount = engine::Settings::GetInt("MummyCount") + 1;
        // Wakes up to the limit are stored; the next one unlocks the achievement and leaves the
        // stored count at the limit.
        if (MummyCount > kRocket.wakesForMummyAchievement) {
            shell::AchievUnlock::Unlock(achievement);
        } else {
            engine::Settings::SetInt("MummyCount", MummyCount);
        }
    }
    Show(Waking);
    Invoke(&MummyParentScript::SpinMummy, kRocket.mummyWake);
}

void MummyParentScript::SpinMummy() {
    IsSpin = true;
    Show(Spinning);
}

void MummyParentScript::FixedUpdate() {
    if (!IsSpin || nodes_.empty()) {
        return;
    }
    const float step = engine::Time::DeltaTime();
    engine::Transform& self = GetTransform();
    const glm::vec2 toNode =
        glm::vec2(nodes_[static_cast<size_t>(curnode)]->Position()) - glm::vec2(self.Position());
    const glm::quat wanted =
        engine::QuaternionFromEuler({0.0f, 0.0f, glm::degrees(std::atan2(toNode.y, toNode.x))});
    // The step serves as the blend fraction: at 0.02 s the mummy turns a fiftieth of the remaining
    // angle, so it swings wide through corners instead of snapping round.
    self.SetRotation(glm::slerp(self.Rotation(), wanted, step));
    self.Translate(self.Right() * speed * step);
    // The distance was measured before this step's move, so an arrival is noticed one step late.
    if (glm::length(toNode) < kRocket.mummyArrive) {
        // With three nodes the run ends on arrival while curnode is 2.
        if (curnode + 1 >= static_cast<int>(nodes_.size())) {
            IsSpin = false;
            curnode = 0;
            self.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            Show(Resting);
            Invoke(&MummyParentScript::RestartState, kRocket.mummyRest);
        } else {
            ++curnode;
        }
    }
}

void MummyParentScript::RestartState() {
    Show(Asleep);
}

}  // namespace minigames
