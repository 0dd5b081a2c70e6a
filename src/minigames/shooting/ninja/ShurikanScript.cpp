#include "minigames/shooting/ninja/ShurikanScript.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace minigames {

void ShurikanScript::Start() {
    engine::Transform& self = GetTransform();
    if (engine::Transform* holder = self.Parent()) {
        GetGameObject().SetName(holder->Owner().Name());
        engine::GameObject& holderObject = holder->Owner();
        self.SetParent(nullptr);
        // The holder only carried the stars; once the last has left it goes too.
        if (holder->ChildCount() == 0) {
            engine::Destroy(&holderObject);
        }
    }
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetVelocity(glm::vec2(self.Right()) * Speed);
    }
    engine::Destroy(&GetGameObject(), LifeTime);
}

void ShurikanScript::Update() {
    // A fixed turn each frame, as the star's drawing spins.
    GetTransform().SetEulerAngles({0.0f, 0.0f, Speed});
}

void ShurikanScript::OnCollisionEnter2D(const engine::Collision2D& collision) {
    (void)collision;
    if (!spent_) {
        spent_ = true;
        engine::Destroy(&GetGameObject());
    }
}

}  // namespace minigames
