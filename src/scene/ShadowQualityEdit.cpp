#include "scene/ShadowQualityEdit.h"

#include "platform/scene/FieldReader.h"
#include "platform/window/QualitySettings.h"

namespace Cindral::Scene {

void ShadowQualityEdit::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    shadowDistanceDefault = fields.GetFloat("shadowDistanceDefault", shadowDistanceDefault);
    shadowDistance = fields.GetFloat("shadowDistance", shadowDistance);
}

void ShadowQualityEdit::OnEnable() { Brasswick::Engine::QualitySettings::SetShadowDistance(shadowDistance); }

void ShadowQualityEdit::OnDisable() { Brasswick::Engine::QualitySettings::SetShadowDistance(shadowDistanceDefault); }

} // namespace Cindral::Scene
