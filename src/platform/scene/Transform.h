#pragma once

#include "platform/scene/Lifetime.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace Brasswick::Engine {

class GameObject;

// Position, rotation and scale of a game object, relative to its parent (local) and to the
// world. The hierarchy itself lives on GameObject; this class does the math.
//
// Axes: Y up, +Z forward, +X right (a left-handed frame, as the content is authored).
// Euler angles are in degrees, (x, y, z) = (pitch, yaw, roll), applied Z first, then X, then Y:
// rotation = Ry(y) * Rx(x) * Rz(z). Angles read back are in [0, 360).
// The local-to-world matrix is cached and recomputed when this transform or an ancestor moves.
class Transform {
public:
    explicit Transform(GameObject& owner);

    GameObject* GetGameObject() const { return owner; }
    Transform* Parent() const;
    // Same as GameObject::SetParent (parent may be null: a root of the object's scene).
    void SetParent(Transform* parent, bool worldPositionStays = true);

    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const glm::vec3& value);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(const glm::quat& value);
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(const glm::vec3& value);

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& value);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& value);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale with the rotation taken out; exact only without skew from rotated,
    // non-uniformly scaled parents.
    glm::vec3 LossyScale() const;

    const glm::mat4& LocalToWorldMatrix() const;
    glm::mat4 WorldToLocalMatrix() const;

    // Turns so that +Z points at the target and +Y leans toward `up`. No-op when the target
    // is at the position.
    void LookAt(const glm::vec3& target, const glm::vec3& up = glm::vec3(0.0f, 1.0f, 0.0f));
    glm::vec3 TransformPoint(const glm::vec3& point) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& point) const;
    // Rotates a direction from local to world space (scale does not apply).
    glm::vec3 TransformDirection(const glm::vec3& direction) const;

    std::shared_ptr<const Lifetime> LifetimeToken() const;

    // Grows whenever any transform moves; lets caches (the physics grid) skip unchanged frames.
    static std::uint64_t ChangeCount() { return changeCount; }
    // The ChangeCount of this transform's (or an ancestor's) latest move seen while it was
    // clean: a cache built at version v is stale when Version() != v.
    std::uint64_t Version() const { return version; }

    static glm::quat EulerToQuat(const glm::vec3& degrees);
    static glm::vec3 QuatToEuler(const glm::quat& rotation);

private:
    friend class GameObject;
    friend class SceneManager;
    void MarkDirty();

    GameObject* owner;
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};
    mutable glm::mat4 localToWorld{1.0f};
    // Its inverse and the world rotation, kept as well: placing many objects under one parent
    // asks for the parent's again and again.
    mutable glm::mat4 worldToLocal{1.0f};
    mutable glm::quat worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty = true;
    mutable bool inverseDirty = true;
    mutable bool rotationDirty = true;
    std::uint64_t version = 0;

    static inline std::uint64_t changeCount = 0;
};

} // namespace Brasswick::Engine
