/*
 * Dims a light and a material's emission together, using LightVariation's inverse factor. Awake
 * resolves the mesh reference, Start records both base values, and Update writes each base times
 * the factor. The light and the mesh are independent: either can be absent and the other still
 * breathes.
 */
#include "scene/LightVariationInvert.h"

#include "platform/core/Time.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"
#include "scene/LightVariation.h"

namespace Cindral::Scene {

using Brasswick::Engine::ChildPath;
using Brasswick::Engine::MeshRenderer;

void LightVariationInvert::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    emissiveIntensityName = fields.GetString("emissiveIntensityName", emissiveIntensityName);
    mrPath = fields.GetString("mr", mrPath);
}

void LightVariationInvert::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields) const
{
    // Tests the same path Awake resolves, under the field name "mr", so a bad path is reported
    // against its field.
    ChildPath::Check<MeshRenderer>(fields, *GetGameObject(), "mr", mrPath, "MeshRenderer");
}

void LightVariationInvert::Awake()
{
    mr = ChildPath::Find<MeshRenderer>(*GetGameObject(), mrPath);
}

void LightVariationInvert::Start()
{
    if (MeshRenderer* renderer = mr.Get()) {
        // The member is static, so this write changes the base that every instance multiplies in
        // its Update. With no mesh or no material the shared value is left alone.
        if (const auto material = renderer->GetMaterial()) emissiveIntensity = material->GetFloat(emissiveIntensityName);
    }
    light = GetGameObject()->GetComponent<Brasswick::Engine::Light>();
    if (light) {
        lightBaseIntensity = light->intensity;
    } else {
        DecorationFields::WarnMissing(*GetGameObject(), "LightVariationInvert", "light");
    }
}

void LightVariationInvert::Update()
{
    // The factor runs from 1 down to 0: at time 0 it is 0.5, and near pi seconds the light is
    // fully dark.
    const float k = LightVariation::InvertFactor(Brasswick::Engine::Time::TimeSinceStartup());
    if (light) light->intensity = k * lightBaseIntensity;
    if (MeshRenderer* renderer = mr.Get()) {
        // Built from the stored base so the scaling doesn't accumulate: a base of 2 with a factor
        // of 0.25 writes 0.5.
        if (const auto material = renderer->GetMaterial()) material->SetFloat(emissiveIntensityName, k * emissiveIntensity);
    }
}

} // namespace Cindral::Scene
