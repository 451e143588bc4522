/*
 * Loads the settings of a probe volume and, on enable, turns the box collider on the same object
 * into a trigger. The spacing, floor and fill values are only stored here, and nothing in this
 * code acts on them.
 */
#include "scene/LightProbesVolumeSettings.h"

#include "platform/physics/BoxCollider.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void LightProbesVolumeSettings::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Each read passes the member's current value as the fallback, so the defaults live in one
    // place, the class declaration.
    horizontalSpacing = fields.GetFloat("horizontalSpacing", horizontalSpacing);
    verticalSpacing = fields.GetFloat("verticalSpacing", verticalSpacing);
    OffsetFomFloor = fields.GetFloat("OffsetFomFloor", OffsetFomFloor);
    numberOshredders = fields.GetInt("numberOshredders", numberOshredders);
    FillVolume = fields.GetBool("FillVolume", FillVolume);
    FollowFloor = fields.GetBool("FollowFloor", FollowFloor);
    discardInsideGeometry = fields.GetBool("discardInsideGeometry", discardInsideGeometry);
    drawDebug = fields.GetBool("drawDebug", drawDebug);
}

void LightProbesVolumeSettings::OnEnable()
{
    // Without a box there is nothing to switch, so it warns and the settings stay usable.
    if (auto* box = GetGameObject()->GetComponent<Brasswick::Engine::BoxCollider>()) {
        box->SetTrigger(true);
    } else {
        DecorationFields::WarnMissing(*GetGameObject(), "LightProbesVolumeSettings", "box collider");
    }
}

} // namespace Cindral::Scene
