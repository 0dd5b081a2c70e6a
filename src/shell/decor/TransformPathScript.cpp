/*
 * Flattens the hierarchy below the path object into path_objs, replacing what the list held.
 */
#include "shell/decor/TransformPathScript.h"

namespace shell {

namespace {

// Depth first, each parent before its children: A with child A1, followed by B, gives A, A1, B.
void CollectUnder(const engine::Transform& parent, std::vector<engine::ObjectRef>& into) {
    for (engine::Transform* child : parent.Children()) {
        into.emplace_back(&child->Owner());
        CollectUnder(*child, into);
    }
}

}  // namespace

void TransformPathScript::CollectWaypoints() {
    path_objs.clear();
    CollectUnder(GetTransform(), path_objs);
}

}  // namespace shell
