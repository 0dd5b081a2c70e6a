#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "shell/round/RoundController.h"

namespace minigames {

class FreeParallax;

// The gravity run: every runner runs right by itself and flips its gravity with its button; the
// camera and the backdrop start scrolling 1.7 s in and stop at the end of the course. In a quick
// game the first runner across the finish line wins (or the last one left when all others fell).
// In a tournament or the board game the round ends once all runners but one are done: finishers
// score 3, the fallen 0, 1, 2 in the order they fell, and the runner left running comes after them
// (or wins, when nobody finished). The end panel follows 2 s after the end in every mode.
// Numbers: RunnerTuning.h; the courses: data/maps/runner1.json ... runner4.json.
class RunGameController : public shell::RoundController {
public:
    // Scene data.
    std::vector<engine::Ref<engine::Animation>> Anim;
    glm::vec3 StartPos{0.0f};
    glm::vec3 EndPos{0.0f};
    float Movespeed = 4.7f;
    std::vector<engine::Ref<FreeParallax>> FP;
    float BGspeed = 3.5f;
    engine::ObjectRef StartLaval;

    // State.
    bool IsScrolling = false;  // the camera and the backdrop scroll, from 1.7 s to the end
    std::vector<engine::Ref<engine::Animation>> AnimList;
    std::vector<engine::ObjectRef> Players;
    int ListNumber = 0;
    int startCount = 0;
    int TournamentPlayerCount = 0;
    std::vector<std::string> NamesWinner;
    std::vector<std::string> NamesLuser;
    int LuserScore = 0;
    bool IsRedTrue = false, IsBlueTrue = false, IsGreenTrue = false, IsYellowTrue = false;

    RunGameController();

    void Update() override;
    void MoveCamera();
    void AddNameLuser(const std::string& name);
    void AddNameWinner(const std::string& name);
    void GameOver();

protected:
    void SetMoving(engine::GameObject& figure, bool moving) override;
    void SetBotFlag(engine::GameObject& figure, bool bot) override;
    void OnSeatsChosen(const shell::SeatPlan& plan) override;
    void OnStartGame() override;
    void OnRoundSetUp() override;

private:
    void StopBackdrop();
    void PlayAll(const std::vector<engine::Ref<engine::Animation>>& animations, const char* clip);
    bool Reported(const std::string& name) const;
    // The runners still on the course: in play and neither finished nor fallen.
    std::vector<engine::ObjectRef> StillRunning() const;
};

}  // namespace minigames
