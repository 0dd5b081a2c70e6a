/*
 * Answers questions about the other side of a collision through its gameObject handle, which is
 * used without a check and so must still be valid.
 */
#include "engine/physics/Collision2D.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Assert.h"

namespace engine {

const std::string& Collision2D::Tag() const {
    return gameObject->Tag();
}

const std::string& Collision2D::Name() const {
    return gameObject->Name();
}

bool Collision2D::CompareTag(std::string_view tag) const {
    return gameObject->CompareTag(tag);
}

// On exit the contacts are empty, so no index passes, not even 0.
const ContactPoint2D& Collision2D::GetContact(int index) const {
    ENGINE_ASSERT(index >= 0 && index < ContactCount(), "contact index out of range");
    return contacts[static_cast<size_t>(index)];
}

}  // namespace engine
