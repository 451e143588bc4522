#pragma once

#include "platform/render/DecalPropertyGroup.h"

#include <string>

namespace Brasswick::Rendering {

// The opening angle of a cone decal, shader property "_ConeAngle".
class ConeAnglePropertyGroup : public Engine::DecalPropertyGroup {
public:
    using DecalPropertyGroup::DecalPropertyGroup;

    float GetConeAngle() const { return coneAngle; }
    void SetConeAngle(float value) { Store(coneAngle, value); }

    std::string _ConeAngle;

    void GenerateIDs() override { _ConeAngle = "_ConeAngle"; }
    void Apply(Engine::Material& material) const override;

private:
    float coneAngle = 90.0f;
};

} // namespace Brasswick::Rendering
