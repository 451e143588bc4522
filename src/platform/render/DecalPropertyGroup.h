#pragma once

#include <glm/vec4.hpp>

#include <memory>

namespace Brasswick::Engine {

class DecalProjection;
class Material;
class Texture;

// Values of one decal projection, written into its materials. A setter that changes a value
// marks the projection, so that the decal renderer refreshes its materials; storing the value
// already held marks nothing (textures by identity, floats and vectors exactly).
class DecalPropertyGroup {
public:
    explicit DecalPropertyGroup(DecalProjection* projection) : projection(projection) {}
    virtual ~DecalPropertyGroup() = default;

    DecalProjection* Projection() const { return projection; }
    virtual void GenerateIDs() {}
    virtual void Apply(Material& material) const = 0;

protected:
    template <class T>
    void Store(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        MarkProjection();
    }

private:
    void MarkProjection();

    DecalProjection* projection;
};

} // namespace Brasswick::Engine
