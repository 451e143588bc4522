#pragma once

#include "platform/render/TextureColorPropertyGroup.h"

#include <string>

namespace Brasswick::Engine {

// A decal projection's emission: texture "_EmissionMap" and colour "_EmissionColor" (black at
// first), the colour written times its intensity.
class EmissivePropertyGroup : public TextureColorPropertyGroup {
public:
    explicit EmissivePropertyGroup(DecalProjection* projection) : TextureColorPropertyGroup(projection, {0, 0, 0, 1}) {}

    float GetIntensity() const { return intensity; }
    void SetIntensity(float value) { Store(intensity, value); }

    std::string _EmissionMap;
    std::string _EmissionColor;

    void GenerateIDs() override;
    void Apply(Material& material) const override;

private:
    float intensity = 1.0f;
};

} // namespace Brasswick::Engine
