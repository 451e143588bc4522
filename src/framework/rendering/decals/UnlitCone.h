#pragma once

#include "framework/rendering/decals/ConeAnglePropertyGroup.h"
#include "platform/render/SimpleDecalProjection.h"

#include <memory>

namespace Brasswick::Rendering {

// An unlit cone-shaped decal projection: the cone areas of skills on the ground.
// Overrides: "Albedo" (the albedo colour) and "ConeAngle".
class UnlitCone : public Engine::SimpleDecalProjection {
public:
    static constexpr const char* kShader = "Brasswick/Decal/Unlit/Cone";

    std::unique_ptr<ConeAnglePropertyGroup> coneAngle;

    const MaterialList& ForwardMaterials() override;
    void Apply(Engine::Material& material) override;
    void Enable() override;
    void GenerateIDs() override;
    void UpdateProperties(std::vector<Engine::DecalProperty>& overrides) override;
};

} // namespace Brasswick::Rendering
