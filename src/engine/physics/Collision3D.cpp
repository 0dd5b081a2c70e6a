/*
 * Forwards tag and name questions to the other collider's object; gameObject is not checked, so it
 * must be valid.
 */
#include "engine/physics/Collision3D.h"

#include "engine/core/GameObject.h"

namespace engine {

const std::string& Collision3D::Tag() const {
    return gameObject->Tag();
}

const std::string& Collision3D::Name() const {
    return gameObject->Name();
}

bool Collision3D::CompareTag(std::string_view tag) const {
    return gameObject->CompareTag(tag);
}

}  // namespace engine
