/*
 * Looks up the source object at each enable and sets its local rotation in one step, without a
 * tween.
 */
#include "scene/TimelineRotationObject.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "scene/TimelineObjectFields.h"

namespace Cindral::Scene {

void TimelineRotationObject::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    source = fields.GetString("source", source);
    localEulerAngles = fields.GetVec3("localEulerAngles", localEulerAngles);
}

void TimelineRotationObject::OnEnable()
{
    if (Brasswick::Engine::GameObject* turned = TimelineObjectFields::Find(*GetGameObject(), "source", source)) {
        // The angles replace the local rotation instead of adding to it, so enabling again gives
        // the same rotation.
        turned->GetTransform().SetLocalEulerAngles(localEulerAngles);
    }
}

} // namespace Cindral::Scene
