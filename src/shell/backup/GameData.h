#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace shell {

// Keeps a copy of the player's progress in the backup file, copies it back into the settings store
// 3.5 s after start (or writes the first-start defaults), and counts the total play time. Lives on
// a persistent object made once per run by the intro scene.
class GameData : public engine::Component {
public:
    static engine::Ref<GameData> Instance;

    std::chrono::duration<double> timePlaying{0.0};
    bool timerGoing = false;
    float elapsedTime = 0.0f;
    // The int and string keys that are backed up (scene data).
    std::vector<std::string> Keys;
    std::vector<std::string> KeysName;
    std::vector<std::string> KeysList;
    std::vector<int> AmountList;
    std::vector<std::string> NameKeysList;
    std::vector<std::string> NameAmountList;
    float MyPoints = 0.0f;
    const std::string PointsKey = "CurPoints";
    int SaveNum = 0;

    static constexpr float kRestoreDelay = 3.5f;

    void Awake() override;
    void Start() override;

    void SaveData();
    // SaveData on the running instance, when there is one.
    static void SaveIfPresent();
    void SetPlayerName();
    void BeginTimer();
    // The file exists: copy what it holds back into the store.
    void LoadLocal(std::string_view text);
    // No file: the first-start defaults, unless the store already has a seat colour.
    void LoadDefault();

    // The default seat names of the device language, "Player 1" ... "Player 4" in English.
    static std::string DefaultName(int seat);
    // The seats' first colours, cars, tanks and names.
    static void WriteFirstStartDefaults();

private:
    engine::Routine LoadData();
    engine::Routine UpdateTimer();
    static void WriteSeatDefaults();
};

}  // namespace shell
