/*
 * Gives each reward test a menu that runs on its own temporary data folder and starts with 7000
 * coins. A test opens the menu, presses buttons by name and moves the clock, then reads the
 * outcome from the settings store, the scene's objects or the backup file. The store is the shared
 * state that tests both seed and read back.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "shell/backup/GameData.h"
#include "support/SceneHarness.h"
#include "support/TempFolder.h"

namespace progression::testing {

// The menu on a data folder of its own, with the run's services and a clock the test moves.
class RewardFixture : public ::testing::Test {
protected:
    RewardFixture() : harness_(Options(folder_)) {
        harness_.AddPersistentServices();
        harness_.Store().SetInt("Coins", 7000);
    }

    static testsupport::SceneHarness::Options Options(const testsupport::TempFolder& folder) {
        testsupport::SceneHarness::Options options;
        options.dataFolder = folder.Path();
        return options;
    }

    void OpenMenu() {
        harness_.Load("Menu");
        harness_.Step(1);
    }
    // A failed assertion leaves only this helper, so the test itself goes on. The step runs one
    // frame before the caller checks the result.
    void Press(const std::string& name) {
        ASSERT_TRUE(harness_.Press(name)) << "no active button " << name;
        harness_.Step(1);
    }
    void Later(int64_t ticks) { harness_.Clock().AdvanceTicks(ticks); }
    static constexpr int64_t kHour = engine::DateTime::kTicksPerHour;

    int Int(const char* key) { return harness_.Store().GetInt(key); }
    bool Shown(const std::string& name) {
        const engine::GameObject* object = Object(name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    int CountShown(const std::string& name) {
        int count = 0;
        for (const auto& object : harness_.Engine().GetWorld().Objects()) {
            count += object->Name() == name && !object->IsDestroying() && object->ActiveInHierarchy() ? 1 : 0;
        }
        return count;
    }
    // Returns the first match in world order, inactive objects included, or null when there is
    // none.
    engine::GameObject* Object(const std::string& name) {
        for (const auto& object : harness_.Engine().GetWorld().Objects()) {
            if (object->Name() == name && !object->IsDestroying()) {
                return object.get();
            }
        }
        return nullptr;
    }
    // Call OpenMenu first: the RewardLogic object has to exist before its children can be
    // searched.
    template <class T>
    T& Logic() {
        T* found = Object("RewardLogic")->GetComponentInChildren<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }
    // The backup file holds this coin count (it is rewritten by the end of a changing frame).
    std::string Backup() { return engine::ReadWholeFile(folder_.Path() / "Saves" / "save.txt").value_or(""); }
    bool BackupHoldsCoins() { return Backup().find(std::to_string(Int("Coins"))) != std::string::npos; }

    // Declared before harness_ because the harness options are built from its path; it is also
    // destroyed after the harness.
    testsupport::TempFolder folder_{"rewards"};
    testsupport::SceneHarness harness_;
};

}  // namespace progression::testing
