#pragma once

#include "platform/render/TextureColorPropertyGroup.h"

#include <string>

namespace Brasswick::Engine {

// A decal projection's albedo: texture "_MainTex" and colour "_Color" (white at first).
class AlbedoPropertyGroup : public TextureColorPropertyGroup {
public:
    explicit AlbedoPropertyGroup(DecalProjection* projection) : TextureColorPropertyGroup(projection, {1, 1, 1, 1}) {}

    std::string _MainTex;
    std::string _Color;

    void GenerateIDs() override;
    void Apply(Material& material) const override;
};

} // namespace Brasswick::Engine
