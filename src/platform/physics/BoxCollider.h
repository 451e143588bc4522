#pragma once

#include "platform/physics/OrientedBoxCollider.h"

namespace Brasswick::Engine {

// A box of `size` around `center`, in its object's local space. Content fields: isTrigger,
// center [x, y, z], size [x, y, z] (default 1, 1, 1; negative sizes count as positive).
class BoxCollider : public OrientedBoxCollider {
public:
    glm::vec3 Size() const { return size; }
    void SetSize(const glm::vec3& value) { size = value; ShapeChanged(); }

    void LoadFields(const FieldReader& fields) override;

protected:
    glm::vec3 LocalHalfSize() const override { return size * 0.5f; }

private:
    glm::vec3 size{1.0f};
};

} // namespace Brasswick::Engine
