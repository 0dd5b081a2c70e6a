/*
 * Gives the core tests an engine with an empty scene loaded, and a component that writes down the
 * order in which its hooks run. A test makes probes with MakeProbe, plays frames with Frames, and
 * compares the journal, or the part of it that Only picks, with the order it expects.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/platform/Log.h"

namespace engine::testing {

// Records every life-cycle call as "label.Hook" into a shared journal; hooks can run extra code.
class Probe : public Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onFixedUpdate, onLateUpdate, onDisable,
        onDestroy;
    int value = 0;
    // Set before onStart runs; -1 means that Start hasn't run yet.
    int valueSeenInStart = -1;

    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable", onEnable); }
    void Start() override {
        valueSeenInStart = value;
        Note("Start", onStart);
    }
    void FixedUpdate() override { Note("FixedUpdate", onFixedUpdate); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable", onDisable); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }

    // Targets for delayed calls.
    int calls = 0;
    void Count() {
        ++calls;
        if (journal != nullptr) {
            journal->push_back(label + ".Count");
        }
    }
    void Other() {}

private:
    // Writes the entry before running the extra code, so entries made by that code follow the hook
    // that caused them. Both the journal and the extra code may be unset; each is then skipped.
    void Note(const char* hook, const std::function<void(Probe&)>& extra) {
        if (journal != nullptr) {
            journal->push_back(label + "." + hook);
        }
        if (extra) {
            extra(*this);
        }
    }
};

class CoreTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The scene is loaded here so that one is active before a test body makes its first object.
    CoreTest() {
        engine_.Scenes().Register(0, "Empty", [] {});
        engine_.LoadNow(0);
    }

    void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine_.RunFrame(delta);
        }
    }

    // Made as one batch, so the label is set before Awake runs.
    Probe* MakeProbe(const std::string& label, GameObject* parent = nullptr, bool active = true) {
        Probe* probe = nullptr;
        BuildBatch([&] {
            GameObject* object = GameObject::Create(label, parent);
            object->SetActive(active);
            probe = object->AddComponent<Probe>();
            probe->label = label;
            probe->journal = &journal_;
        });
        return probe;
    }

    // Journal entries that end with the hook, in order.
    std::vector<std::string> Only(const std::string& hook) const {
        // A plain suffix match: "Update" would also pick FixedUpdate and LateUpdate, so pass the
        // dot as well, as in ".Count".
        std::vector<std::string> picked;
        for (const std::string& entry : journal_) {
            if (entry.size() >= hook.size() &&
                entry.compare(entry.size() - hook.size(), hook.size(), hook) == 0) {
                picked.push_back(entry);
            }
        }
        return picked;
    }

    // The journal outlives the engine: shutdown still writes OnDisable and OnDestroy into it.
    std::vector<std::string> journal_;
    // Members are destroyed in reverse order of declaration, so this one must stay after journal_.
    Engine engine_;
};

}  // namespace engine::testing
