/*
 * Stores each object's position, rotation and scale relative to its parent and works out world
 * values by going up the parent chain. World setters convert into the parent's space and then use
 * the local setters, which stamp a new version. The version lets a reader tell whether a transform
 * or anything above it has changed. Parent and child links are kept on both sides, so SetParent
 * and DetachFromParent must update them together.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Remainder.h"
#include "engine/platform/Assert.h"

namespace engine {

namespace {

// How far from 1 a rotation's squared length may be to be taken as unit: a few roundings.
constexpr float kUnitSlack = 1e-6f;

// Most rotations arrive unit already (the physics writes one per moving body and step): the
// square root and divisions are spent only on those that are not.
glm::quat Unit(const glm::quat& rotation) {
    const float norm2 = glm::dot(rotation, rotation);
    return std::abs(norm2 - 1.0f) <= kUnitSlack ? rotation : glm::normalize(rotation);
}

// One counter serves all transforms so that the newest version in a chain rises with any change.
// With separate counters, a parent going from 3 to 4 above a child at 7 would leave the maximum at
// 7.
uint64_t NextVersion() {
    static uint64_t counter = 0;
    return ++counter;
}

// Brings an angle into the range from 0 up to 360: 450 becomes 90 and -90 becomes 270.
float WrapDegrees(float degrees) {
    float wrapped = Remainder(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // Rounding can leave a hair below 360 for what is really 0.
    if (wrapped >= 360.0f - 1e-4f) {
        wrapped = 0.0f;
    }
    return wrapped;
}

}  // namespace

// The turns combine as y * x * z, so a vector is turned about z first, then x, then y.
// EulerFromQuaternion takes them apart in the same order.
glm::quat QuaternionFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    if (r.x == 0.0f && r.y == 0.0f) {
        // A turn about z alone, as every flat figure's is. The general matrix then takes the sines
        // and cosines of +-0, which are exactly +-0 and 1: the same products with those put in
        // leave one sine and cosine and the same quaternion to the bit.
        const float sh = r.y;
        // The zeros are kept as variables because either may be -0, and its sign carries through
        // the products.
        const float sp = r.x;
        const float cb = std::cos(r.z);
        const float sb = std::sin(r.z);
        glm::mat3 m;
        m[0][0] = cb + sh * sp * sb;
        m[0][1] = sb;
        m[0][2] = -sh * cb + sp * sb;
        m[1][0] = -sb + sh * sp * cb;
        m[1][1] = cb;
        m[1][2] = sb * sh + sp * cb;
        m[2][0] = sh;
        m[2][1] = -sp;
        m[2][2] = 1.0f;
        return glm::quat_cast(m);
    }
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

// Angles come back within 0 to 360, not as they were set: a turn of 270 about z leaves atan2 as
// -90, and WrapDegrees makes it 270 again.
glm::vec3 EulerFromQuaternion(const glm::quat& rotation) {
    const glm::quat q = glm::normalize(rotation);
    float y = 0.0f;
    float x = 0.0f;
    float z = 0.0f;
    if (q.x == 0.0f && q.y == 0.0f) {
        // A turn about z alone, as every flat figure's is. The general extraction below then
        // takes atan2(+-0, positive), sin(+-0) and cos(+-0), which are exactly +-0, +-0 and 1:
        // skipping them leaves one atan2 of the same matrix entries and the same answer to the bit.
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        const float m02 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m10 = 2.0f * (q.x * q.y - q.w * q.z);
        const float m12 = 2.0f * (q.y * q.z + q.w * q.x);
        const float m20 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m21 = 2.0f * (q.y * q.z - q.w * q.x);
        y = m20;
        x = -m21;
        z = std::atan2(y * m12 - m10, m00 - y * m02);
    } else {
        glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    }
    return {WrapDegrees(glm::degrees(x)), WrapDegrees(glm::degrees(y)), WrapDegrees(glm::degrees(z))};
}

void Transform::SetLocalPosition(const glm::vec3& position) {
    localPosition_ = position;
    version_ = NextVersion();
}

void Transform::SetLocalRotation(const glm::quat& rotation) {
    localRotation_ = Unit(rotation);
    version_ = NextVersion();
}

// Sets both parts under a single version stamp.
void Transform::SetLocalPose(const glm::vec3& position, const glm::quat& rotation) {
    localPosition_ = position;
    localRotation_ = Unit(rotation);
    version_ = NextVersion();
}

void Transform::SetLocalScale(const glm::vec3& scale) {
    localScale_ = scale;
    version_ = NextVersion();
}

glm::vec3 Transform::LocalEulerAngles() const {
    return EulerFromQuaternion(localRotation_);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuaternionFromEuler(degrees));
}

// This and the two methods below follow parent_ unchecked, so they may be called only when there
// is a parent.
glm::vec3 Transform::PositionUnderParent() const {
    return parent_->TransformPoint(localPosition_);
}

// The parent's rotation stands on the left, so the local turn is applied first.
glm::quat Transform::RotationUnderParent() const {
    return parent_->Rotation() * localRotation_;
}

// Multiplies axis by axis and ignores rotation. Under a parent scaled (2, 1, 1), a child turned 90
// degrees about z still reports 2 on x, although its x axis lies along the parent's unscaled y.
glm::vec3 Transform::LossyScaleUnderParent() const {
    return parent_->LossyScale() * localScale_;
}

void Transform::SetPosition(const glm::vec3& position) {
    SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

void Transform::SetRotation(const glm::quat& rotation) {
    SetLocalRotation(parent_ == nullptr ? rotation : glm::inverse(parent_->Rotation()) * rotation);
}

glm::vec3 Transform::EulerAngles() const {
    return EulerFromQuaternion(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(QuaternionFromEuler(degrees));
}

// Scales, turns, then moves, and hands the result up to the parent. With scale 2, a 90 degree turn
// about z and position (10, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally
// (10, 2, 0).
glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    glm::vec3 point = localPosition_ + localRotation_ * (localScale_ * local);
    return parent_ == nullptr ? point : parent_->TransformPoint(point);
}

// Undoes TransformPoint in reverse, so the ancestors' steps come off first, from the root down.
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    glm::vec3 inParent = parent_ == nullptr ? world : parent_->InverseTransformPoint(world);
    glm::vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    auto safeDivide = [](float value, float scale) {
        // A zero scale flattens the axis and its original value is lost; 0 avoids an infinity or
        // NaN.
        return scale == 0.0f ? 0.0f : value / scale;
    };
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

// The new turn is multiplied on the left of the world rotation, so it goes about the world's axes,
// not the object's own.
void Transform::Rotate(const glm::vec3& degrees) {
    SetRotation(QuaternionFromEuler(degrees) * Rotation());
}

void Transform::SetParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == parent_) {
        return;
    }
    // A cycle would make every walk up the parents endless. Starting at the new parent itself also
    // catches an object being parented to itself.
    for (const Transform* ancestor = parent; ancestor != nullptr; ancestor = ancestor->parent_) {
        ENGINE_ASSERT(ancestor != this, "an object cannot become a child of itself or its descendants");
    }
    // World values depend on the old parent, so they are read before the link is cut.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    ++GameObject::structureSerial_;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    // Without this the local values stay as they are, and the object shifts in the world with its
    // new parent.
    if (keepWorldPlacement) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent_ == nullptr ? glm::vec3(1.0f) : parent_->LossyScale();
        auto safeDivide = [](float value, float scale) {
            // World scale 4 under a parent of 2 gives local 2. Under a parent of 0 no local scale
            // can restore it, so the world value is kept as the local one.
            return scale == 0.0f ? value : value / scale;
        };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    }
    // Needed even when no local value changed: an object that had no parent gets no stamp from
    // DetachFromParent.
    version_ = NextVersion();
    owner_.ParentChanged();
}

// Leaves the local values alone, so the world placement changes unless the caller restores it. The
// remaining siblings keep their order.
void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    ++GameObject::structureSerial_;
    version_ = NextVersion();
}

Transform& Transform::GetChild(int index) const {
    ENGINE_ASSERT(index >= 0 && index < ChildCount(), "child index out of range");
    return *children_[static_cast<size_t>(index)];
}

// An object without a parent reports 0, the same as a first child.
int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // The index counts places after this object was taken out: moving A to 2 in A B C D gives B C
    // A D. Negative values mean first and too large ones last, which SetAsLastSibling relies on.
    const int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    version_ = NextVersion();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

// Looks at direct children only and returns the first match in sibling order, or null.
Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_) {
        if (child->Owner().Name() == childName) {
            return child;
        }
    }
    return nullptr;
}

// Own version 7 under a parent at 12 and a grandparent at 3 gives 12, so a move of any ancestor
// shows here without touching its descendants.
uint64_t Transform::VersionUnderParent() const {
    uint64_t newest = version_;
    for (const Transform* ancestor = parent_; ancestor != nullptr; ancestor = ancestor->parent_) {
        newest = std::max(newest, ancestor->version_);
    }
    return newest;
}

}  // namespace engine
