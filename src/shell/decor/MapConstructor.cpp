/*
 * Stamps one template onto each live marker point during Awake.
 */
#include "shell/decor/MapConstructor.h"

namespace shell {

void PlaceCopyAt(const engine::Template& prefab, engine::GameObject& point) {
    const engine::Transform& at = point.GetTransform();
    engine::GameObject* copy = engine::Instantiate(prefab, at.Position(), at.Rotation());
    copy->GetTransform().SetLocalScale(at.LocalScale());
    copy->GetTransform().SetParent(&point.GetTransform(), true);
}

void MapConstructor::Awake() {
    for (const engine::ObjectRef& point : SpawnPoint) {
        // A point that no longer resolves to an object gives null and is skipped; the rest still
        // get their copies.
        if (engine::GameObject* live = point.Get()) {
            PlaceCopyAt(Prefab, *live);
        }
    }
}

}  // namespace shell
