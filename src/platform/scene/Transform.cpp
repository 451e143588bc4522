/*
 * Keeps a local position, rotation and scale for one game object and derives the world values from
 * them on demand. The local setters store a value and call MarkDirty, which flags the cached
 * matrix, its inverse and the world rotation here and down through the children. A getter that
 * finds its flag set rebuilds that cache from the parent's values, so the work climbs only as far
 * as caches are stale. World setters convert into the parent's space and end in the local setters.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include <cmath>

namespace Brasswick::Engine {

namespace {

float NormaliseDegrees(float degrees)
{
    // fmod keeps the sign of its input: 450 gives 90, while -90 stays -90 and becomes 270 below.
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) {
        result += 360.0f;
    }
    // fmod can hand back 360 after rounding a tiny negative value.
    return result >= 360.0f ? 0.0f : result;
}

} // namespace

Transform::Transform(GameObject& owner) : owner(&owner) {}

Transform* Transform::Parent() const
{
    GameObject* parent = owner->Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    owner->SetParent(parent ? parent->GetGameObject() : nullptr, worldPositionStays);
}

void Transform::SetLocalPosition(const glm::vec3& value)
{
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& value)
{
    // mat4_cast expects unit length; any other length would distort the matrix.
    localRotation = glm::normalize(value);
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const
{
    return QuatToEuler(localRotation);
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees)
{
    SetLocalRotation(EulerToQuat(degrees));
}

void Transform::SetLocalScale(const glm::vec3& value)
{
    localScale = value;
    MarkDirty();
}

glm::vec3 Transform::Position() const
{
    return glm::vec3(LocalToWorldMatrix()[3]);
}

void Transform::SetPosition(const glm::vec3& value)
{
    Transform* parent = Parent();
    // The object's own rotation and scale play no part here. Under an unrotated parent at (10, 0,
    // 0) with scale 2, world (14, 0, 0) is stored as local (2, 0, 0).
    SetLocalPosition(parent ? parent->InverseTransformPoint(value) : value);
}

glm::quat Transform::Rotation() const
{
    if (rotationDirty) {
        Transform* parent = Parent();
        // Normalised again so that rounding does not build up along a deep hierarchy.
        worldRotation = parent ? glm::normalize(parent->Rotation() * localRotation) : localRotation;
        rotationDirty = false;
    }
    return worldRotation;
}

void Transform::SetRotation(const glm::quat& value)
{
    Transform* parent = Parent();
    // Solves parent * local = value for local, so the inverse has to stand on the left.
    SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * value : value);
}

glm::vec3 Transform::EulerAngles() const
{
    return QuatToEuler(Rotation());
}

void Transform::SetEulerAngles(const glm::vec3& degrees)
{
    SetRotation(EulerToQuat(degrees));
}

glm::vec3 Transform::LossyScale() const
{
    // Undoing the rotation leaves the scale on the diagonal. Reading the diagonal rather than
    // column lengths lets a mirrored (negative) scale keep its sign.
    glm::mat3 unrotated = glm::mat3_cast(glm::inverse(Rotation())) * glm::mat3(LocalToWorldMatrix());
    return glm::vec3(unrotated[0][0], unrotated[1][1], unrotated[2][2]);
}

const glm::mat4& Transform::LocalToWorldMatrix() const
{
    if (dirty) {
        // The rightmost factor acts first: scale, then rotate, then translate.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation)
            * glm::scale(glm::mat4(1.0f), localScale);
        Transform* parent = Parent();
        localToWorld = parent ? parent->LocalToWorldMatrix() * local : local;
        dirty = false;
    }
    return localToWorld;
}

glm::mat4 Transform::WorldToLocalMatrix() const
{
    if (inverseDirty) {
        // Building the inverse also cleans the matrix here and up the chain, which the early
        // return in MarkDirty relies on.
        worldToLocal = glm::inverse(LocalToWorldMatrix());
        inverseDirty = false;
    }
    return worldToLocal;
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up)
{
    glm::vec3 forward = target - Position();
    if (glm::dot(forward, forward) < 1e-12f) {
        return;
    }
    forward = glm::normalize(forward);
    glm::vec3 right = glm::cross(up, forward);
    // A zero `up` ends here as well. With forward (0, 1, 0) the helper axis is X, which gives
    // right = (0, 0, 1).
    if (glm::dot(right, right) < 1e-12f) {
        // Looking along `up`: any right angle will do; pick one that is stable.
        right = glm::cross(glm::abs(forward.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), forward);
    }
    right = glm::normalize(right);
    glm::vec3 trueUp = glm::cross(forward, right);
    SetRotation(glm::quat_cast(glm::mat3(right, trueUp, forward)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& point) const
{
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& point) const
{
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& direction) const
{
    return Rotation() * direction;
}

std::shared_ptr<const Lifetime> Transform::LifetimeToken() const
{
    return owner->LifetimeToken();
}

glm::quat Transform::EulerToQuat(const glm::vec3& degrees)
{
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::QuatToEuler(const glm::quat& rotation)
{
    // m is column-major: m[col][row]. For R = Ry Rx Rz: R(1,2) = -sin x,
    // R(0,2) = sin y cos x, R(2,2) = cos y cos x, R(1,0) = cos x sin z, R(1,1) = cos x cos z.
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the sine just past 1, where asin would return NaN.
    float sx = glm::clamp(-m[2][1], -1.0f, 1.0f);
    // asin only yields -90 to 90, so angles may not read back as they were set: (120, 0, 0)
    // returns as (60, 180, 180), the same rotation.
    float x = std::asin(sx);
    float y;
    float z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: yaw and roll share an axis; put it all in yaw.
        z = 0.0f;
        // With z taken as 0 the first column is (cos y, 0, -sin y), which gives the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
    return {NormaliseDegrees(degrees.x), NormaliseDegrees(degrees.y), NormaliseDegrees(degrees.z)};
}

void Transform::MarkDirty()
{
    // Counted before the early return, so a transform that is already dirty still gets a new
    // version, while its descendants keep theirs.
    version = ++changeCount;
    // A clean cache below means a clean one of the same kind here, so once all three are
    // dirty here, everything below is already dirty too.
    if (dirty && inverseDirty && rotationDirty) {
        return;
    }
    dirty = true;
    inverseDirty = true;
    rotationDirty = true;
    for (std::size_t i = 0; i < owner->ChildCount(); ++i) {
        owner->GetChild(i)->GetTransform().MarkDirty();
    }
}

} // namespace Brasswick::Engine
