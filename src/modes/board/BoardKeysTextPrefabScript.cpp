/*
 * Lifts the text by RiseSpeed units per second and writes the signed count, 5 becoming "+5" or
 * "-5"; KeysCount must be set before AddKeys or RemoveKeys, as later changes are not picked up.
 */
#include "modes/board/BoardKeysTextPrefabScript.h"

#include <string>

#include "engine/core/Time.h"

namespace modes {

void BoardKeysTextPrefabScript::Update() {
    glm::vec3 at = GetTransform().Position();
    at.y += RiseSpeed * engine::Time::DeltaTime();
    GetTransform().SetPosition(at);
}

void BoardKeysTextPrefabScript::AddKeys() {
    if (KeysText.IsValid()) {
        KeysText->SetColor(GreenColor);
        KeysText->SetText(std::to_string(KeysCount).insert(0, 1, '+'));
    }
}

void BoardKeysTextPrefabScript::RemoveKeys() {
    if (KeysText.IsValid()) {
        KeysText->SetColor(RedColor);
        KeysText->SetText(std::to_string(KeysCount).insert(0, 1, '-'));
    }
}

}  // namespace modes
