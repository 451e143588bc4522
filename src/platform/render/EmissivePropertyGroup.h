#pragma once

#include "platform/render/DecalPropertyGroup.h"
#include "platform/util/Color.h"

#include <memory>
#include <string>

namespace Brasswick::Engine {

// A decal projection's emission: texture "_EmissionMap" and colour "_EmissionColor", the
// colour written times its intensity.
class EmissivePropertyGroup : public DecalPropertyGroup {
public:
    using DecalPropertyGroup::DecalPropertyGroup;

    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    void SetTexture(std::shared_ptr<Texture> value) { Store(texture, value); }
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { Store(color, value); }
    float GetIntensity() const { return intensity; }
    void SetIntensity(float value) { Store(intensity, value); }

    std::string _EmissionMap;
    std::string _EmissionColor;

    void GenerateIDs() override;
    void Apply(Material& material) const override;

private:
    std::shared_ptr<Texture> texture;
    Color color{0, 0, 0, 1};
    float intensity = 1.0f;
};

} // namespace Brasswick::Engine
