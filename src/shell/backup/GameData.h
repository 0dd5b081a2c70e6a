#pragma once

#include <chrono>
#include <functional>
#include <set>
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
//
// The file never falls behind the store by more than a frame: at the end of every frame in which a
// backed-up key changed, before the store commits, the file is rewritten (once). Until the restore
// has run, such a change is written into the file as it stands and wins over it at the restore, so
// the restore never takes back a value this run wrote. A run whose store lives in memory only
// leaves the file alone.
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
    // The backup has been copied back (or the first-start defaults written) this run.
    bool Restored() const { return restored_; }

    // The default seat names of the device language, "Player 1" ... "Player 4" in English.
    static std::string DefaultName(int seat);
    // The seats' first colours, cars, tanks and names.
    static void WriteFirstStartDefaults();

private:
    engine::Routine LoadData();
    engine::Routine UpdateTimer();
    engine::Routine WatchBackedUpKeys();
    static void WriteSeatDefaults();

    void AfterFrame();
    // Before the restore: the changed keys' values go into the file as it stands.
    void WriteChangesIntoFile(const std::vector<std::string>& changed);
    // The values SaveData would write now differ from those it wrote last.
    bool DiffersFromLastWrite() const;
    void RememberWrittenValues();
    bool CanWriteFile();
    bool ChangedThisRun(std::string_view key) const { return changedBeforeRestore_.count(key) > 0; }

    bool restored_ = false;
    // The restore left the file behind the store (damaged, or keys this run changed first).
    bool writeAfterRestore_ = false;
    bool inMemoryLogged_ = false;
    std::set<std::string, std::less<>> backedUp_;
    std::set<std::string, std::less<>> changedBeforeRestore_;
    // Keys holding the first-start defaults that start-up wrote for a game scene; the restore
    // replaces them like any missing value.
    std::set<std::string, std::less<>> placeholders_;
    std::vector<int> writtenInts_;
    std::vector<std::string> writtenNames_;
    float writtenPoints_ = 0.0f;
    bool haveWritten_ = false;
};

}  // namespace shell
