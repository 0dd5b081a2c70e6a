/*
 * Start-up work held back by a coroutine until the restore is over, run once behind the Done flag,
 * after which the component's object destroys itself.
 */
#include "progression/rewards/IntroReward.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Services.h"
#include "shell/backup/GameData.h"

namespace progression {

void IntroReward::Awake() {
    Wait.Load();
}

void IntroReward::Start() {
    IsActive = false;
    StartCoroutine(AfterRestore());
}

engine::Routine IntroReward::AfterRestore() {
    // With no GameData instance the condition holds at once, so the work still runs.
    co_await engine::WaitUntil(
        [] { return !shell::GameData::Instance.IsValid() || shell::GameData::Instance->Restored(); });
    Run();
    engine::Destroy(&GetGameObject());
}

void IntroReward::Run() {
    if (Done) {
        return;
    }
    Done = true;
    engine::Settings::SetInt("DailyReward", 1);
    // Checked before RestartTime, which starts the 36 hours over and would make the streak look
    // fresh.
    if (IsCheastReddy()) {
        engine::Settings::SetInt("RewardDay", 0);
    }
    RestartTime();
}

void IntroReward::Create() {
    engine::GameObject* object = engine::GameObject::Create("IntroReward");
    engine::DontDestroyOnLoad(object);
    object->AddComponent<IntroReward>();
}

}  // namespace progression
