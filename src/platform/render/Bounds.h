#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace Brasswick::Engine {

// An axis-aligned box by centre and half size.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};

    glm::vec3 Min() const { return center - extents; }
    glm::vec3 Max() const { return center + extents; }
    glm::vec3 Size() const { return extents * 2.0f; }
    void SetMinMax(const glm::vec3& min, const glm::vec3& max)
    {
        center = (min + max) * 0.5f;
        extents = (max - min) * 0.5f;
    }
    bool Contains(const glm::vec3& p) const
    {
        const glm::vec3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    // The box around this one after `matrix` (the eight corners taken through it).
    Bounds Transformed(const glm::mat4& matrix) const;

    // Written as {"center": [x, y, z], "extents": [x, y, z]} by the serializer.
    template <class Archive>
    void Serialize(Archive& archive)
    {
        archive.Field("center", center);
        archive.Field("extents", extents);
    }
};

} // namespace Brasswick::Engine
