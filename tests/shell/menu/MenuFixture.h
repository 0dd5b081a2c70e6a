#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "shell/menu/MenuController.h"
#include "support/SceneHarness.h"

namespace shell::testing {

// The menu scene in a harness, opened and started, with presses that take effect like a player's:
// each press is followed by the end of its frame, so a requested scene load has happened.
class MenuTest : public ::testing::Test {
protected:
    MenuTest() { OpenMenu(); }

    void OpenMenu() {
        harness_.Load("Menu");
        harness_.Step(1);
    }

    // Presses the buttons in order; false (with a failure) at the first one not there to press.
    bool Press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            if (!harness_.Press(name)) {
                ADD_FAILURE() << "no active button \"" << name << "\" to press";
                return false;
            }
            harness_.Step(1);
        }
        return true;
    }

    MenuController& Menu() { return *harness_.Find("MenuController")->GetComponent<MenuController>(); }
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* found = nullptr;
        for (const auto& object : harness_.Engine().GetWorld().Objects()) {
            if (object->Name() == name && !object->IsDestroying()) {
                found = object.get();
                break;
            }
        }
        EXPECT_NE(found, nullptr) << "no object " << name;
        return *found;
    }
    bool Shown(const std::string& name) { return harness_.Find(name) != nullptr; }

    // The screens of the menu canvas that are switched on.
    std::vector<std::string> ShownScreens() {
        std::vector<std::string> shown;
        for (engine::Transform* child : Object("MenuCanvas").GetTransform().Children()) {
            const std::string& name = child->Owner().Name();
            if (child->Owner().ActiveSelf() && name != "BackgroundCanvas" && name != "Options") {
                shown.push_back(name);
            }
        }
        return shown;
    }

    std::string LastLoaded() const {
        return harness_.LoadedScenes().empty() ? std::string() : harness_.LoadedScenes().back();
    }

    testsupport::SceneHarness harness_;
};

}  // namespace shell::testing
