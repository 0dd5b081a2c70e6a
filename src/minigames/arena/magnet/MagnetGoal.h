#pragma once

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace shell {
class CameraShake;
class CandyTextColor;
class ObjectPoller;
}  // namespace shell

namespace minigames {

class MagnetGameController;

// A seat's goal: an item that enters it scores for that seat, and the goal shows what it was worth.
class MagnetGoal : public engine::Component {
public:
    int MyCount = 0;  // the seat
    engine::Ref<MagnetGameController> Controller;
    engine::Ref<shell::CandyTextColor> CandyTextColor;
    engine::Ref<engine::Animation> Anim;
    engine::ObjectRef Prefab;  // the popup with the goal's text, shown on every delivery
    engine::Ref<shell::CameraShake> CameraShake;
    engine::Ref<shell::ObjectPoller> objectPooler;

    void Start() override;

    void SetGoal();
    void SetGoldGoal();
    void SetBomb();

private:
    // The item leaves the field; the points count only while the round is on.
    bool Deliver(int points);
    void ShowPopup(const char* text);
};

}  // namespace minigames
