/*
 * Adds a cone angle group to the simple decal projection and forwards each step to the base class
 * as well. UpdateProperties publishes the colour and the angle as a list of two overrides in fixed
 * order.
 */
#include "framework/rendering/decals/UnlitCone.h"

namespace Brasswick::Rendering {

const UnlitCone::MaterialList& UnlitCone::ForwardMaterials() { return SingleMaterial(forwardMaterials, kShader); }

void UnlitCone::Apply(Engine::Material& material)
{
    SimpleDecalProjection::Apply(material);
    if (coneAngle) coneAngle->Apply(material);
}

// Groups that already exist are kept, so enabling again does not reset their colour or angle.
void UnlitCone::Enable()
{
    if (!albedo) albedo = std::make_unique<Engine::AlbedoPropertyGroup>(this);
    if (!coneAngle) coneAngle = std::make_unique<ConeAnglePropertyGroup>(this);
    SimpleDecalProjection::Enable();
}

void UnlitCone::GenerateIDs()
{
    SimpleDecalProjection::GenerateIDs();
    if (coneAngle) coneAngle->GenerateIDs();
}

void UnlitCone::UpdateProperties(std::vector<Engine::DecalProperty>& overrides)
{
    if (!albedo || !coneAngle) Enable();
    if (overrides.size() != 2) overrides.assign(2, {});
    // Slot 0 must stay the colour, because UnlitConeObject::SetColor writes there without checking
    // the name.
    overrides[0] = Engine::DecalProperty::MakeColor("Albedo", albedo->_Color, albedo->GetColor());
    overrides[1] = Engine::DecalProperty::MakeFloat("ConeAngle", coneAngle->_ConeAngle, coneAngle->GetConeAngle());
}

} // namespace Brasswick::Rendering
