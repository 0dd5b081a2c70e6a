#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"

namespace engine::testing {

// Writes every physics callback it gets into a shared journal as "label Kind other", and keeps the
// collisions; `react` runs after each entry so a test can change the world from inside a callback.
class PhysicsProbe : public Component {
public:
    std::string label;
    std::vector<std::string>* journal = nullptr;
    std::vector<Collision2D> collisions;
    std::function<void(PhysicsProbe&, const std::string& kind, const std::string& other)> react;

    void OnCollisionEnter2D(const Collision2D& collision) override { Collided("CollisionEnter", collision); }
    void OnCollisionStay2D(const Collision2D& collision) override { Collided("CollisionStay", collision); }
    void OnCollisionExit2D(const Collision2D& collision) override { Collided("CollisionExit", collision); }
    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other.Name()); }
    void OnTriggerStay2D(Collider2D& other) override { Note("TriggerStay", other.Name()); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other.Name()); }

private:
    void Collided(const std::string& kind, const Collision2D& collision) {
        collisions.push_back(collision);
        Note(kind, collision.Name());
    }
    void Note(const std::string& kind, const std::string& other) {
        if (journal != nullptr) {
            journal->push_back(label + " " + kind + " " + other);
        }
        if (react) {
            react(*this, kind, other);
        }
    }
};

class PhysicsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;  // one frame of this length runs exactly one physics step

    PhysicsTest() {
        engine_.Scenes().Register(0, "Empty", [] {});
        engine_.LoadNow(0);
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.RunFrame(kStep);
        }
    }

    static GameObject* Make(const std::string& name, const glm::vec2& position,
                            GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        object->GetTransform().SetPosition({position.x, position.y, 0.0f});
        return object;
    }

    PhysicsProbe* Probe(GameObject* object, const std::string& label) {
        auto* probe = object->AddComponent<PhysicsProbe>();
        probe->label = label;
        probe->journal = &journal_;
        return probe;
    }

    // A dynamic ball with its own probe, named and labelled `name`.
    GameObject* Ball(const std::string& name, const glm::vec2& position, float radius = 0.5f) {
        GameObject* ball = Make(name, position);
        ball->AddComponent<Rigidbody2D>();
        ball->AddComponent<CircleCollider2D>(CircleColliderDef{.radius = radius});
        Probe(ball, name);
        return ball;
    }

    // A static box without a body, with its own probe.
    GameObject* Wall(const std::string& name, const glm::vec2& position, const glm::vec2& size) {
        GameObject* wall = Make(name, position);
        wall->AddComponent<BoxCollider2D>(BoxColliderDef{.size = size});
        Probe(wall, name);
        return wall;
    }

    // Journal entries that start with the label.
    std::vector<std::string> Of(const std::string& label) const {
        std::vector<std::string> picked;
        for (const std::string& entry : journal_) {
            if (entry.rfind(label + " ", 0) == 0) {
                picked.push_back(entry.substr(label.size() + 1));
            }
        }
        return picked;
    }

    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(journal_.begin(), journal_.end(), entry));
    }

    // Outlives the engine: shutdown may still write into it.
    std::vector<std::string> journal_;
    Engine engine_;
};

}  // namespace engine::testing
